// SPDX-License-Identifier: GPL-3.0-or-later
// The printed pages as a client reads them: a PDF written with the real fonts, read back by
// pdftotext, gives each figure as a number of its own beside its whole label.
#include "CoreTestUtil.h"
#include "GuiTestEnvironment.h"
#include "PdfCheck.h"
#include "ReportFixtures.h"
#include "core/ProjectRecord.h"
#include "model/OutdoorRecord.h"
#include "print/PagedPrintDevice.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumora::print {
namespace {

using testing::pdfText;

// The pages need fonts, which need a GUI application.
const auto* const kGui = ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

// Three alternatives (systems 1 and 2, 3, 4 and 5) whose installation and capital costs are 0,
// seven and eight digits, and outdoor costs of eight digits beside 0.
ProjectRecord wideComparative() {
    ProjectRecord rec = testfix::comparativeProject();
    const double install[] = {0, 17460000, 1940000};
    const double capital[] = {0, 1940000, 17460000};
    for (int k = 1; k <= 3; ++k) {
        rec.alt(k).setInstallCost(install[k - 1]);
        rec.alt(k).setCapitalCost(capital[k - 1]);
    }
    const double lumPrice[] = {0, 17460000, 0, 1940000, 17460000};
    for (int i = 1; i <= 5; ++i) {
        rec.syst(i).setLumPrice(lumPrice[i - 1]);
        rec.syst(i).setInstallCost(lumPrice[i - 1]);
    }
    return rec;
}

// The text of each page, split where pdftotext puts its form feeds.
QStringList pagesOf(const QByteArray& pdf, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    return pdfText(path).split(u'\f');
}

// The words after `label` on its line of `page`; empty when the label is not there whole.
QStringList wordsAfter(const QString& page, const QString& label) {
    for (const QString& line : page.split(u'\n')) {
        const qsizetype at = line.indexOf(label);
        if (at >= 0)
            return line.mid(at + label.size()).split(u' ', Qt::SkipEmptyParts);
    }
    return {QStringLiteral("<no line with the whole label>")};
}

struct FigureRow {
    int page;
    const char* label;
    QStringList figures;
};

TEST(PrintedPdf, FiguresReadAsThemselvesBesideWholeLabels) {
    const ProjectRecord rec = wideComparative();
    std::array<OutdoorRecord, 6> outdoor{};
    outdoor[1].FoundationSetCost = outdoor[3].CableLayPerM = 17460000;
    outdoor[2].FoundationSetCost = outdoor[4].CableLayPerM = 1940000;
    PrintSource source{rec, true, QStringLiteral("/hem/per/Skola.LM1"), {}, {}};
    for (size_t n = 0; n < 6; ++n)
        source.outdoorRecords[n] = &outdoor[n];
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList pages = pagesOf(renderPdf(PrintScope{}, source, QStringLiteral("Skola")),
                                      dir.filePath(QStringLiteral("ut.pdf")));
    // Summary, result tables and their breakdown, input page, outdoor page, chart.
    ASSERT_GE(pages.size(), 6) << pages.join(u'\f').toStdString();

    const QStringList install{"0", "17460000", "1940000"};
    const QStringList capital{"0", "1940000", "17460000"};
    const QStringList perSystem{"0", "17460000", "0", "1940000", "17460000"};
    for (const FigureRow& row : {
             FigureRow{0, "Installation (kr):", install},
             FigureRow{0, "Kapital (kr):", capital},
             FigureRow{1, "Installationskostnad (kr):", install},
             FigureRow{1, "Kostnad kapital (kr):", capital},
             FigureRow{1, "Pay off antal år (rel alt 1)", {"----", "2.3"}},
             FigureRow{3, "Materialkostand / mast (kr):", perSystem},
             FigureRow{3, "Installationskostnad (kr):", perSystem},
             FigureRow{4, "Sättning av fundament (kr):", {"0", "17460000", "1940000", "0", "0"}},
             FigureRow{4, "Kabelförläggning per m (kr):", {"0", "0", "0", "17460000", "1940000"}},
         }) {
        EXPECT_EQ(wordsAfter(pages[row.page], QString::fromUtf8(row.label)), row.figures)
            << "page " << row.page + 1 << ", " << row.label << ":\n"
            << pages[row.page].toStdString();
    }
    // The breakdown's system columns: one figure each, the eight digits apart from the 0.
    EXPECT_EQ(wordsAfter(pages[2], QStringLiteral("Installation (kr):")), perSystem)
        << pages[2].toStdString();
    // Each alternative is explained by its own name, not by the system of its number.
    const QString chart = pages[5].simplified();
    for (const char* line : {"1 Alt 1 A", "2 Alt 2 B", "3 Alt 3 C"})
        EXPECT_TRUE(chart.contains(QString::fromUtf8(line))) << line << '\n' << chart.toStdString();
}

} // namespace
} // namespace lumora::print
