// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report text and info, run in-process on project files written for the test.
#include "ReportFixtures.h"
#include "core/CostCalculation.h"
#include "model/LuminaireInfoBuilder.h"
#include "model/ResultTableBuilder.h"
#include "platform/MessageBox.h"
#include "report/Report.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace lumora {
namespace {

using report::runReport;

// Runs the text and info commands on projects written to a temporary directory and compares what
// they print with the table builders' own lines. calculableProject() gives a record that the
// calculation accepts, and the failing cases change one value in it. For the text command the test
// calculates its own copy after writing the file, then joins the builder's lines with joined() to
// get the expected output. Status 0 goes with output, 1 with a project that is not calculated, 2
// with an unreadable file and 64 with wrong arguments.
struct Outcome {
    int code;
    std::string out, err;
};

Outcome run(const QStringList& args) {
    std::ostringstream out, err;
    const int code = runReport(args, out, err);
    return {code, out.str(), err.str()};
}

// One system the calculation accepts: 10 luminaires of 1000 + 200 kr, 2 x 58 W + 6 W ballast.
ProjectRecord calculableProject() {
    ProjectRecord rec = testfix::normalProject();
    rec.header().setSystNo(1);
    // s is a view into rec, not a copy: the setters below change the record that is returned.
    auto s = rec.syst(1);
    s.setCommon(0);
    s.setLumPrice(1000);
    s.setLumMont(200);
    s.setRate(5);
    s.setWriteOff(10);
    s.setMaintTermin(24);
    return rec;
}

// Ends every line with a line feed, the last one too, and drops the styling, which is how the
// commands must print the lines.
std::string joined(const StyledLines& lines) {
    std::string s;
    for (const StyledLine& l : lines)
        s += l.text.toStdString() + '\n';
    return s;
}

class ReportCli : public ::testing::Test {
protected:
    QString write(const ProjectRecord& rec, const QString& name = "P.LM1") {
        const QString path = dir.filePath(name);
        writeProjectFile(path, rec);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(ReportCli, TextPrintsTheTableOfTheCalculatedProject) {
    const QString path = write(calculableProject());
    for (bool outdoor : {false, true}) {
        const Outcome r =
            run(outdoor ? QStringList{"text", path, "--outdoor"} : QStringList{"text", path});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // The calculation's figures, worked out by hand: 10 x (1000 + 200) kr and
        // (58 + 6) W x 10 x 2 = 1280 W.
        EXPECT_NE(r.out.find("\nInstallationskostnad:    12000 kr\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\nInstallerad effekt:       1.28 kW\n"), std::string::npos) << r.out;
        // Both sides are truth values: the line about poles and spans must be there with --outdoor
        // and must be absent without it.
        EXPECT_EQ(r.out.find("Stolpar,linspänn ant: ") != std::string::npos, outdoor);
        // rfind() with position 0 can match only at the start, so the test requires the output to
        // begin with this heading.
        EXPECT_EQ(r.out.rfind("RESULTAT FRÅN EKONOMIKALKYL\n\nProjekt:       Kontorshus Norr\n", 0),
                  0u);
    }
}

TEST_F(ReportCli, TextIsTheBuilderLineForLine) {
    for (ProjectRecord rec : {calculableProject(), testfix::comparativeProject()}) {
        const QString path = write(rec);
        const Outcome r = run({"text", path});
        ASSERT_EQ(r.code, 0) << r.err;
        struct Quiet : platform::IMessageBox {
            void showMessage(const QString&) override {}
        } quiet;
        // The file was written before this call, so it holds the uncalculated record and the
        // command has to do the calculation itself to reach the same table.
        ASSERT_TRUE(calculateCosts(rec, quiet));
        EXPECT_EQ(r.out, joined(buildResultTable(rec, false)));
    }
}

TEST_F(ReportCli, FailedCalculationPrintsNothing) {
    struct Case {
        const char* what;
        void (*change)(ProjectRecord&);
        std::string message;
    };
    const Case cases[] = {
        {"no lamp life", [](ProjectRecord& r) { r.syst(1).setLampLife(0); },
         "Felaktig lamplivslängd angiven."},
        {"present value method", [](ProjectRecord& r) { r.header().setCalcMethod(2); }, ""},
        {"damaged system count", [](ProjectRecord& r) { r.header().setSystNo(99); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectRecord rec = calculableProject();
        c.change(rec);
        const Outcome r = run({"text", write(rec)});
        EXPECT_EQ(r.code, 1);
        // Unlike the json command, which prints the record even when the calculation fails, text
        // must leave standard output empty and explain itself on the error stream.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(ReportCli, ArgumentsAndUnreadableFiles) {
    const QString path = write(calculableProject());
    QFile shortFile(dir.filePath("short.LM1"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    // One byte less than a project file. It is closed before the runs so that all 2559 bytes have
    // reached the disk.
    shortFile.write(QByteArray(2559, '\0'));
    shortFile.close();
    struct Case {
        QStringList args;
        int code;
    };
    // The option may stand before or after the path, but it does not replace the path, and info
    // does not take it at all.
    const Case cases[] = {
        {{"text"}, 64},
        {{"text", path, path}, 64},
        {{"text", path, "--indoor"}, 64},
        {{"text", "--outdoor"}, 64},
        {{"info"}, 64},
        {{"info", path, "--outdoor"}, 64},
        {{"text", dir.filePath("missing.LM1")}, 2},
        {{"text", shortFile.fileName()}, 2},
        {{"info", shortFile.fileName()}, 2},
        {{"text", "--outdoor", path}, 0},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err;
        if (c.code != 0) {
            EXPECT_EQ(r.out, "") << c.args.join(' ').toStdString();
        }
    }
}

TEST_F(ReportCli, InfoPrintsTheLuminaireInformation) {
    const ProjectRecord rec = testfix::comparativeProject();
    const Outcome r = run({"info", write(rec)});
    ASSERT_EQ(r.code, 0) << r.err;
    // The builder gets the record just as the fixture made it; the test makes no calculation for
    // this command.
    EXPECT_EQ(r.out, joined(buildLuminaireInfo(rec)));
    EXPECT_EQ(r.out.rfind("Nr Beteckning   Armaturtyp    Bestyckning\n-- A --\n"
                          " 1 System 1     Rasterarmatur 1 x 36 W T5\n",
                          0),
              0u);
}

} // namespace
} // namespace lumora
