// SPDX-License-Identifier: GPL-3.0-or-later
// The photometric file reader: EULUMDAT and IES files written here line by line, what is read
// from them, the light source they propose, and broken files refused with line and reason.
#include "core/PhotometricFile.h"
#include "CoreTestUtil.h"
#include "PhotometricFixtures.h"
#include "core/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <vector>

using namespace lumora;
using lumora::testutil::joined;
using lumora::testutil::kIes2002;
using lumora::testutil::Ldt;

namespace {

double zonalFluxOfIes(const std::vector<double>& planes);

// Reads bytes that are expected to be valid. A refusal is reported with its line and reason, and
// default data is returned so that the calling test goes on without touching an empty optional.
PhotometricData read(const QByteArray& bytes, bool iesName = false) {
    const PhotometricReading r = readPhotometricData(bytes, iesName);
    EXPECT_TRUE(r.ok()) << r.line << ": " << r.reason.toStdString();
    return r.data.value_or(PhotometricData{});
}

TEST(Eulumdat, Windows1252WithCrlfAndDecimalCommas) {
    Ldt ldt;
    ldt.company = QStringLiteral("Ljusfabriken i Malmö AB");
    ldt.name = QStringLiteral("Lysrörsarmatur 3x58 W");
    ldt.sets = {{"3", "T8 58W/840", "15600,0", "168,75"}};
    const QByteArray bytes = toCp1252(ldt.lines().join(QStringLiteral("\r\n")));
    ASSERT_TRUE(bytes.contains('\xF6')); // "ö" as code page 1252 writes it
    const PhotometricData d = read(bytes);
    EXPECT_EQ(d.format, PhotometricData::Format::Eulumdat);
    EXPECT_EQ(d.manufacturer, QStringLiteral("Ljusfabriken i Malmö AB"));
    EXPECT_EQ(d.luminaire, QStringLiteral("Lysrörsarmatur 3x58 W"));
    EXPECT_EQ(d.catalogue, QStringLiteral("PX-236"));
    EXPECT_EQ(d.lampType, QStringLiteral("T8 58W/840"));
    EXPECT_FALSE(d.absolute);
    EXPECT_EQ(d.lamps, 3);
    EXPECT_DOUBLE_EQ(d.watts, 168.75);
    EXPECT_EQ(d.lampFlux, 15600.0);
    // 168.75 / 3 = 56.25
    EXPECT_EQ(lampProposal(d), (LampProposal{QStringLiteral("T8 58W/840"), 56.25, 0}));
}

TEST(Eulumdat, LampSetsOneAfterTheOtherAndTheFirstIsTheLuminaire) {
    // Makers write each set's six lines (lamps, type, flux, colour temperature, colour
    // rendering, wattage) before the next set's, as every public reader and writer of the
    // format does; the further sets are alternative fittings for the same light distribution.
    struct Case {
        const char* what;
        std::vector<Ldt::LampSet> sets;
        int lamps;
        double watts;
        double flux;
    };
    const Case cases[] = {
        {"an LED module in two wattages",
         {{"1", "LED Module", "4200", "36,5"}, {"1", "LED Module", "5600", "48,0"}},
         1,
         36.5,
         4200},
        {"a discharge luminaire for two lamp types",
         {{"1", "HIT-CE 70W", "6600", "83"}, {"1", "HST 70W", "6500", "82"}},
         1,
         83,
         6600},
        {"three colours of a fluorescent luminaire",
         {{"2", "T8 58W/840", "10400", "112,5"},
          {"2", "T8 58W/830", "10000", "112,5"},
          {"2", "T8 58W/865", "9800", "112,5"}},
         2,
         112.5,
         10400},
        {"absolute photometry first",
         {{"-1", "", "3600", "28,5"}, {"2", "T5", "5000", "60"}},
         1,
         28.5,
         3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ldt ldt;
        ldt.sets = c.sets;
        const PhotometricData d = read(joined(ldt.lines()));
        EXPECT_EQ(d.lampType, c.sets.front().type);
        EXPECT_EQ(d.lamps, c.lamps);
        EXPECT_DOUBLE_EQ(d.watts, c.watts);
        EXPECT_EQ(d.lampFlux, c.flux);
    }
}

TEST(Eulumdat, AbsolutePhotometryInUtf8WithLf) {
    Ldt ldt;
    // The dash takes three bytes in UTF-8 and would turn into three characters if read as code
    // page 1252.
    ldt.company = QStringLiteral("Ljusfabriken – Göteborg");
    ldt.name = QStringLiteral("LED-panel 600×600 3600 lm");
    // A negative lamp count marks absolute photometry and is read as one lamp; the flux is still
    // given and kept.
    ldt.sets = {{"-1", "", "3600", "28,5"}};
    const PhotometricData d = read(joined(ldt.lines(), "\n"));
    EXPECT_EQ(d.manufacturer, QStringLiteral("Ljusfabriken – Göteborg"));
    EXPECT_TRUE(d.absolute);
    EXPECT_EQ(d.lamps, 1);
    EXPECT_DOUBLE_EQ(d.watts, 28.5);
    EXPECT_EQ(d.lampFlux, 3600.0);
    // No lamp named: the luminaire's name, cut to the 20 characters a project keeps.
    EXPECT_EQ(lampProposal(d), (LampProposal{QStringLiteral("LED-panel 600×600 36"), 28.5, 0}));
}

// With three intensities to a plane, the tables hold 24, 3, 15, 15 and 9 values for symmetries 0
// to 4. Taking one value away and adding one shows that the reader expects exactly that number.
TEST(Eulumdat, IntensityTablesFollowTheSymmetry) {
    // Mc 8, Ng 3: all 8 planes, one, five (half plus one) or three (a quarter plus one).
    for (int symmetry = 0; symmetry <= 4; ++symmetry) {
        SCOPED_TRACE(symmetry);
        Ldt ldt;
        ldt.symmetry = symmetry;
        ldt.cPlanes = 8;
        const QStringList lines = ldt.lines();
        EXPECT_TRUE(readPhotometricData(joined(lines), false).ok());
        EXPECT_TRUE(readPhotometricData(joined(lines + QStringList{"", "  "}), false).ok())
            << "blank lines after the tables";

        const PhotometricReading shorter =
            readPhotometricData(joined(lines.mid(0, lines.size() - 1)), false);
        // One line was removed, so this is the line just past the end, where the missing value
        // should have stood.
        EXPECT_EQ(shorter.line, lines.size());
        EXPECT_TRUE(shorter.reason.startsWith(QStringLiteral("filen slutar för tidigt")))
            << shorter.reason.toStdString();
        const PhotometricReading longer =
            readPhotometricData(joined(lines + QStringList{"", "250"}), false);
        // The blank line before the surplus value is skipped but still counted, hence two past the
        // original end.
        EXPECT_EQ(longer.line, lines.size() + 2);
        EXPECT_FALSE(longer.ok());
    }
}

// A downlight of 318.31 cd per 1000 lm straight down, falling off as cos γ, and stronger across
// the C0-C180 plane than along it: 1000 lm per 1000 lm of lamps, whatever part of the circle the
// file gives. Makers' files list 24 planes at 15 degrees and 37 angles at 5 (as here).
double batwing(double c, double g) {
    constexpr double pi = 3.141592653589793;
    return g <= 90 ? 318.31 * std::cos(g * pi / 180) * (1 + 0.5 * std::cos(2 * c * pi / 180)) : 0;
}

TEST(Eulumdat, LuminaireFluxIsTheZonalSumForEverySymmetry) {
    std::vector<double> fluxes;
    for (int symmetry : {0, 2, 3, 4}) {
        SCOPED_TRACE(symmetry);
        Ldt ldt;
        ldt.symmetry = symmetry;
        ldt.cPlanes = 24;
        ldt.gammaAngles = 37;
        ldt.gammaStep = 5;
        ldt.intensity = batwing;
        ldt.ratio = QStringLiteral("99,9");
        const PhotometricData d = read(joined(ldt.lines()));
        ASSERT_TRUE(d.luminaireFlux);
        // 6700 lm of lamps: the midpoint sum of 5 degree zones is within 0.2 % of 6700 lm.
        EXPECT_NEAR(*d.luminaireFlux, 6700, 6700 * 2e-3);
        EXPECT_EQ(d.lightOutputRatio, 99.9); // the stated figure, line 23
        EXPECT_FALSE(statedFluxDisagrees(d));
        fluxes.push_back(*d.luminaireFlux);
    }
    // Equal but for the file's intensities written to three decimals.
    for (double f : fluxes)
        EXPECT_NEAR(f, fluxes.front(), fluxes.front() * 1e-6);
    // One plane all around: the rotational part of the distribution alone.
    Ldt round;
    round.gammaAngles = 37;
    round.gammaStep = 5;
    round.intensity = [](double, double g) { return batwing(45, g); }; // cos 90° = 0
    round.ratio = QStringLiteral("99,9");
    EXPECT_NEAR(*read(joined(round.lines())).luminaireFlux, fluxes.front(), fluxes.front() * 1e-6);
}

TEST(Eulumdat, StatedRatioThatDisagreesWithTheTableIsTold) {
    Ldt ldt;
    ldt.cPlanes = 24;
    ldt.symmetry = 0;
    ldt.gammaAngles = 37;
    ldt.gammaStep = 5;
    ldt.intensity = batwing;
    for (const auto& [ratio, disagrees] : std::vector<std::pair<QString, bool>>{
             {"99,9", false}, {"98,2", false}, {"97,5", true}, {"60", true}}) {
        SCOPED_TRACE(ratio.toStdString());
        ldt.ratio = ratio;
        EXPECT_EQ(statedFluxDisagrees(read(joined(ldt.lines()))), disagrees);
    }
    // Absolute photometry: the luminaire's flux is the set's, measured as a whole.
    ldt.sets = {{"-1", "LED", "4200", "38"}};
    const PhotometricData led = read(joined(ldt.lines()));
    EXPECT_NEAR(*led.luminaireFlux, 4200, 4200 * 2e-3);
    EXPECT_FALSE(led.lightOutputRatio);
    EXPECT_FALSE(statedFluxDisagrees(led));
}

TEST(Eulumdat, BrokenFilesAreRefusedWithLineAndReason) {
    // Lines of the standard file: 26 the number of lamp sets, 27 the lamps, 29 the flux, 32
    // the wattage, 33..42 the utilisation factors, 43 the C-plane, 44..46 the angles.
    struct Case {
        int line;         // changed line (1-based)
        const char* text; // its new text
        // Compared in full, so the field's name, its place in a list and the quoted text must all
        // match.
        const char* reason;
    };
    const Case cases[] = {
        {4, "tjugofyra", "antalet C-plan (Mc) är inte ett tal: \"tjugofyra\""},
        {6, "2,5", "antalet ljusstyrkor per C-plan (Ng) är inte ett heltal: \"2,5\""},
        {3, "5", "symmetrin (Isym) (5) ligger utanför 0..4"},
        {4, "5000", "antalet C-plan (Mc) (5000) är fler än någon armatur har (högst 721)"},
        {26, "0", "filen anger inga lampor"},
        {27, "0", "filen anger inga lampor"},
        {29, "NaN", "lampornas ljusflöde är inte ett ändligt tal: \"NaN\""},
        {32, "inf", "effekten inklusive driftdon är inte ett ändligt tal: \"inf\""},
        {32, "-72", "effekten inklusive driftdon får inte vara negativ: \"-72\""},
        {32, "1e999", "effekten inklusive driftdon är inte ett ändligt tal: \"1e999\""},
        {37, "x", "utnyttjandefaktorn (5 av 10) är inte ett tal: \"x\""},
        {46, "1.2.3", "ljusstyrkornas vinkel (3 av 3) är inte ett tal: \"1.2.3\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        QStringList lines = Ldt().lines();
        // The case counts lines from 1, the list from 0.
        lines[c.line - 1] = QString::fromUtf8(c.text);
        const PhotometricReading r = readPhotometricData(joined(lines), false);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.reason, QString::fromUtf8(c.reason));
    }

    Ldt odd;
    odd.symmetry = 4;
    odd.cPlanes = 6;
    const PhotometricReading r = readPhotometricData(joined(odd.lines()), false);
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.reason,
              QStringLiteral("antalet C-plan (6) går inte jämnt upp med symmetrin Isym 4"));

    // Ten lines are kept, so the eleventh is the first one missed, and the reason says what it
    // should have held.
    const PhotometricReading header = readPhotometricData(joined(Ldt().lines().mid(0, 10)), false);
    EXPECT_EQ(header.line, 11);
    EXPECT_EQ(header.reason, QStringLiteral("filen slutar för tidigt; här väntades filnamnet"));
    // Even an empty file is refused at a line, the first, where reading would have begun.
    EXPECT_EQ(readPhotometricData(QByteArray(), false).line, 1);
}

TEST(Eulumdat, LampSetCountsAndLinesAgree) {
    // Two sets after line 26: the second set's lamps on line 33, its flux on 35, its wattage
    // on 38; the later sets are checked like the first.
    struct Case {
        Ldt::LampSet second;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {{"x", "B", "100", "10"}, 33, "antalet lampor i lampuppsättning 2 är inte ett tal: \"x\""},
        {{"1", "B", "x", "10"},
         35,
         "lampornas ljusflöde i lampuppsättning 2 är inte ett tal: \"x\""},
        {{"1", "B", "100", "-1"},
         38,
         "effekten inklusive driftdon i lampuppsättning 2 får inte vara negativ: \"-1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Ldt ldt;
        ldt.sets = {{"1", "A", "100", "10"}, c.second};
        const PhotometricReading r = readPhotometricData(joined(ldt.lines()), false);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.reason, QString::fromUtf8(c.reason));
    }
    Ldt ldt;
    ldt.sets = std::vector<Ldt::LampSet>(21, {"1", "A", "100", "10"});
    EXPECT_EQ(readPhotometricData(joined(ldt.lines()), false).reason,
              QStringLiteral("antalet lampuppsättningar (21) är fler än någon armatur har "
                             "(högst 20)"));
}

// The file gives 3350 lm for each of 2 lamps, so the flux is multiplied to 6700, unlike EULUMDAT's
// flux for a set. The 72.5 W are for the whole luminaire and are divided by 2 in the proposal.
TEST(Ies, RelativePhotometry) {
    const PhotometricData d = read(QByteArray(kIes2002).replace("\n", "\r\n"));
    EXPECT_EQ(d.format, PhotometricData::Format::Ies);
    EXPECT_EQ(d.manufacturer, QStringLiteral("Ljusfabriken AB"));
    EXPECT_EQ(d.luminaire, QStringLiteral("Ljusbana 2x36 W"));
    EXPECT_EQ(d.catalogue, QStringLiteral("LF-236"));
    EXPECT_EQ(d.lampType, QStringLiteral("T8 36W/840"));
    EXPECT_FALSE(d.absolute);
    EXPECT_EQ(d.lamps, 2);
    EXPECT_DOUBLE_EQ(d.watts, 72.5);
    EXPECT_EQ(d.lampFlux, 6700.0);
    EXPECT_EQ(lampProposal(d), (LampProposal{QStringLiteral("T8 36W/840"), 36.25, 0}));
}

// Values are taken in sequence, whatever the line breaks: "90 0 500" holds the last vertical
// angle, the only horizontal one and the first intensity. The included tilt block, with commas
// between its values, must be consumed first or everything after it would shift. [MORE] continues
// the keyword before it, and a second [LUMINAIRE] does not replace the first.
TEST(Ies, AbsolutePhotometryWithTiltIncludedAndValuesOverSeveralLines) {
    const QByteArray file = "IES:LM-63-2019\n"
                            "[TEST] A-17\n"
                            "[MANUFAC] Ljusfabriken\n"
                            "[LUMINAIRE] LED-armatur Linjär\n"
                            "[MORE] 1200 mm, opal\n"
                            "[LUMCAT] LL-1200\n"
                            "[LUMINAIRE] not the first\n"
                            "TILT=INCLUDE\n"
                            "1\n"
                            "3\n"
                            "0,45,90\n"
                            "1.0,0.9,0.8\n"
                            "1 -1 1 3 1\n"
                            "1 2 0 1.2 0\n"
                            "1 1.10000 38.5\n"
                            "0 45\n"
                            "90 0 500\n"
                            "400 100\n";
    const PhotometricData d = read(file);
    EXPECT_EQ(d.luminaire, QStringLiteral("LED-armatur Linjär 1200 mm, opal"));
    EXPECT_EQ(d.lampType, QString());
    EXPECT_TRUE(d.absolute);
    EXPECT_EQ(d.lamps, 1);
    EXPECT_DOUBLE_EQ(d.watts, 38.5);
    // The -1 given as flux only marks absolute photometry and must not come out as a flux.
    EXPECT_EQ(d.lampFlux, std::nullopt);
    EXPECT_EQ(lampProposal(d), (LampProposal{QStringLiteral("LED-armatur Linjär 1"), 38.5, 0}));
}

TEST(Ies, OlderLayouts) {
    // 1995: a tilt file is named, not read; the lamp catalogue number names the lamp.
    const PhotometricData d95 = read("IESNA:LM-63-1995\n[MANUFAC] X\n[LUMINAIRE] Y\n"
                                     "[LAMPCAT] HIT 70W\nTILT=tilt.dat\n"
                                     "1 6600 1 2 1 1 1 0 0 0\n0.95 1 83\n0 90\n0\n200 100\n");
    EXPECT_EQ(d95.lampType, QStringLiteral("HIT 70W"));
    EXPECT_EQ(d95.lampFlux, 6600.0);
    // 1986: no format line and no keywords, recognised by the file's name; its first label
    // line describes the luminaire.
    const QByteArray d86 = "Ljusbana 1x58 W\nmed reflektor\nTILT=NONE\n"
                           "3 5200 1 2 1 1 1 0 0 0\n1 1 200\n0 90\n0\n200 100\n";
    // Without a format line the content alone does not identify the file, so the same bytes are
    // refused until the caller says that the name is an IES one.
    EXPECT_FALSE(readPhotometricData(d86, false).ok());
    const PhotometricData d = read(d86, true);
    EXPECT_EQ(d.luminaire, QStringLiteral("Ljusbana 1x58 W"));
    // 200 W over 3 lamps is 66.666..., rounded to two decimals.
    EXPECT_EQ(lampProposal(d).power, 66.67);
}

// An IES file of type C photometry with the horizontal angles a file may give: 0 alone (the
// same all around), 0-90 (a quarter, mirrored), 0-180 and 90-270 (a half), 0-360 (all, the last
// plane repeating the first). The same distribution gives the same flux each way.
QByteArray iesOf(const std::vector<double>& planes, const char* lumens, double multiplier,
                 const std::function<double(double, double)>& intensity = batwing) {
    QByteArray text = "IESNA:LM-63-2002\n[MANUFAC] Ljusfabriken AB\n[LUMINAIRE] Downlight\n"
                      "TILT=NONE\n";
    text += QByteArray("1 ") + lumens + ' ' + QByteArray::number(multiplier) + " 37 " +
            QByteArray::number(planes.size()) + " 1 2 0.2 0.2 0\n1.0 1.0 38\n";
    for (int g = 0; g <= 180; g += 5)
        text += QByteArray::number(g) + ' ';
    text += '\n';
    for (double c : planes)
        text += QByteArray::number(c) + ' ';
    text += '\n';
    // Candela for 4200 lm of light: the fixture's cd/klm times 4.2, over the multiplier.
    for (double c : planes) {
        for (int g = 0; g <= 180; g += 5)
            text += QByteArray::number(intensity(c, g) * 4.2 / multiplier, 'f', 4) + ' ';
        text += '\n';
    }
    return text;
}

double zonalFluxOfIes(const std::vector<double>& planes) {
    return read(iesOf(planes, "-1", 1)).luminaireFlux.value_or(0);
}

std::vector<double> degrees(double from, double to, double step) {
    std::vector<double> v;
    for (double a = from; a <= to + 1e-9; a += step)
        v.push_back(a);
    return v;
}

TEST(Ies, LuminaireFluxIsTheZonalSumForEveryHorizontalRange) {
    const double expected = zonalFluxOfIes(degrees(0, 360, 15));
    EXPECT_NEAR(expected, 4200, 4200 * 2e-3);
    for (const auto& planes :
         {degrees(0, 90, 15), degrees(0, 180, 15), degrees(90, 270, 15), degrees(0, 345, 15)}) {
        SCOPED_TRACE(planes.back());
        EXPECT_NEAR(zonalFluxOfIes(planes), expected, 1e-3);
    }
    // One plane for all around: the rotational part of the distribution alone. (A file of 0 to
    // 345 degrees, as converted from EULUMDAT, is all around too.)
    const PhotometricData round =
        read(iesOf({0}, "-1", 1, [](double, double g) { return batwing(45, g); }));
    EXPECT_NEAR(*round.luminaireFlux, expected, 1e-3);
}

TEST(Ies, RelativeRatioIsTheSummedFluxOverTheLamps) {
    // 2 lamps of 2625 lm are 5250 lm; the table gives 4200 lm: 80 %.
    QByteArray text = iesOf(degrees(0, 180, 15), "2625", 0.5);
    text.replace("TILT=NONE\n1 2625", "TILT=NONE\n2 2625");
    const PhotometricData d = read(text);
    ASSERT_TRUE(d.luminaireFlux && d.lightOutputRatio);
    EXPECT_NEAR(*d.luminaireFlux, 4200, 4200 * 2e-3);
    EXPECT_NEAR(*d.lightOutputRatio, *d.luminaireFlux / 5250 * 100, 1e-9);
    EXPECT_EQ(d.lampFlux, 5250);
    // Absolute photometry: a luminaire flux and no ratio.
    const PhotometricData led = read(iesOf(degrees(0, 180, 15), "-1", 1));
    EXPECT_TRUE(led.luminaireFlux);
    EXPECT_FALSE(led.lightOutputRatio);
}

TEST(Ies, BrokenFilesAreRefusedWithLineAndReason) {
    // An edit of the valid file and the refusal it leads to. The replacement changes all
    // occurrences, so the text in "from" should occur once in the fixture.
    struct Case {
        const char* from;
        const char* to;
        int line;
        const char* reason;
    };
    // Six intensities are 3 vertical times 2 horizontal angles. Without its TILT line the file has
    // 13 lines, and the search for that line ends at 14. With TILT=INCLUDE the line "2 3350 ..."
    // is read as the start of a tilt block, so 3350 becomes its number of angles.
    const Case cases[] = {
        {"100 70 5\n", "100 70\n", 15,
         "filen slutar för tidigt; här väntades ljusstyrkan (6 av 6)"},
        {"100 70 5\n", "100 70 5 7\n", 14, "filen har fler värden än dess antal vinklar anger"},
        {"100 80 10", "100 nan 10", 13, "ljusstyrkan (2 av 6) är inte ett ändligt tal: \"nan\""},
        {"0 90\n", "0 abc\n", 12, "den horisontella vinkeln (2 av 2) är inte ett tal: \"abc\""},
        {"2 3350", "0 3350", 9, "filen anger inga lampor"},
        {"1 3 2 1", "1 999 2 1", 9,
         "antalet vertikala vinklar (999) är fler än någon armatur har (högst 361)"},
        {"1.0 72.5", "1.0 -72.5", 10, "den tillförda effekten får inte vara negativ: \"-72.5\""},
        {"TILT=NONE\n", "", 14, "filen slutar för tidigt; här väntades raden TILT="},
        {"TILT=NONE", "TILT=INCLUDE", 9,
         "antalet lutningsvinklar (3350) är fler än någon armatur har (högst 361)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const PhotometricReading r =
            readPhotometricData(QByteArray(kIes2002).replace(c.from, c.to), false);
        // Also catches an edit that no longer matches the fixture: the file would stay unchanged
        // and be accepted.
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.reason, QString::fromUtf8(c.reason));
    }
}

TEST(Ies, NameComesFromKeywordsNotFromFreeLines) {
    // Shaped as the LM-63-1995 example files: a version-control stamp between the format line
    // and the keywords.
    const QByteArray tables = "TILT=NONE\n1 6600 1 2 1 1 1 0 0 0\n1 1 83\n0 90\n0\n200 100\n";
    struct Case {
        const char* head;
        const char* luminaire;
    };
    const Case cases[] = {
        {"IESNA:LM-63-1995\nSCCSid \"@(#)examp1.ies 1.2 4/27/95 LBL\"\n[TEST] 1\n"
         "[MANUFAC] Ljusfabriken\n[LUMCAT] LB-170\n[LAMP] HIT 70W\n",
         "LB-170"},
        {"IESNA91\nfrån mätrapport 17\n[LUMINAIRE] Strålkastare 70 W\n[LUMCAT] SK-70\n",
         "Strålkastare 70 W"},
        {"IESNA:LM-63-2002\nversion 3\n[LAMP] HIT 70W\n", ""},
        // 1986: no keywords; the first free line names the luminaire.
        {"Strålkastare 70 W\nversion 3\n", "Strålkastare 70 W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        const PhotometricData d = read(QByteArray(c.head) + tables, true);
        EXPECT_EQ(d.luminaire, QString::fromUtf8(c.luminaire));
    }
}

TEST(PhotometricFile, OneDosEndOfFileMarkAtTheEndIsIgnored) {
    // As a maker's test report program writes it: 0x1A after the last line end, or in its
    // place.
    const QByteArray ldt = joined(Ldt().lines());
    const QByteArray ies = QByteArray(kIes2002).replace("\n", "\r\n");
    for (const QByteArray& file : {ldt, ies}) {
        SCOPED_TRACE(file.left(16).toStdString());
        const PhotometricData expected = read(file);
        EXPECT_EQ(read(file + "\x1A"), expected);
        EXPECT_EQ(read(file.chopped(2) + "\x1A"), expected);
        // More than one, or one before the end, is data the file does not account for.
        EXPECT_FALSE(readPhotometricData(file + "\x1A\x1A", false).ok());
        EXPECT_FALSE(readPhotometricData(file + "\x1A\r\n", false).ok());
    }
}

TEST(PhotometricFile, ReadsFilesAndRefusesWhatIsNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the full path. The file object closes when the lambda ends, which flushes the bytes
    // before the reader opens the file.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    // The 1986 layout is known by its name, in either case.
    const QByteArray d86 = "Ljusbana\nTILT=NONE\n1 5200 1 2 1 1 1 0 0 0\n1 1 58\n0 90\n0\n1 1\n";
    EXPECT_TRUE(readPhotometricFile(write("A.IES", d86)).ok());
    EXPECT_EQ(readPhotometricFile(write("a.ldt", joined(Ldt().lines()))).data->lamps, 2);

    // One byte over the limit. The content does not matter, since the size alone is the reason
    // expected.
    const QString big = write("big.ldt", QByteArray(kMaxPhotometricFileBytes + 1, '1'));
    const PhotometricReading tooBig = readPhotometricFile(big);
    EXPECT_FALSE(tooBig.ok());
    EXPECT_EQ(tooBig.line, 0);
    EXPECT_EQ(tooBig.reason, QStringLiteral("filen är större än 4 MB, mer än någon armaturs data"));

    // A directory and a missing file have no line to point to, so the place is the bare path
    // without a colon and number. The reason only has to be there; its wording is left open.
    for (const QString& path : {dir.path(), dir.filePath("missing.ldt")}) {
        const PhotometricReading r = readPhotometricFile(path);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.reason.isEmpty());
        EXPECT_EQ(photometricRefusalPlace(path, r), path);
    }
}

TEST(PhotometricFile, RefusalAndSummaryTexts) {
    PhotometricReading r;
    r.line = 4;
    r.reason = QStringLiteral("antalet C-plan (Mc) är inte ett tal: \"x\"");
    EXPECT_EQ(photometricRefusalPlace(QStringLiteral("/a/b.ldt"), r), QStringLiteral("/a/b.ldt:4"));
    // The message names the line in words and ends by saying that nothing was filled in, set off
    // by a carriage return.
    EXPECT_EQ(photometricRefusalMessage(QStringLiteral("b.ldt"), r),
              QStringLiteral("Filen b.ldt kan inte läsas, rad 4: antalet C-plan (Mc) är inte ett "
                             "tal: \"x\"\rInget har fyllts i."));

    PhotometricData d;
    d.lampType = QStringLiteral("LED");
    d.lamps = 1;
    d.watts = 1234.5;
    d.lampFlux = 123456;
    const QStringList summary = photometricSummary(d);
    const QChar nbsp(0x00A0);
    // The underscore stands for the no-break space, which could not be told from an ordinary blank
    // in the source. Wattage has two decimals, flux none.
    EXPECT_TRUE(summary.contains(
        QStringLiteral("Effekt inklusive driftdon: 1_234,50 W").replace(u'_', nbsp)));
    EXPECT_TRUE(
        summary.contains(QStringLiteral("Lampornas ljusflöde: 123_456 lm").replace(u'_', nbsp)));
    // A flux that is absent is stated as not given instead of shown as zero, and absolute
    // photometry is noted beside the number of lamps.
    d.lampFlux.reset();
    d.absolute = true;
    EXPECT_TRUE(photometricSummary(d).contains(QStringLiteral("Lampornas ljusflöde: anges inte")));
    EXPECT_TRUE(
        photometricSummary(d).contains(QStringLiteral("Antal lampor: 1 (absolut fotometri)")));
}

} // namespace
