// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the alternatives dialog shows and returns: one row per shown alternative with its name,
// its number of systems and its common equipment cost, as typed. The functions below read the
// rows into the project record the way New and Edit alternatives do, and fill them from it.

#include "core/ProjectRecord.h"

#include <QList>
#include <QString>

namespace lumora {

// The alternatives dialog's rows.
inline constexpr int kAltRows = 6;

// Rows shown for `altNo` alternatives: rows 1 and 2 always, at most six.
int rowsShownFor(int altNo);

struct AlternativeRow {
    QString name;
    QString systems = QStringLiteral("1");
    QString commonCost;

    bool operator==(const AlternativeRow&) const = default;
};

struct AlternativesInput {
    QList<AlternativeRow> rows;

    bool operator==(const AlternativesInput&) const = default;
};

// Edit alternatives: row k is alternative k (k = 1 .. the rows shown for AltNo) with the name and
// the common cost (every decimal it has) of its first system; the system counts are not edited.
AlternativesInput alternativesInputOf(const ProjectRecord& rec);

// New project, comparative: alternative k takes the next `systems` systems (strict reading,
// ConversionError for an empty count, the alternatives before it already stored), which get its
// name and number; the first of them gets its common cost (lenient, empty is 0). SystNo ends as
// the sum. Nothing happens unless the header's AltNo is 2 or more; RangeError when fewer rows than
// AltNo are given.
void storeNewAlternatives(const AlternativesInput& input, ProjectRecord& rec);

// Edit alternatives: row k's name into every system of alternative k, its common cost into the
// first of them. Systems of alternatives without a row keep theirs, and a name or cost whose
// text is the one alternativesInputOf shows is not written.
void storeEditedAlternatives(const AlternativesInput& input, ProjectRecord& rec);

} // namespace lumora
