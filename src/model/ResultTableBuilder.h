// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result table as text: a calculated project turned into fixed-pitch report lines.
// Pure: reads only its arguments, so the window, printing and lumora-report share it.

#include "core/CostCalculation.h"
#include "model/StyledLine.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace lumora {

class ProjectRecord;

namespace report {

// The four looks the result table uses.
TextStyle titleStyle(); // Arial 14, centred
TextStyle bodyBlack();  // Courier New 12, left
TextStyle bodyRed();    // Courier New 12, pure red
TextStyle bodyBlue();   // Courier New 12, pure blue

// Every row of figures starts with a label of this many characters; each value takes a cell
// of this many (a longer value widens its row, it is never cut).
inline constexpr int kLabelWidth = 22;
inline constexpr int kCellWidth = 8;

// F(8.d) and I(8): one cell of a row, never cut; the printed pages use the same cells.
QString cell(double value, int decimals);
QString cellInt(std::int64_t value);
inline const QString kBlankCell = QString(kCellWidth, u' ');

// Systems and alternatives of a record, only those that exist (1..6) whatever a damaged
// record's counts say.
int systemCount(const ProjectRecord& rec);
int alternativeCount(const ProjectRecord& rec);

} // namespace report

// Where each stored system stands in a comparative calculation, counted in one pass in storage
// order: a system whose Alternative passes the running count of alternatives opens the next
// group (groupStart is that group's number) and restarts the position at 1; any other system
// has groupStart 0 and the next position. Systems 1..SystNo (at most six).
struct SystemPlace {
    int groupStart = 0;
    int position = 0;
};
std::vector<SystemPlace> systemPlaces(const ProjectRecord& rec);

// The result table of a calculated project. `outdoor` switches the luminaire wording to poles
// and leaves out the density and area lines. Only systems and alternatives 1..6 are ever read,
// whatever counts a damaged record holds.
// `lives` are the light source lives the calculation used in place of the record's.
StyledLines buildResultTable(const ProjectRecord& rec, bool outdoor,
                             const LampLifeOverrides& lives = {});

} // namespace lumora
