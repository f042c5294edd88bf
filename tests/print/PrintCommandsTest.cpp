// The print commands with their dialogs, driven by keys: the scope flags after OK, Cancel and
// a failed job, the printer set-up dialog, and F5 of the result table, printing to PDF files.
#include "print/PrintCommands.h"
#include "PdfCheck.h"
#include "ReportFixtures.h"
#include "WidgetTestSupport.h"
#include "core/SessionState.h"
#include "platform/testing/Doubles.h"
#include "print/PrintScopeDialog.h"
#include "print/PrinterSetupDialog.h"
#include "results/ResultTableWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace lumora::print {

using lumora::testing::child;
using lumora::testing::GlobalsGuard;
using platform::testing::ScopedTestServices;
using print::testing::pdfInfo;
using print::testing::pdfText;

namespace {
// Writes the shared settings record that storedScope() reads back, so the tests calling it declare
// a GlobalsGuard first.
void setScopeFlags(bool on) {
    settingsRecord().setPrintSummary(on);
    settingsRecord().setPrintTables(on);
    settingsRecord().setPrintInputs(on);
    settingsRecord().setPrintChart(on);
}
// Fills PrintScope by position, so the order here must stay summary, tables, inputs, chart. The
// scopes compared with it below name the same four values.
PrintScope storedScope() {
    const SettingsRecord& s = settingsRecord();
    return {s.PrintSummary(), s.PrintTables(), s.PrintInputs(), s.PrintChart()};
}
// Shows the dialog, clears "Resultat i tabellform" with Tab and Space, then closes it with
// the key of `closeKey` (Enter: OK, Escape: Cancel).
int clearTablesAndClose(QDialog& d, Qt::Key closeKey) {
    d.show();
    d.activateWindow();
    // The keys go to QApplication::focusWidget(), which is null while no window of the program is
    // active, so the wait comes first. The -1 differs from both Accepted (1) and Rejected (0).
    if (!QTest::qWaitForWindowActive(&d))
        return -1;
    // One Tab from the summary box is expected to land on the tables box. Space toggles it, so it
    // ends cleared because the caller has switched the stored flags on beforehand.
    child<QCheckBox>(&d, QStringLiteral("summaryBox"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // finished is emitted while keyClick() is still running, so result is set before it is
    // returned. The connection must be made before the closing key; a key that closes nothing
    // leaves Rejected.
    int result = QDialog::Rejected;
    QObject::connect(&d, &QDialog::finished, &d, [&](int r) { result = r; });
    QTest::keyClick(QApplication::focusWidget(), closeKey);
    d.hide();
    return result;
}
} // namespace

class PrintCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and, in a data-driven test, before each row,
    // so a project changed by one does not reach the next.
    void init() { projectRecord() = testfix::normalProject(); }

    void scopeDialogLooksAsSpecified() {
        PrintScopeDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Omfattning på utskrift"));
        const auto text = [&d](const char* name) {
            return child<QAbstractButton>(&d, QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("summaryBox"), QStringLiteral("Sammanfattning av resultat"));
        QCOMPARE(text("tablesBox"), QStringLiteral("Resultat i tabellform"));
        QCOMPARE(text("inputsBox"), QStringLiteral("Indata i tabellform"));
        QCOMPARE(text("chartBox"), QStringLiteral("Resultat som stapeldiagram"));
        QCOMPARE(text("okButton"), QStringLiteral("&Ok"));
        QCOMPARE(text("cancelButton"), QStringLiteral("&Avbryt"));
        QCOMPARE(text("helpButton"), QStringLiteral("&Hjälp"));
        ScopedTestServices services;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_F1);
        QTest::mouseClick(child<QPushButton>(&d, QStringLiteral("helpButton")), Qt::LeftButton);
        // The test services record the help requests: F1 and the button each ask for context 500,
        // so the list must hold it twice.
        QCOMPARE(services.help.contexts, (std::vector<int>{500, 500}));
    }

    // OK prints the chosen sections and keeps the choice; Cancel prints nothing but keeps the
    // choice too; a failed job reaches the error report and keeps the old flags.
    void scopeFlags_data() {
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("flagsCopied");
        QTest::addColumn<int>("pages"); // of the written file; 0: none written
        // With the tables box cleared, the summary, the inputs and the chart are left at one page
        // each: 3.
        QTest::newRow("ok") << int(Qt::Key_Return) << true << true << 3;
        QTest::newRow("cancel") << int(Qt::Key_Escape) << true << true << 0;
        QTest::newRow("failedJob") << int(Qt::Key_Return) << false << false << 0;
    }
    void scopeFlags() {
        QFETCH(int, closeKey);
        QFETCH(bool, writable);
        QFETCH(bool, flagsCopied);
        QFETCH(int, pages);
        GlobalsGuard globals;
        ScopedTestServices services;
        setScopeFlags(true);
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("fil")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Below a regular file no file can be made, whoever runs the test.
        const QString path =
            dir.filePath(writable ? QStringLiteral("ut.pdf") : QStringLiteral("fil/ut.pdf"));
        // The answers are queued before print() runs, since the dialogs ask for them inside that
        // call.
        services.files.saveAnswers.push_back(path);
        services.dialogs.scripts.push_back(
            [closeKey](QDialog& d) { return clearTablesAndClose(d, Qt::Key(closeKey)); });

        QWidget parent;
        PrintCommands commands;
        // An empty printer name stands for the PDF file, as the set-up dialog test shows, so the
        // job asks for a path instead of looking for a printer.
        commands.setChoice({QString(), QPageSize::A4});
        platform::runCommand([&] { commands.print(&parent); });

        QCOMPARE(services.dialogs.shown, QStringList{QStringLiteral("PrnDlg")});
        const PrintScope chosen{true, false, true, true};
        // Two checks, since the flags may end in one of two states: the new choice or the old
        // all-on set. In the failedJob row the first comparison must give false and the second
        // true, so a half-copied set fails as well.
        QCOMPARE(storedScope() == chosen, flagsCopied);
        QCOMPARE(storedScope() == (PrintScope{true, true, true, true}), !flagsCopied);
        QCOMPARE(services.messages.texts.isEmpty(), writable);
        if (pages) {
            QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QString::number(pages));
            QCOMPARE(pdfInfo(path, QStringLiteral("Title")),
                     QStringLiteral("Lumora - Kontorshus Norr"));
        } else {
            QVERIFY(!QFile::exists(path));
        }
    }

    void aPrinterThatIsGoneIsReportedAndNothingElseChanges() {
        GlobalsGuard globals;
        ScopedTestServices services;
        setScopeFlags(false);
        services.dialogs.answer(QDialog::Accepted);
        PrintCommands commands;
        commands.setChoice({QStringLiteral("lumora-ingen-sadan-skrivare"), QPageSize::A4});
        QWidget parent;
        platform::runCommand([&] { commands.print(&parent); });
        QCOMPARE(
            services.messages.texts,
            QStringList{QStringLiteral("Skrivaren \"lumora-ingen-sadan-skrivare\" finns inte.")});
        QVERIFY(storedScope() == (PrintScope{false, false, false, false}));
    }

    void cancellingTheFileNameIsNotAFailure() {
        GlobalsGuard globals;
        ScopedTestServices services;
        setScopeFlags(true);
        services.dialogs.answer(QDialog::Accepted); // no file name answered: cancelled
        PrintCommands commands;
        commands.setChoice({QString(), QPageSize::A4});
        QWidget parent;
        platform::runCommand([&] { commands.print(&parent); });
        QVERIFY(services.messages.texts.isEmpty());
        // Proves that the file name was asked for; without it, the empty message list would also
        // fit a job that stopped before the file dialog.
        QCOMPARE(services.files.lastSave.filter, QStringLiteral("PDF-fil (*.pdf)"));
    }

    void printerSetupChoosesInSwedish() {
        ScopedTestServices services;
        PrintCommands commands;
        commands.setChoice({QString(), QPageSize::A4});
        // OK after choosing the next paper size with the arrow key.
        services.dialogs.scripts.push_back([](QDialog& d) {
            // The texts are compared by hand, because QVERIFY and QCOMPARE return without a value
            // and cannot stand in a lambda that returns int. On a mismatch the Down key is not
            // sent, the paper stays A4 and the A3 check below fails.
            auto* printers = child<QComboBox>(&d, QStringLiteral("printerCombo"));
            auto* papers = child<QComboBox>(&d, QStringLiteral("paperCombo"));
            if (d.windowTitle() != QStringLiteral("Välj skrivare") ||
                child<QPushButton>(&d, QStringLiteral("okButton"))->text() !=
                    QStringLiteral("OK") ||
                child<QPushButton>(&d, QStringLiteral("cancelButton"))->text() !=
                    QStringLiteral("Avbryt") ||
                printers->itemText(printers->count() - 1) != QStringLiteral("PDF-fil") ||
                printers->currentText() != QStringLiteral("PDF-fil"))
                return -1;
            d.show();
            if (!QTest::qWaitForWindowActive(&d))
                return -1;
            papers->setFocus();
            QTest::keyClick(papers, Qt::Key_Down);
            d.hide();
            return int(QDialog::Accepted);
        });
        commands.choosePrinter(nullptr);
        QCOMPARE(services.dialogs.shown, QStringList{QStringLiteral("PrinterSetupDialog")});
        QCOMPARE(commands.choice(), (PrinterChoice{QString(), QPageSize::A3}));

        // Cancel keeps the choice whatever was changed.
        services.dialogs.scripts.push_back([](QDialog& d) {
            child<QComboBox>(&d, QStringLiteral("paperCombo"))->setCurrentIndex(0);
            return int(QDialog::Rejected);
        });
        commands.choosePrinter(nullptr);
        // A3 is what the first half left behind, so this comparison depends on that half having
        // run; the A4 set at the start is gone.
        QCOMPARE(commands.choice(), (PrinterChoice{QString(), QPageSize::A3}));
    }

    void f5PrintsTheTableAsOneTitledJob() {
        GlobalsGuard globals;
        ScopedTestServices services;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tabell.pdf"));
        services.files.saveAnswers.push_back(path);
        // The shared instance gets the choice here, not a local PrintCommands: F5 reaches the
        // commands through the handler that installTextPrinting() registers.
        PrintCommands::instance().setChoice({QString(), QPageSize::A4});
        PrintCommands::installTextPrinting();
        ResultTableWindow form;
        // The form lives on the stack, so Qt must not delete it when it is closed.
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.textView, Qt::Key_F5);
        // The handler outlives the form and is cleared before the checks, because a failing
        // QVERIFY returns at once and would skip a reset placed after it.
        ResultTableWindow::setPrintTextHandler({});
        QVERIFY(services.messages.texts.isEmpty());
        QVERIFY(services.dialogs.shown.isEmpty());
        QCOMPARE(pdfInfo(path, QStringLiteral("Title")), QStringLiteral("Utskrift från Lumora"));
        QVERIFY2(pdfText(path).contains(QStringLiteral("Kostnad ljuskällor")),
                 qPrintable(pdfText(path)));
    }

    void previewShowsThePagesAfterTheScopeDialog() {
        GlobalsGuard globals;
        ScopedTestServices services;
        setScopeFlags(true);
        // The answers are used in the order the dialogs open: this one goes to the scope dialog,
        // the script below to the preview.
        services.dialogs.answer(QDialog::Accepted);
        int previewPages = -1;
        services.dialogs.scripts.push_back([&](QDialog& d) {
            d.show(); // the preview lays its pages out when shown
            QTest::qWait(50);
            if (auto* view = d.findChild<QPrintPreviewWidget*>())
                previewPages = view->pageCount();
            d.hide();
            return int(QDialog::Rejected);
        });
        PrintCommands commands;
        commands.setChoice({QString(), QPageSize::A4});
        QWidget parent;
        platform::runCommand([&] { commands.preview(&parent); });
        QCOMPARE(services.dialogs.shown,
                 (QStringList{QStringLiteral("PrnDlg"), QStringLiteral("PrintPreviewDialog")}));
        QVERIFY(services.messages.texts.isEmpty());
        // The four flags are on, at one page for each section: one page more than the 3 of the ok
        // row in scopeFlags().
        QCOMPARE(previewPages, 4);
        QVERIFY(services.files.saveAnswers.empty());
    }
};

} // namespace lumora::print

// Makes a QApplication and runs the private slots. The moc file is included below because the
// Q_OBJECT class is defined in this .cpp, not in a header.
QTEST_MAIN(lumora::print::PrintCommandsTest)
#include "PrintCommandsTest.moc"
