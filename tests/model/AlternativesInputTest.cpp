// SPDX-License-Identifier: GPL-3.0-or-later
// The alternatives dialog's values: filled for Edit, stored by New and Edit alternatives.
#include "model/AlternativesInput.h"

#include "CoreTestUtil.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Checks both directions between a project record and the text rows of the alternatives dialog.
// Filling turns each alternative of the record into a row of name, system count and common cost.
// Storing new rows lays the systems out one after another and sets the system count, while storing
// edited rows keeps that count and finds the systems by their alternative number. In both cases
// the cost goes to the first system of its alternative.
AlternativeRow row(const QString& name, const QString& systems, const QString& cost) {
    return {name, systems, cost};
}

} // namespace

// Alternative 1 of systems 1 and 2, alternative 2 of system 3, named and with common costs as
// New leaves them (the second system's cost is not calculated with).
ProjectRecord twoAndOne(int altNo) {
    ProjectRecord rec;
    // The systems use alternatives 1 and 2 whatever altNo says, so a caller passing 4 gets a
    // header that counts two alternatives with no system behind them.
    rec.header().setAltNo(altNo);
    rec.header().setSystNo(3);
    const int alternative[] = {1, 1, 2};
    const char* name[] = {"A", "A", "B"};
    const double common[] = {1500.4, 77, 700};
    // Systems are numbered from 1, the arrays from 0.
    for (int i = 1; i <= 3; ++i) {
        rec.syst(i).setAlternative(alternative[i - 1]);
        rec.syst(i).setAltName(QString::fromLatin1(name[i - 1]));
        rec.syst(i).setCommon(common[i - 1]);
    }
    return rec;
}

// Alternative 2 starts at system 3, so its row must show 700. Taking the second system instead
// would give 77 and the name A.
TEST(AlternativesInputFill, EditRowsAreAlternativesShownByTheirFirstSystems) {
    struct Case {
        int altNo, rows;
    };
    for (const Case& c : {Case{2, 2}, Case{4, 4}, Case{6, 6}}) {
        const AlternativesInput input = alternativesInputOf(twoAndOne(c.altNo));
        ASSERT_EQ(input.rows.size(), c.rows) << c.altNo;
        EXPECT_EQ(input.rows[0].name, QStringLiteral("A"));
        // Costs are padded to eight characters, and a decimal is shown when there is one.
        EXPECT_EQ(input.rows[0].commonCost, QStringLiteral("  1500.4"));
        EXPECT_EQ(input.rows[1].name, QStringLiteral("B"));
        EXPECT_EQ(input.rows[1].commonCost, QStringLiteral("     700"));
        // An alternative without systems (a damaged file) shows an empty row.
        for (int k = 2; k < c.rows; ++k)
            EXPECT_EQ(input.rows[k],
                      (AlternativeRow{QString(), QStringLiteral("1"), QStringLiteral("       0")}))
                << k;
    }
}

TEST(AlternativesInputStore, NewGivesEachAlternativeItsSystems) {
    ProjectRecord rec;
    rec.header().setAltNo(2);
    storeNewAlternatives({{row(QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("1000")),
                           row(QStringLiteral("B"), QStringLiteral("1"), QString())}},
                         rec);
    // The counts 2 and 1 add up to three systems. System 2 repeats the name A but gets cost 0, so
    // that the 1000 is not counted twice.
    EXPECT_EQ(rec.header().SystNo(), 3);
    const struct {
        int system, alternative;
        QString name;
        double common;
    } expected[] = {{1, 1, QStringLiteral("A"), 1000},
                    {2, 1, QStringLiteral("A"), 0},
                    {3, 2, QStringLiteral("B"), 0}};
    for (const auto& e : expected) {
        EXPECT_EQ(rec.syst(e.system).Alternative(), e.alternative) << e.system;
        EXPECT_EQ(rec.syst(e.system).AltName(), e.name) << e.system;
        EXPECT_EQ(rec.syst(e.system).Common(), e.common) << e.system;
    }
}

// Rows are stored as they are converted, with no rollback: A's two systems stay in the record when
// B's empty count throws. A caller catching the error must not assume an untouched record.
TEST(AlternativesInputStore, NewStopsAtAnEmptyCountAfterTheRowsBeforeIt) {
    ProjectRecord rec;
    rec.header().setAltNo(2);
    try {
        storeNewAlternatives({{row(QStringLiteral("A"), QStringLiteral("2"), QString()),
                               row(QStringLiteral("B"), QString(), QString())}},
                             rec);
        // Without this the test would pass silently if nothing were thrown.
        ADD_FAILURE() << "an empty count must not convert";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'' is not a valid integer value"));
    }
    EXPECT_EQ(rec.header().SystNo(), 2);
    EXPECT_EQ(rec.syst(2).AltName(), QStringLiteral("A"));
}

// A record whose header is not comparative is left byte for byte as it was, without an error. A
// comparative header with more alternatives than rows, here 3 against 2, throws before the system
// count is set.
TEST(AlternativesInputStore, NewNeedsAComparativeHeaderAndARowPerAlternative) {
    ProjectRecord normal = testutil::exampleProject();
    const auto before = normal.bytes();
    storeNewAlternatives({{row(QStringLiteral("A"), QStringLiteral("3"), QString())}}, normal);
    EXPECT_EQ(normal.bytes(), before);

    ProjectRecord rec;
    rec.header().setAltNo(3);
    EXPECT_THROW(storeNewAlternatives({{row(QStringLiteral("A"), QStringLiteral("1"), QString()),
                                        row(QStringLiteral("B"), QStringLiteral("1"), QString())}},
                                      rec),
                 RangeError);
    EXPECT_EQ(rec.header().SystNo(), 0);
}

TEST(AlternativesInputStore, EditWritesNamesAndCostsOfItsRowsOnly) {
    ProjectRecord rec = testutil::comparativeExample();
    // The record counts two systems, so this name lies past them and must survive the store.
    rec.syst(3).setAltName(QStringLiteral("B"));
    storeEditedAlternatives(
        {{row(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("    1500")),
          row(QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("x"))}},
        rec);
    EXPECT_EQ(rec.syst(1).AltName(), QStringLiteral("A"));
    EXPECT_EQ(rec.syst(1).Common(), 1500.0);
    EXPECT_EQ(rec.syst(2).AltName(), QStringLiteral("C"));
    // Unlike a system count, a cost that is no number does not throw but is stored as 0.
    EXPECT_EQ(rec.syst(2).Common(), 0.0);
    EXPECT_EQ(rec.syst(3).AltName(), QStringLiteral("B"));
    EXPECT_EQ(rec.header().SystNo(), 2);
}

TEST(AlternativesInputStore, EditNamesEverySystemOfTheAlternativeAndCostsItsFirst) {
    ProjectRecord rec = twoAndOne(2);
    // The counts are left empty here and nothing throws, because editing does not convert them.
    storeEditedAlternatives({{row(QStringLiteral("Befintlig"), QString(), QStringLiteral("500")),
                              row(QStringLiteral("LED"), QString(), QStringLiteral("2500"))}},
                            rec);
    const struct {
        QString name;
        double common;
    } expected[] = {{QStringLiteral("Befintlig"), 500},
                    {QStringLiteral("Befintlig"), 77},
                    {QStringLiteral("LED"), 2500}};
    // System 2 takes the new name but keeps its 77, since the cost is written to the first system
    // of an alternative.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(rec.syst(i).AltName(), expected[i - 1].name) << i;
        EXPECT_EQ(rec.syst(i).Common(), expected[i - 1].common) << i;
    }
    EXPECT_EQ(rec.syst(4).AltName(), QString()); // past SystNo: not a system of the project
}
