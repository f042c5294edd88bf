// SPDX-License-Identifier: GPL-3.0-or-later
// The print command through the real printing system: a comparative project printed to the
// cups-pdf queue that ./test sets up, checked in the PDF that cups-pdf writes.
#include "PdfCheck.h"
#include "ReportFixtures.h"
#include "TestDocument.h"
#include "WidgetTestSupport.h"
#include "core/SessionState.h"
#include "platform/testing/Doubles.h"
#include "printdialogs/PrintCommands.h"
#include "results/LifeCycleWindow.h"

#include <QDateTime>
#include <QDir>
#include <QPrinterInfo>
#include <QSettings>
#include <QTest>

namespace lumora::print {

class CupsPrintTest : public QObject {
    Q_OBJECT
private slots:
    void printsAllSectionsThroughTheQueue() {
        const QString queue =
            qEnvironmentVariable("LUMORA_TEST_QUEUE", QStringLiteral("lumora-test"));
        if (QPrinterInfo::printerInfo(queue).isNull()) {
            if (qEnvironmentVariableIsSet("LUMORA_REQUIRE_CUPS"))
                QFAIL("the cups-pdf queue is missing (scripts/cups-test-queue.sh sets it up)");
            QSKIP("no cups-pdf queue here; ./test sets one up with scripts/cups-test-queue.sh");
        }
        lumora::testing::GlobalsGuard globals;
        platform::testing::ScopedTestServices services;
        testDocument().record() = testfix::comparativeProject();
        testDocument().state().Outdoor = false;
        SettingsRecord& s = settingsRecord();
        s.setPrintSummary(true);
        s.setPrintTables(true);
        s.setPrintInputs(true);
        s.setPrintChart(true);
        // The client's overview as on a first run: checked.
        LifeCycleWindow::optionsFile()->remove(QLatin1String(PrintCommands::kOverviewKey));
        services.dialogs.answer(QDialog::Accepted);

        const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
        const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
        PrintCommands commands;
        commands.setChoice({queue, QPageSize::A4});
        QWidget parent;
        platform::runCommand([&] { commands.print(&parent, testDocument()); });
        QVERIFY2(services.messages.texts.isEmpty(),
                 qPrintable(services.messages.texts.join(u'\n')));

        // cups-pdf writes its file a few seconds after the job.
        QString written;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QFileInfo& f : out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
                    if (f.lastModified() >= start && f.size() > 0) {
                        written = f.absoluteFilePath();
                        return true;
                    }
                return false;
            }(),
            60000);
        // Five systems in three alternatives: overview, summary, two pages of tables, inputs,
        // chart. The file may still be growing: it is read until it is whole.
        QTRY_COMPARE_WITH_TIMEOUT(testing::pdfInfo(written, QStringLiteral("Pages")),
                                  QStringLiteral("6"), 30000);
        // cups-pdf keeps the job's title in PostScript string brackets.
        const QString title = testing::pdfInfo(written, QStringLiteral("Title"));
        QVERIFY2(title == QStringLiteral("Lumora - Skola") ||
                     title == QStringLiteral("(Lumora - Skola)"),
                 qPrintable(title));
        QFile::remove(written);
    }
};

} // namespace lumora::print

QTEST_MAIN(lumora::print::CupsPrintTest)
#include "CupsPrintTest.moc"
