// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The annuity cost calculation over a project record.

#include "core/Errors.h"
#include "core/MessageBox.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"

#include <array>

namespace lumora {

// The calculation's own input errors; caught inside calculateAnnuity and shown as a message.
class CalculationInputError : public Exception {
public:
    using Exception::Exception;
};

// x raised to the real power y, as e^(y ln x). x <= 0 throws InvalidOperation.
double powerOf(double x, double y);

// Light source lives in hours that replace the record's, per system (index i - 1); 0 where the
// record's own life holds. The record's field stops at 65 535 h, a LED module's rated life
// often does not.
using LampLifeOverrides = std::array<int, kMaxSystems>;
// The lives Lumora's own data keeps for systems 1..SystNo whose record holds the cap of
// 65 535 h; where another program wrote some other life into the record, the record wins.
LampLifeOverrides lampLifeOverrides(const ProjectRecord& rec, const ProjectData& own);
// The life the calculation uses for system i.
int lampLifeOf(const ProjectRecord& rec, int i, const LampLifeOverrides& lives);

// Runs the annuity calculation over `rec`, with `lives` in place of the record's lives. A failed
// input check shows its message through `messages` and returns false. Arithmetic and range faults
// (InvalidOperation, DivisionByZero, RangeError) are thrown to the caller with the fields before
// them already written.
bool calculateAnnuity(ProjectRecord& rec, IMessageBox& messages,
                      const LampLifeOverrides& lives = {});

// calculateAnnuity when the header's CalcMethod is 1; false at once, untouched, otherwise.
bool calculateCosts(ProjectRecord& rec, IMessageBox& messages, const LampLifeOverrides& lives = {});

} // namespace lumora
