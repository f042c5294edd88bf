// SPDX-License-Identifier: GPL-3.0-or-later
// The luminaire information lines: columns under their headings, fittings, alternative groups.
#include "model/LuminaireInfoBuilder.h"
#include "ReportFixtures.h"
#include "core/ProjectData.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace lumora {
namespace {

using testfix::comparativeProject;
using testfix::normalProject;

// A row holds the number right-aligned in two places, a blank, then the description from position
// 3. Each column is padded to its longest text plus one blank, but not below a smallest width, so
// "Korridor" still gets 13.
TEST(LumInfoGolden, NormalProject) {
    const StyledLines lines = buildLuminaireInfo(normalProject());
    // Longest description "Korridor"/"Trapphus" (8): width 13; longest type "Downlight 2x26"
    // (14): width 15.
    const StyledLines want = {
        {"Nr Beteckning   Armaturtyp     Bestyckning", luminfo::headerStyle()},
        {" 1 Korridor     Downlight 2x26 2 x 58 W T8", luminfo::systemStyle()},
        {" 2 Trapphus     Plafond        1 x 55 W Kompaktlysrör", luminfo::systemStyle()},
    };
    // The bare texts are compared first because their difference is easy to read in a failure; the
    // second comparison adds the styles.
    EXPECT_EQ(plainTexts(lines), plainTexts(want));
    EXPECT_EQ(lines, want);
}

TEST(LumInfoGolden, ComparativeProjectGroupsUnderAlternativeNames) {
    ProjectRecord rec = comparativeProject();
    rec.header().setSystNo(3);
    rec.header().setAltNo(2);
    // Alternative numbers of systems 1 to 3. The record counts its systems from 1 and these arrays
    // from 0, hence the i - 1 below. Systems 1 and 2 share an alternative and come under one
    // heading.
    const int alternative[] = {1, 1, 2};
    const char* name[] = {"A", "A", "B"};
    for (int i = 1; i <= 3; ++i) {
        rec.syst(i).setAlternative(alternative[i - 1]);
        rec.syst(i).setAltName(QString::fromLatin1(name[i - 1]));
    }
    // "System 1" (8): width 13; "Rasterarmatur" (13): width 14. 36.5 W rounds to even: 36.
    const StyledLines want = {
        {"Nr Beteckning   Armaturtyp    Bestyckning", luminfo::headerStyle()},
        {"-- A --", luminfo::headingStyle()},
        {" 1 System 1     Rasterarmatur 1 x 36 W T5", luminfo::systemStyle()},
        {" 2 System 2     Rasterarmatur 1 x 36 W T5", luminfo::systemStyle()},
        {"-- B --", luminfo::headingStyle()},
        {" 1 System 3     Rasterarmatur 1 x 36 W T5", luminfo::systemStyle()},
    };
    const StyledLines lines = buildLuminaireInfo(rec);
    EXPECT_EQ(plainTexts(lines), plainTexts(want));
    EXPECT_EQ(lines, want);
}

// A system filled from a photometric file has the file below it: name, maker, luminaire.
TEST(LumInfoGolden, PhotometricFileBelowItsSystem) {
    ProjectData data;
    // The file belongs to system 1, so its line stands between the two systems, indented to the
    // description column. The format, the catalogue number and the date are not part of that line
    // when the luminaire has a name.
    data.setPhotometricFile(1, PhotometricSource{"armatur.ldt", "EULUMDAT", "Ljusfabriken AB",
                                                 "LP-600-40", "LP6", "2027-01-05"});
    const StyledLines want = {
        {"Nr Beteckning   Armaturtyp     Bestyckning", luminfo::headerStyle()},
        {" 1 Korridor     Downlight 2x26 2 x 58 W T8", luminfo::systemStyle()},
        {"   Fotometrisk fil: armatur.ldt, Ljusfabriken AB, LP-600-40", luminfo::systemStyle()},
        {" 2 Trapphus     Plafond        1 x 55 W Kompaktlysrör", luminfo::systemStyle()},
    };
    EXPECT_EQ(buildLuminaireInfo(normalProject(), data), want);
    // Without a luminaire name its catalogue number stands in; empty names are left out.
    EXPECT_EQ(photometricSourceText({"a.ies", "IES", "", "", "K-12", "2027-01-05"}),
              QStringLiteral("Fotometrisk fil: a.ies, K-12"));
}

// The columns are lined up with blanks, which works only in a fixed-width font such as Courier
// New. A proportional font or different sizes between header and rows would put the texts out of
// line with their headings.
TEST(LumInfoStyles, BlueHeaderBlackSystemsBoldRedHeadings) {
    EXPECT_EQ(luminfo::headerStyle(),
              (TextStyle{"Courier New", 12, QColor(0, 0, 255), Qt::AlignLeft, false}));
    EXPECT_EQ(luminfo::systemStyle(),
              (TextStyle{"Courier New", 12, QColor(0, 0, 0), Qt::AlignLeft, false}));
    EXPECT_EQ(luminfo::headingStyle(),
              (TextStyle{"Courier New", 12, QColor(255, 0, 0), Qt::AlignLeft, true}));
}

TEST(LumInfoColumns, WidthsFollowTheLongestTextsAndColumnsLineUp) {
    struct Case {
        int descrLength, typeLength;
        int descrWidth, typeWidth;
    };
    // The description width is the longest text plus one, at least 13; the type width is the
    // longest plus one, at least 12. So 12 and 11 characters just fit the smallest widths, while
    // 20 and 12 widen them to 21 and 13.
    const std::vector<Case> cases = {
        {5, 3, 13, 12}, {11, 10, 13, 12}, {12, 11, 13, 12}, {20, 12, 21, 13}, {30, 20, 31, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.descrLength << " " << c.typeLength);
        ProjectRecord rec = normalProject();
        // The first system gets one-letter texts, so its row needs the most padding and the widths
        // must come from the second row, not from the first one met.
        rec.syst(1).setDescr("D");
        rec.syst(1).setLumType("T");
        rec.syst(2).setDescr(QString(c.descrLength, u'd'));
        rec.syst(2).setLumType(QString(c.typeLength, u't'));
        const StyledLines lines = buildLuminaireInfo(rec);
        // One header and two systems; stopping here keeps the indexing below within the list.
        ASSERT_EQ(lines.size(), 3);
        const QString header = lines[0].text;
        // The literal is 16 characters long, the 3 before the description plus its smallest width
        // of 13, so only the excess is added. A width of 21 gives 8 more blanks. "Armaturtyp"
        // takes 10 of the type column.
        EXPECT_EQ(header, "Nr Beteckning   " + QString(c.descrWidth - 13, u' ') + "Armaturtyp" +
                              QString(c.typeWidth - 10, u' ') + "Bestyckning");
        // Positions from 0: description at 3, type at 3 + width, fitting after both.
        EXPECT_EQ(header.indexOf("Beteckning"), 3);
        EXPECT_EQ(header.indexOf("Armaturtyp"), 3 + c.descrWidth);
        EXPECT_EQ(header.indexOf("Bestyckning"), 3 + c.descrWidth + c.typeWidth);
        for (const StyledLine& l : lines.mid(1)) {
            EXPECT_NE(l.text[3], u' ');
            EXPECT_NE(l.text[3 + c.descrWidth], u' ');
            // The place just before the fitting must be blank also for the row with the longest
            // type, or the two texts would run together. For widths 21 and 13 that is position 36,
            // and the lamp count starts at 37.
            EXPECT_EQ(l.text[2 + c.descrWidth + c.typeWidth], u' ');
            EXPECT_TRUE(l.text[3 + c.descrWidth + c.typeWidth].isDigit()) << l.text.toStdString();
        }
    }
}

TEST(LumInfoFitting, PowerRoundsHalvesToEven) {
    struct Case {
        double power;
        int lampNo;
        QString fitting;
    };
    // Halves go to the even neighbour: 36.5 gives 36, 37.5 gives 38 and 0.5 gives 0. Rounding
    // halves up would give 37 and 1. The 255 lamps are the most the eight-bit count can hold.
    const std::vector<Case> cases = {
        {58, 2, "2 x 58 W T8"},    {36.5, 1, "1 x 36 W T8"}, {37.5, 3, "3 x 38 W T8"},
        {36.49, 1, "1 x 36 W T8"}, {0.5, 1, "1 x 0 W T8"},   {255.7, 255, "255 x 256 W T8"},
    };
    for (const Case& c : cases) {
        ProjectRecord rec = normalProject();
        rec.header().setSystNo(1);
        rec.syst(1).setLampPower(c.power);
        rec.syst(1).setLampNo(static_cast<std::uint8_t>(c.lampNo));
        // With one system the list is a header and one row. Asking with value() gives an empty
        // line if the row is missing, so the check below fails instead of the test reading outside
        // the list.
        const QString line = buildLuminaireInfo(rec).value(1).text;
        // The blank in front makes the whole lamp count match; without it, a wrong "12 x" would
        // pass as "2 x".
        EXPECT_TRUE(line.endsWith(" " + c.fitting)) << c.power << ": " << line.toStdString();
    }
}

TEST(LumInfoDamagedCounts, NeverReadsPastSixSystems) {
    // The counts come from the record and may be anything in a damaged one: just above six, far
    // above, zero, negative, and both ends of the 32-bit range, where adding or subtracting one
    // could overflow.
    for (std::int32_t systNo : {7, 1000, std::numeric_limits<std::int32_t>::max(), 0, -3,
                                std::numeric_limits<std::int32_t>::min()}) {
        for (std::int32_t altNo : {1, 3, 99, -1}) {
            ProjectRecord rec = comparativeProject();
            rec.header().setSystNo(systNo);
            rec.header().setAltNo(altNo);
            StyledLines lines;
            ASSERT_NO_THROW(lines = buildLuminaireInfo(rec)) << systNo << " " << altNo;
            int systemLines = 0;
            for (const StyledLine& l : lines)
                systemLines += l.style == luminfo::systemStyle();
            // The number of system rows is the count held within 0 to 6, so 7 gives 6 and -3 gives
            // 0. The alternative count must not change it: a bad one may neither drop nor repeat a
            // system.
            EXPECT_EQ(systemLines, std::clamp(systNo, 0, 6)) << systNo << " " << altNo;
        }
    }
}

} // namespace
} // namespace lumora
