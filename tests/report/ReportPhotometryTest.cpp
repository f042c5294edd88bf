// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report photometry: what is read from EULUMDAT and IES files as JSON and as text,
// refused files and wrong arguments.
#include "PhotometricFixtures.h"
#include "ReportRun.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace lumora;
using namespace lumora::reporttest;
using lumora::testutil::joined;
using lumora::testutil::Ldt;
using lumora::testutil::writeFile;

namespace {

// Feeds small EULUMDAT and IES files to the photometry command and checks its JSON, its Swedish
// text and its refusals. Each test writes its input through write to the fixture's own folder,
// passes the path to run and examines the returned Outcome. A file that cannot be read gives
// status 2 and wrong arguments give 64, in both cases with nothing on standard output.
class Photometry : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString write(const char* name, const QByteArray& bytes) {
        return writeFile(dir.filePath(name), bytes);
    }
    QTemporaryDir dir;
};

constexpr double kPi = 3.141592653589793;

// Comparing QJsonObject values ignores the order of keys and the white space, so the expected text
// can be laid out freely. Text that is not valid JSON would come out as an empty object.
QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

TEST_F(Photometry, JsonSaysWhatTheFileSays) {
    // Two lamp sets, each whole before the next as makers write them: the first is the
    // luminaire as measured.
    Ldt ldt;
    ldt.sets = {{"2", "T8 58W/840", "10400", "112,5"}, {"2", "T8 58W/830", "10000", "112,5"}};
    const Outcome relative = run({"photometry", write("a.ldt", joined(ldt.lines())), "--json"});
    ASSERT_EQ(relative.code, 0) << relative.err;
    EXPECT_TRUE(relative.err.empty());
    QJsonObject relativeJson = relative.json();
    // The same intensity all around below the horizon, of the first set's 10 400 lm: the stated
    // 85,5 % of it (the file's intensities are written to three decimals).
    EXPECT_NEAR(relativeJson.take("luminaireFlux").toDouble(), 0.855 * 10400, 0.1);
    EXPECT_EQ(relativeJson, parsed(R"({"format": "EULUMDAT", "manufacturer": "Ljusfabriken AB",
        "luminaire": "Pendel 2x36", "catalogue": "PX-236", "lampType": "T8 58W/840", "lamps": 2,
        "watts": 112.5, "lampFlux": 10400, "lightOutputRatio": 85.5,
        "lightSource": {"type": "T8 58W/840", "power": 56.25, "ballast": 0, "lamps": 2}})"));

    const QByteArray ies = "IES:LM-63-2019\n[MANUFAC] Ljusfabriken\n[LUMINAIRE] LED-armatur "
                           "Linjär 1200 mm\n[LUMCAT] LL-1200\nTILT=NONE\n"
                           "1 -1 1 2 1 1 2 0 1.2 0\n1 1 38.5\n0 90\n0\n500 100\n";
    const Outcome absolute = run({"photometry", "--json", write("b.ies", ies)});
    ASSERT_EQ(absolute.code, 0) << absolute.err;
    QJsonObject absoluteJson = absolute.json();
    // 500 cd down to 45 degrees, 100 cd from there to the horizon.
    EXPECT_NEAR(absoluteJson.take("luminaireFlux").toDouble(),
                2 * kPi * (500 * (1 - std::cos(kPi / 4)) + 100 * std::cos(kPi / 4)), 1e-9);
    EXPECT_EQ(absoluteJson, parsed(R"({"format": "IES", "manufacturer": "Ljusfabriken",
        "luminaire": "LED-armatur Linjär 1200 mm", "catalogue": "LL-1200", "lampType": "",
        "lamps": 1, "watts": 38.5, "lampFlux": null, "lightOutputRatio": null,
        "lightSource": {"type": "LED-armatur Linjär 1", "power": 38.5, "ballast": 0,
        "lamps": 1}})"));
}

TEST_F(Photometry, JsonLightSourceIsWhatTheDialogFills) {
    // More lamps than the dialog's lamp field holds: one lamp of the luminaire's whole wattage.
    Ldt ldt;
    ldt.name = QStringLiteral("LED-linje 60 x 1,46 W");
    ldt.sets = {{"60", "LED", "9800", "87,4"}};
    const Outcome r = run({"photometry", write("led.ldt", joined(ldt.lines())), "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonObject json = r.json();
    EXPECT_EQ(json["lamps"], 60);
    EXPECT_EQ(json["lightSource"].toObject(),
              parsed(R"({"type": "LED", "power": 87.4, "ballast": 0, "lamps": 1})"));
}

TEST_F(Photometry, TextGivesFiguresTheSwedishWay) {
    const Outcome r = run({"photometry", write("a.ies", lumora::testutil::kIes2002)});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string nbsp = "\u00a0";
    for (const std::string& line : std::vector<std::string>{
             "Format: IES\n", "Armatur: Ljusbana 2x36 W\n", "Katalognummer: LF-236\n",
             "Antal lampor: 2\n", "Effekt inklusive driftdon: 72,50 W\n",
             "Lampornas ljusflöde: 6" + nbsp + "700 lm\n",
             "Förslag till ljuskälla: 2 st T8 36W/840, 36,25 W per lampa, egenförbrukning "
             "0,00 W\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
}

// The text proposes what the JSON report and the system dialog fill: for more lamps than the
// lamp field holds, one lamp of the whole wattage, not the share of each.
TEST_F(Photometry, TextProposesWhatTheDialogFills) {
    Ldt ldt;
    ldt.name = QStringLiteral("LED-linje 60 x 1,46 W");
    ldt.sets = {{"60", "LED", "9800", "87,4"}};
    const Outcome r = run({"photometry", write("led.ldt", joined(ldt.lines()))});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Förslag till ljuskälla: 1 st LED, 87,40 W per lampa"), std::string::npos)
        << r.out;
}

TEST_F(Photometry, RefusedFileNamesTheLineAndPrintsNothing) {
    QStringList lines = Ldt().lines();
    // Index 3 is the fourth line of the file, hence the ":4:" in the expected message.
    lines[3] = QStringLiteral("x");
    const QString broken = write("broken.ldt", joined(lines));
    for (const char* flag : {"--json", ""}) {
        SCOPED_TRACE(flag);
        QStringList args{"photometry", broken};
        if (*flag)
            args << flag;
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(r.err, "lumora-report: " + broken.toStdString() +
                             ":4: antalet C-plan (Mc) är inte ett tal: \"x\"\n");
    }
    // An absent file and a folder given as a file are both refused with the path in the message.
    for (const QString& path : {dir.filePath("missing.ldt"), dir.path()}) {
        const Outcome r = run({"photometry", path});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        // rfind with position 0 can match only at the very start, so this checks the prefix and
        // leaves the reason after it open.
        EXPECT_EQ(r.err.rfind("lumora-report: " + path.toStdString() + ": ", 0), 0u) << r.err;
    }
}

TEST_F(Photometry, WrongArgumentsAreUsageErrors) {
    // No a.ldt is written for this test, so status 64 instead of 2 shows that the arguments are
    // judged before a file is read.
    const QStringList cases[] = {{"photometry"},
                                 {"photometry", "a.ldt", "b.ldt"},
                                 {"photometry", "a.ldt", "--json", "--json"},
                                 {"photometry", "a.ldt", "--text"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 64);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("Skriv 'lumora-report --help' för hjälp."), std::string::npos);
    }
    EXPECT_NE(run({"--help"}).out.find("photometry FILE.ldt|FILE.ies [--json]"), std::string::npos);
}

} // namespace
