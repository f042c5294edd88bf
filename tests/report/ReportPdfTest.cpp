// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report pdf, run in-process: the pages as a PDF whose text comes back through
// pdftotext, the section option, and a failed write that leaves the old file intact.
#include "CoreTestUtil.h"
#include "GuiTestEnvironment.h"
#include "PdfCheck.h"
#include "ReportFixtures.h"
#include "core/ProjectRecord.h"
#include "report/Report.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace lumora {
namespace {

using print::testing::pdfInfo;
using print::testing::pdfText;

// The pages need fonts, which need a GUI application.
const auto* const kGui = ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

// Each test starts with a comparative project saved in a temporary folder of its own and calls the
// report through run(), which returns the exit code and keeps the messages in err_. Successful
// runs are judged by page count and by the words read back from the PDF. Failing runs are judged
// by exit code, by message and by what is left on disk.
class ReportPdf : public ::testing::Test {
protected:
    // A failed assertion here makes googletest skip the test body, so no test goes on without its
    // folder.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        project_ = dir_.filePath(QStringLiteral("Skola.LM1"));
        writeProjectFile(project_, testfix::comparativeProject());
    }
    int run(const QStringList& args) {
        std::ostringstream out;
        // Emptied before each run, so err_ holds the messages of the latest run alone. Check them
        // before calling run() again. What goes to standard output is dropped with the local
        // stream.
        err_.str({});
        return report::runReport(args, out, err_);
    }
    QTemporaryDir dir_;
    QString project_;
    std::ostringstream err_;
};

TEST_F(ReportPdf, AllSectionsOfAComparativeProjectComeBackAsText) {
    const QString out = dir_.filePath(QStringLiteral("ut.pdf"));
    // Without --sections the whole report is written.
    ASSERT_EQ(run({QStringLiteral("pdf"), project_, QStringLiteral("-o"), out}), 0) << err_.str();
    // The overview first; five systems in three alternatives push the cost breakdown onto a
    // page of its own.
    EXPECT_EQ(pdfInfo(out, QStringLiteral("Pages")), QStringLiteral("6"));
    // pdfinfo gives the measures in points first and the name of the format last, hence endsWith.
    EXPECT_TRUE(pdfInfo(out, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    // pdftotext places words by their positions: runs of blanks do not come back exactly.
    const QString text = pdfText(out).simplified();
    // Labels with Swedish letters, headings, and values with their column layout.
    for (const char* expected : {"RESULTAT FRÅN EKONOMIKALKYL",
                                 "Sida: 1",
                                 "Sida: 6",
                                 "SAMMANFATTNING",
                                 "SAMMANSTÄLLNING AV KOSTNADER",
                                 "Kalkylalternativ nr:",
                                 "Annuitetsberäkning",
                                 "ENERGIREDOVISNING MM",
                                 "Energitäthet (kWh/m²):",
                                 "Pay off antal år (rel alt 1)",
                                 "Beskrivning av armatursystem",
                                 "-- A --",
                                 "Uppdelning av kostnader per system mm",
                                 "KALKYLFÖRUTSÄTTNINGAR OCH MELLANRESULTAT",
                                 "Ljuskällekostnader",
                                 "Rengöringstermin (mån):",
                                 "KOSTNADSFÖRDELNING",
                                 "Förklaring till stapeldiagram",
                                 "1  Alt 1  A",
                                 "Lumora - Ver 1.50",
                                 "Skola",
                                 "Klassrum",
                                 "Skola.LM1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected).simplified())) << expected;
    // The outdoor heading appears only on request; SectionsAndOutdoorChooseThePages finds it for
    // the same project with --outdoor.
    EXPECT_FALSE(text.contains(QStringLiteral("FÖRUTSÄTTNINGAR FÖR UTOMHUSKALKYL")));
}

TEST_F(ReportPdf, TheOverviewWithTheOptionsOfLcc) {
    // Replaces the project from SetUp with a smaller one of two alternatives, and names the second
    // so that its name can be looked for on the page.
    ProjectRecord rec = testutil::comparativeExample();
    rec.syst(2).setAltName(QStringLiteral("LED"));
    writeProjectFile(project_, rec);
    const QString out = dir_.filePath(QStringLiteral("ut.pdf"));
    ASSERT_EQ(
        run({QStringLiteral("pdf"), project_, QStringLiteral("-o"), out,
             QStringLiteral("--sections"), QStringLiteral("overview"), QStringLiteral("--years"),
             QStringLiteral("25"), QStringLiteral("--co2"), QStringLiteral("0.05")}),
        0)
        << err_.str();
    EXPECT_EQ(pdfInfo(out, QStringLiteral("Pages")), QStringLiteral("1"));
    // simplified() turns the no-break spaces into plain ones.
    const QString text = pdfText(out).simplified();
    // Some entries span a whole table row, which also checks the order of the columns: 17 000 kr
    // belongs to alternative 1 and 23 000 kr to alternative 2. In the pay-off row 6,5 år follows
    // the label directly, as alternative 1 has no value there.
    for (const char* expected :
         {"SAMMANFATTNING", "Alternativ 2", "LED", "Investering (kr) 17 000 kr 23 000 kr",
          "Återbetalningstid (år) 6,5 år", "Livscykelkostnad, LCC över 25 år (kr)",
          "Minskade CO₂-utsläpp under 25 år (ton)", "Lägst livscykelkostnad över 25 år har",
          "Förutsättningar", "Tid som kalkylen omfattar: 25 år", "Kalkylränta: 8,0 %",
          "Beräkningsfaktor för klimatpåverkan: 0,050 kg CO₂-ekv/kWh"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("SAMMANSTÄLLNING")));
    // The options of the overview are checked for pdf as well: a period of 0 years is a usage
    // error here too.
    EXPECT_EQ(run({QStringLiteral("pdf"), project_, QStringLiteral("-o"), out,
                   QStringLiteral("--years"), QStringLiteral("0")}),
              report::kExitUsage);
}

TEST_F(ReportPdf, SectionsAndOutdoorChooseThePages) {
    const QString out = dir_.filePath(QStringLiteral("ut.pdf"));
    // --outdoor is a switch of its own beside the list of sections. The project is the one from
    // SetUp, unchanged, so the outdoor lines and heading come from the option.
    ASSERT_EQ(run({QStringLiteral("pdf"), project_, QStringLiteral("-o"), out,
                   QStringLiteral("--sections"), QStringLiteral("inputs,chart"),
                   QStringLiteral("--outdoor")}),
              0)
        << err_.str();
    EXPECT_EQ(pdfInfo(out, QStringLiteral("Pages")), QStringLiteral("3"));
    const QString text = pdfText(out).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Antal stolpar, linsp (st):")));
    EXPECT_TRUE(text.contains(QStringLiteral("FÖRUTSÄTTNINGAR FÖR UTOMHUSKALKYL")));
    EXPECT_TRUE(text.contains(QStringLiteral("LS Linspänn")));
    // The cost summary was not among the chosen sections, so its heading must be gone.
    EXPECT_FALSE(text.contains(QStringLiteral("SAMMANSTÄLLNING")));
}

TEST_F(ReportPdf, WrongArgumentsAreUsageErrors) {
    const QString out = dir_.filePath(QStringLiteral("ut.pdf"));
    // The output file has to be given; there is no default name.
    EXPECT_EQ(run({QStringLiteral("pdf"), project_}), report::kExitUsage);
    EXPECT_EQ(run({QStringLiteral("pdf"), project_, QStringLiteral("-o"), out,
                   QStringLiteral("--sections"), QStringLiteral("summary,diagram")}),
              report::kExitUsage);
    // The message must name the section that was not understood. This has to stand before the next
    // run(), which empties err_.
    EXPECT_NE(err_.str().find("diagram"), std::string::npos);
    // Neither of the two refused runs may have created the output file.
    EXPECT_FALSE(QFile::exists(out));
    // The arguments are right this time, so the missing project gives the code for an unreadable
    // file and not the one for wrong usage.
    EXPECT_EQ(run({QStringLiteral("pdf"), dir_.filePath(QStringLiteral("saknas.LM1")),
                   QStringLiteral("-o"), out}),
              report::kExitUnreadable);
}

TEST_F(ReportPdf, AnOutputThatCannotBeWrittenIsAnErrorAndHarmsNoFile) {
    const QString out = dir_.filePath(QStringLiteral("ut.pdf"));
    // A normal run first, to have a complete PDF whose bytes can be compared afterwards.
    ASSERT_EQ(run({QStringLiteral("pdf"), project_, QStringLiteral("-o"), out}), 0);
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    // Closed because a QFile that is already open cannot be opened again; the second open() below
    // also starts reading from the beginning.
    old.close();
    // A regular file in place of the output's folder: no file can be made there, whoever
    // runs the test, and the file in the way stays as it was.
    const QString blocked = out + QStringLiteral("/ny.pdf");
    // Project and arguments are good and only the writing fails, which has an exit code of its
    // own.
    EXPECT_EQ(run({QStringLiteral("pdf"), project_, QStringLiteral("-o"), blocked}),
              report::kExitFailed);
    EXPECT_NE(err_.str().find("cannot write"), std::string::npos) << err_.str();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even a PDF of the same length with other content would be
    // noticed.
    EXPECT_EQ(old.readAll(), before);
}

} // namespace
} // namespace lumora
