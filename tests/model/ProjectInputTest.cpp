// SPDX-License-Identifier: GPL-3.0-or-later
// The project dialog's values: filled for New and Edit, stored by New and Edit project.
#include "model/ProjectInput.h"

#include "CoreTestUtil.h"
#include "core/Errors.h"
#include "core/SettingsRecord.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Values in the form the dialog hands over, numbers still as text. The count means alternatives in
// a comparative project and systems in a normal one.
ProjectInput typed(bool comparative, const QString& count, const QString& area,
                   const QString& common) {
    ProjectInput input;
    input.project = QStringLiteral("Kv. Tallen");
    input.description = QStringLiteral("Plan 2");
    input.date = QStringLiteral("2024-05-01");
    input.designer = QStringLiteral("Eva Ek");
    input.comparative = comparative;
    input.count = count;
    input.area = area;
    input.commonCost = common;
    return input;
}

} // namespace

TEST(ProjectInputFill, NewProjectIsNormalWithOneSystemDatedInSwedishShortForm) {
    SettingsRecord settings;
    settings.setDesigner(QStringLiteral("Åsa Ek"));
    // The date is passed in, so the result does not depend on the day the test runs.
    const ProjectInput input = newProjectInput(settings, QDate(2026, 3, 7));
    EXPECT_EQ(input.project, QString());
    EXPECT_EQ(input.description, QString());
    EXPECT_EQ(input.date, QStringLiteral("2026-03-07"));
    EXPECT_EQ(input.designer, QStringLiteral("Åsa Ek"));
    EXPECT_FALSE(input.comparative);
    EXPECT_EQ(input.count, QStringLiteral("1"));
    EXPECT_EQ(input.area, QStringLiteral("0"));
    EXPECT_EQ(input.commonCost, QStringLiteral("0"));
}

TEST(ProjectInputFill, EditShowsStoredValuesInTheirWidthsWithEveryDecimal) {
    // Numbers are padded on the left to a minimum width, four characters for the area and six for
    // the common cost. 120 gets one blank and 1500 gets two, while 1234.56 is longer than its
    // width and is shown whole.
    ProjectRecord rec = testutil::comparativeExample();
    rec.header().setProject(QStringLiteral("Kontor"));
    rec.header().setArea(12.5);
    ProjectInput comparative = projectInputOf(rec);
    EXPECT_TRUE(comparative.comparative);
    EXPECT_EQ(comparative.project, QStringLiteral("Kontor"));
    EXPECT_EQ(comparative.count, QStringLiteral("2")); // AltNo, not SystNo
    EXPECT_EQ(comparative.area, QStringLiteral("12.5"));
    rec.header().setArea(120);
    EXPECT_EQ(projectInputOf(rec).area, QStringLiteral(" 120"));

    rec = testutil::exampleProject();
    rec.syst(1).setCommon(1234.56);
    const ProjectInput normal = projectInputOf(rec);
    EXPECT_FALSE(normal.comparative);
    EXPECT_EQ(normal.count, QStringLiteral("1"));
    EXPECT_EQ(normal.commonCost, QStringLiteral("1234.56"));
    rec.syst(1).setCommon(1500);
    rec.header().setArea(45);
    EXPECT_EQ(projectInputOf(rec).commonCost, QStringLiteral("  1500"));
    EXPECT_EQ(projectInputOf(rec).area, QStringLiteral("  45"));
}

TEST(ProjectInputStore, NewProjectReadsAreaAndCommonCostLeniently) {
    struct Case {
        QString area, common;
        double storedArea, storedCommon;
    };
    // The common cost has to be a number as a whole: "12 kr" gives 0, not 12. Empty text gives 0
    // for both values, where an empty count would throw.
    const Case cases[] = {{QStringLiteral("120"), QStringLiteral("4500"), 120, 4500},
                          {QStringLiteral("0"), QStringLiteral("12.50"), 0, 12.5},
                          {QStringLiteral("35"), QStringLiteral("12 kr"), 35, 0},
                          {QStringLiteral("45.5"), QStringLiteral("0"), 45.5, 0},
                          // A pasted second decimal: the area is held to a tenth.
                          {QStringLiteral("45.56"), QStringLiteral("0"), 45.6, 0},
                          {QString(), QString(), 0, 0}};
    for (const Case& c : cases) {
        // A new record for each case keeps a value stored earlier from passing for this one's
        // result.
        ProjectRecord rec;
        SettingsRecord settings;
        settings.setCalcMethod(2);
        storeNewProject(typed(false, QStringLiteral("4"), c.area, c.common), settings, rec);
        const ProjectHeaderRef h = rec.header();
        EXPECT_EQ(h.Project(), QStringLiteral("Kv. Tallen")) << c.area.toStdString();
        EXPECT_EQ(h.Descr(), QStringLiteral("Plan 2"));
        EXPECT_EQ(h.Date(), QStringLiteral("2024-05-01"));
        EXPECT_EQ(h.Name(), QStringLiteral("Eva Ek"));
        EXPECT_EQ(int(h.CalcMethod()), 2);
        // The counts carry the kind: a normal project gets AltNo 1, and the typed count goes to
        // SystNo.
        EXPECT_EQ(h.AltNo(), 1);
        EXPECT_EQ(h.SystNo(), 4);
        EXPECT_EQ(h.Area(), c.storedArea) << c.area.toStdString();
        EXPECT_EQ(rec.syst(1).Common(), c.storedCommon) << c.common.toStdString();
    }
}

TEST(ProjectInputStore, ComparativeSetsOnlyAltNo) {
    ProjectRecord rec;
    // Values already in the record show what is left alone: a comparative project puts its count
    // in AltNo, so the 4 systems remain, and the typed 99 does not replace the 250 of system 1.
    rec.header().setSystNo(4);
    rec.syst(1).setCommon(250);
    storeNewProject(typed(true, QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("99")),
                    SettingsRecord(), rec);
    EXPECT_EQ(rec.header().AltNo(), 3);
    EXPECT_EQ(rec.header().SystNo(), 4);
    EXPECT_EQ(rec.syst(1).Common(), 250.0);
}

TEST(ProjectInputStore, EmptyCountFailsAfterTextsAndAreaAreStored) {
    for (bool comparative : {false, true}) {
        ProjectRecord rec;
        try {
            storeNewProject(typed(comparative, QString(), QStringLiteral("40"), QString()),
                            SettingsRecord(), rec);
            // The exception is caught by hand to compare its message, so the case where nothing is
            // thrown has to be reported here.
            ADD_FAILURE() << "an empty count must not convert";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("'' is not a valid integer value"));
        }
        // The record is left half written: texts and area go in before the count is converted and
        // are not rolled back.
        EXPECT_EQ(rec.header().Project(), QStringLiteral("Kv. Tallen"));
        EXPECT_EQ(rec.header().Area(), 40.0);
    }
}

TEST(ProjectInputStore, EditKeepsKindCountsAndMethod) {
    struct Case {
        ProjectRecord rec;
        double common; // system 1's common cost afterwards
    };
    // Each case is copied, as the elements of a braced list are const and the store call changes
    // the record.
    for (Case c :
         {Case{testutil::exampleProject(), 1235}, Case{testutil::comparativeExample(), 5000}}) {
        c.rec.header().setCalcMethod(2);
        // Counts are read before the store so that they can be compared afterwards. AltNo 1 marks
        // a normal project, so altNo == 1 below makes the input claim the opposite kind.
        const int altNo = c.rec.header().AltNo();
        const int systNo = c.rec.header().SystNo();
        // Whatever the values claim, the record's kind and counts stay.
        storeEditedProject(
            typed(altNo == 1, QStringLiteral("5"), QStringLiteral("60"), QStringLiteral("  1235")),
            c.rec);
        EXPECT_EQ(c.rec.header().Project(), QStringLiteral("Kv. Tallen"));
        EXPECT_EQ(c.rec.header().Area(), 60.0);
        EXPECT_EQ(c.rec.header().AltNo(), altNo);
        EXPECT_EQ(c.rec.header().SystNo(), systNo);
        EXPECT_EQ(int(c.rec.header().CalcMethod()), 2);
        // The record's own kind decides: the normal project takes the typed 1235, its leading
        // blanks ignored, and the comparative one keeps the 5000 of system 1.
        EXPECT_EQ(c.rec.syst(1).Common(), c.common) << altNo;
    }
}

TEST(ProjectInputArea, TextFitsWithOneDecimalAtMost) {
    // Part-typed texts fit too: the separator may come first.
    for (const char* fits : {"", "0", "45", "45.5", "45.", ".5", ".", "  12.5", "999999.9"})
        EXPECT_TRUE(areaTextFits(QString::fromLatin1(fits))) << fits;
    // Refused in turn: a second decimal, a second separator, a comma, a sign, a blank between
    // digits, a letter and an exponent. Leading blanks pass above, since a short stored area is
    // shown padded with them.
    for (const char* refused : {"45.55", "4.5.5", "45,5", "-3", "4 5", "12a", "1e3"})
        EXPECT_FALSE(areaTextFits(QString::fromLatin1(refused))) << refused;
}
