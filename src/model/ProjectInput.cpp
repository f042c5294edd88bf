// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProjectInput.h"

#include "core/NumberFormat.h"
#include "core/SettingsRecord.h"

#include <QDate>

namespace lumora {

namespace {

// An unreadable area or cost is stored as 0.
double leniently(const QString& text) {
    // Text that readReal rejects gives 0 instead of an error, so a half-typed number does not stop
    // the record from being stored.
    const RealReading v = readReal(text);
    return v.ok() ? v.value : 0.0;
}

// The fields both New and Edit project store.
void storeTexts(const ProjectInput& input, ProjectHeaderRef h) {
    h.setProject(input.project);
    h.setDescr(input.description);
    h.setDate(input.date);
    h.setName(input.designer);
    h.setArea(areaToTenths(leniently(input.area)));
}

} // namespace

// One pass from left to right; the text fits when the index reaches the end. "45.55" stops at the
// second decimal, "4 5" at the inner blank and "1,5" at the comma, so all three are refused.
bool areaTextFits(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    // isDigit also accepts digits of other scripts, so the limit 0x80 keeps the field to 0-9.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80)
        ++i;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        if (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
    }
    return i == text.size();
}

ProjectInput newProjectInput(const SettingsRecord& settings, const QDate& today) {
    ProjectInput input;
    // The Swedish short date, whatever the machine's locale: the field holds ten characters.
    input.date = today.toString(QStringLiteral("yyyy-MM-dd"));
    input.designer = settings.Designer();
    return input;
}

// The count shown is the one that governs the kind: AltNo for a comparative project, SystNo for a
// normal one. A comparative project's common cost keeps the default "0". storeEditedProject
// compares against these same texts, so a change of format here also changes what it takes for
// edited.
ProjectInput projectInputOf(const ProjectRecord& rec) {
    const ConstProjectHeaderRef h = rec.header();
    ProjectInput input;
    input.project = h.Project();
    input.description = h.Descr();
    input.date = h.Date();
    input.designer = h.Name();
    input.comparative = h.AltNo() != 1;
    input.count = QString::number(input.comparative ? h.AltNo() : h.SystNo());
    input.area = formatExact(h.Area(), 4, 0);
    if (!input.comparative)
        input.commonCost = formatExact(rec.syst(1).Common(), 6, 0);
    return input;
}

void storeNewProject(const ProjectInput& input, const SettingsRecord& settings,
                     ProjectRecord& rec) {
    ProjectHeaderRef h = rec.header();
    h.setCalcMethod(settings.CalcMethod());
    storeTexts(input, h);
    if (input.comparative) {
        // toIntStrict throws before the setter runs, so a bad count leaves AltNo as it was. In the
        // normal branch AltNo is already 1 by then, while SystNo and the common cost are
        // untouched.
        h.setAltNo(toIntStrict(input.count));
    } else {
        h.setAltNo(1);
        h.setSystNo(toIntStrict(input.count));
        rec.syst(1).setCommon(leniently(input.commonCost));
    }
}

// The shown texts are taken before the first write, so each comparison is with the record as it
// was.
void storeEditedProject(const ProjectInput& input, ProjectRecord& rec) {
    // A field still showing what the record holds keeps the record's bytes.
    const ProjectInput shown = projectInputOf(rec);
    ProjectHeaderRef h = rec.header();
    if (input.project != shown.project)
        h.setProject(input.project);
    if (input.description != shown.description)
        h.setDescr(input.description);
    if (input.date != shown.date)
        h.setDate(input.date);
    if (input.designer != shown.designer)
        h.setName(input.designer);
    if (input.area != shown.area)
        h.setArea(leniently(input.area));
    // The kind is read from the record, not from input.comparative, because editing does not
    // change it.
    if (h.AltNo() == 1 && input.commonCost != shown.commonCost)
        rec.syst(1).setCommon(leniently(input.commonCost));
}

} // namespace lumora
