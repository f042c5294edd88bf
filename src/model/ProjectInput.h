// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the project dialog shows and returns: the field texts and the kind of calculation. The
// texts are kept as typed; the functions below read them into the project record the way New
// and Edit project do, and fill them from the record and the settings.

#include "core/ProjectRecord.h"

#include <QString>

class QDate;

namespace lumora {

class SettingsRecord;

struct ProjectInput {
    QString project;
    QString description;
    QString date;
    QString designer;
    // The count is the number of alternatives in a comparative calculation, of systems
    // otherwise.
    bool comparative = false;
    QString count = QStringLiteral("1");
    QString area = QStringLiteral("0");
    QString commonCost = QStringLiteral("0"); // a normal calculation's common equipment

    bool operator==(const ProjectInput&) const = default;
};

// New project: empty texts, `today` as the Swedish short date, the default designer, a normal
// calculation with one system, area and common cost 0.
ProjectInput newProjectInput(const SettingsRecord& settings, const QDate& today);

// Edit project: the stored texts, kind, count, area and, for a normal calculation, system 1's
// common cost, the numbers with every decimal they have (formatExact).
ProjectInput projectInputOf(const ProjectRecord& rec);

// The area field's text as it may stand: blanks, then digits with at most one decimal after
// a point ("45.5", "45.", ".5", "").
bool areaTextFits(const QString& text);

// New project: the settings' calculation method, the texts and the area (unreadable is 0, held
// to a tenth), then
// the count (SystNo with AltNo 1 and system 1's common cost, or AltNo). A count that is not a
// whole number throws ConversionError after the texts and the area have been stored.
void storeNewProject(const ProjectInput& input, const SettingsRecord& settings, ProjectRecord& rec);

// Edit project: texts, area and, in a normal calculation, the common cost back into the record;
// CalcMethod, SystNo and AltNo stay, and so does every field whose text is the one
// projectInputOf shows for the record.
void storeEditedProject(const ProjectInput& input, ProjectRecord& rec);

} // namespace lumora
