// SPDX-License-Identifier: GPL-3.0-or-later
// The print commands with their dialogs, driven by keys: the scope flags after OK, Cancel and
// a failed job, the printer set-up dialog, and F5 of the result table, printing to PDF files.
#include "printdialogs/PrintCommands.h"
#include "PdfCheck.h"
#include "ReportFixtures.h"
#include "TestDocument.h"
#include "WidgetTestSupport.h"
#include "core/SessionState.h"
#include "platform/QuestionDialog.h"
#include "platform/testing/Doubles.h"
#include "printdialogs/PrintScopeDialog.h"
#include "printdialogs/PrinterSetupDialog.h"
#include "printdialogs/QtPrintDevice.h"
#include "results/LifeCycleWindow.h"
#include "results/ResultTableWindow.h"
#include "results/SensitivityPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <climits>

namespace lumora::print {

using lumora::testing::child;
using lumora::testing::GlobalsGuard;
using platform::testing::ScopedTestServices;
using print::testing::pdfInfo;
using print::testing::pdfText;

namespace {

// A printer whose engines only record what the job asks of them; newPage fails after
// `pages` pages, as a printer that stops taking the job midway.
class RecordingPrinter : public QPrinter {
public:
    // Both engines get a reference to the same log, so calls to the print engine and to the paint
    // engine stand in it in the order they were made. QPrinter does not take over engines given to
    // setEngines; they are plain members of this class and go with it.
    explicit RecordingPrinter(int pages) : print_(log, pages), paint_(log) {
        setEngines(&print_, &paint_);
    }
    // Must stay declared above print_ and paint_: members are built in the order of declaration
    // and destroyed in reverse, so the log exists before the engines take their references and
    // outlives them.
    QStringList log;

private:
    class PrintEngine : public QPrintEngine {
    public:
        PrintEngine(QStringList& log, int pages) : log_(log), pagesLeft_(pages) {}
        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
            // The page layout is remembered because the job reads it back through property();
            // other settings are dropped and come back as an invalid QVariant.
            if (key == PPK_QPageLayout)
                layout_ = value.value<QPageLayout>();
        }
        QVariant property(PrintEnginePropertyKey key) const override {
            switch (key) {
            case PPK_QPageLayout:
                return QVariant::fromValue(layout_);
            case PPK_Resolution:
                // Has to agree with metric(), which gives its pixel sizes and its resolutions for
                // 600 dpi. Change one and the other must follow.
                return 600;
            default:
                return {};
            }
        }
        bool newPage() override {
            log_ << QStringLiteral("newPage");
            // Counts the page being started as well. With pages = 2 the first call leaves 1 and
            // succeeds, the second leaves 0 and fails. The first page comes with begin() and needs
            // no call, so the job gets two pages and is refused the third.
            return --pagesLeft_ > 0;
        }
        bool abort() override {
            log_ << QStringLiteral("abort");
            // This state outlasts the painter: PaintEngine::end() resets an active printer and no
            // other, so a test can still see the abort after the job is over.
            state_ = QPrinter::Aborted;
            return true;
        }
        // The pixel and millimetre sizes describe one page and must be changed together: 200 /
        // 25.4 * 600 gives 4724 and 287 / 25.4 * 600 gives 6780.
        int metric(QPaintDevice::PaintDeviceMetric m) const override {
            switch (m) {
            case QPaintDevice::PdmWidth:
                return 4724; // 200 mm at 600 dpi
            case QPaintDevice::PdmHeight:
                return 6780; // 287 mm
            case QPaintDevice::PdmWidthMM:
                return 200;
            case QPaintDevice::PdmHeightMM:
                return 287;
            case QPaintDevice::PdmDepth:
                return 32;
            case QPaintDevice::PdmNumColors:
                return INT_MAX;
            case QPaintDevice::PdmDevicePixelRatio:
                return 1;
            case QPaintDevice::PdmDevicePixelRatioScaled:
                // The same ratio of 1 as above, but in Qt's fixed-point form, multiplied by its
                // scale. A plain 1 here would be read as a tiny fraction.
                return int(QPaintDevice::devicePixelRatioFScale());
            default:
                return 600; // resolutions
            }
        }
        QPrinter::PrinterState printerState() const override { return state_; }
        // Lets the paint engine report the start and end of painting; QPrinter::printerState()
        // then answers from state_.
        void setState(QPrinter::PrinterState s) { state_ = s; }

    private:
        QStringList& log_;
        int pagesLeft_;
        // A valid layout from the start, for a caller that asks before it has set one.
        QPageLayout layout_{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
        QPrinter::PrinterState state_ = QPrinter::Idle;
    };
    // Swallows the drawing and logs begin and end. Claiming all features keeps QPainter from
    // emulating missing ones, and the empty overrides take whatever it sends.
    class PaintEngine : public QPaintEngine {
    public:
        explicit PaintEngine(QStringList& log) : QPaintEngine(AllFeatures), log_(log) {}
        bool begin(QPaintDevice* device) override {
            log_ << QStringLiteral("begin");
            // The cast holds because this engine is handed out by RecordingPrinter alone, through
            // setEngines, so the device a painter begins on is that printer. As a nested class it
            // may reach the private print_.
            auto* printer = static_cast<RecordingPrinter*>(device);
            printer->print_.setState(QPrinter::Active);
            printer_ = printer;
            return true;
        }
        bool end() override {
            log_ << QStringLiteral("end");
            // An aborted job must stay aborted here. Going back to Idle without the test would
            // hide the abort from printerState(), which aJobThatFailsMidwayIsAbortedNotEnded
            // reads.
            if (printer_->print_.printerState() == QPrinter::Active)
                printer_->print_.setState(QPrinter::Idle);
            return true;
        }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}
        void drawLines(const QLineF*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {}
        Type type() const override { return User; }

    private:
        QStringList& log_;
        RecordingPrinter* printer_ = nullptr;
    };
    PrintEngine print_;
    PaintEngine paint_;
};

// Writes the four flags kept in the settings record. The overview's choice is not among them; it
// lives in the options file and is reset in init(). The flags are global, so the tests that call
// this hold a GlobalsGuard first.
void setScopeFlags(bool on) {
    settingsRecord().setPrintSummary(on);
    settingsRecord().setPrintTables(on);
    settingsRecord().setPrintInputs(on);
    settingsRecord().setPrintChart(on);
}
PrintScope storedScope() {
    const SettingsRecord& s = settingsRecord();
    // PrintScope has a fifth member, which keeps its default here just as in the four-value scopes
    // the tests compare with. These comparisons therefore say nothing about the overview.
    return {s.PrintSummary(), s.PrintTables(), s.PrintInputs(), s.PrintChart()};
}
// Shows the dialog, clears "Resultat i tabellform" with Tab and Space, then closes it with
// the key of `closeKey` (Enter: OK, Escape: Cancel).
int clearTablesAndClose(QDialog& d, Qt::Key closeKey) {
    d.show();
    d.activateWindow();
    // Key presses go to the focus widget, and there is none to send them to while the window is
    // inactive. The -1 is neither Accepted nor Rejected, so a window that did not come up is not
    // mistaken for an answer.
    if (!QTest::qWaitForWindowActive(&d))
        return -1;
    // A fixed starting point, so that one Tab has to land on the tables box. This also pins the
    // tab order: another box between the two would be cleared instead, and the scope compared by
    // the caller would differ.
    child<QCheckBox>(&d, QStringLiteral("summaryBox"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Stays Rejected if the key does not close the dialog, so an Enter that fails to reach OK
    // counts as Cancel and not as a print. The real code comes from the finished signal.
    int result = QDialog::Rejected;
    QObject::connect(&d, &QDialog::finished, &d, [&](int r) { result = r; });
    QTest::keyClick(QApplication::focusWidget(), closeKey);
    d.hide();
    return result;
}
} // namespace

// The tests of print and preview follow one path. Answers for the dialogs and the file name are
// queued in the services first, because the command opens its dialogs while it runs; then the
// command runs inside platform::runCommand, from which a failure reaches services.messages; last
// come the checks on the dialogs shown, the messages and the PDF. The queued answers are used in
// the order in which the dialogs open.
class PrintCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so no test sees
    // the project or the overview choice another one left. Without the removal, the cleared box
    // from overviewChoiceIsKeptInTheOptionsFile would take a page away from the later page counts.
    void init() {
        testDocument().record() = testfix::normalProject();
        // The overview's box as on a first run: checked.
        LifeCycleWindow::optionsFile()->remove(QLatin1String(PrintCommands::kOverviewKey));
    }

    void scopeDialogLooksAsSpecified() {
        PrintScopeDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Omfattning på utskrift"));
        const auto text = [&d](const char* name) {
            // QAbstractButton is the common base of the check boxes and the push buttons, so one
            // lookup by object name serves both kinds.
            return child<QAbstractButton>(&d, QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("overviewBox"), QStringLiteral("Sammanfattning för beställare"));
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
        // F1 and the help button must each ask once, and for the same context; a missing or
        // doubled request changes the length of the list.
        QCOMPARE(services.help.contexts, (std::vector<int>{500, 500}));
    }

    // Every scope the dialog is filled with, confirmed by Enter unchanged, is the scope it gives.
    void scopeConfirmedUnchangedIsTheScopeGiven() {
        // One dialog serves all the rounds on purpose: setScope must also clear boxes the round
        // before left checked, which a new dialog each time would not show.
        PrintScopeDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // Five flags give 32 scopes, one bit for each flag. For example bits = 5 is binary 00101
        // and sets the first and the third.
        for (int bits = 0; bits < 32; ++bits) {
            const PrintScope given{bool(bits & 1), bool(bits & 2), bool(bits & 4), bool(bits & 8),
                                   bool(bits & 16)};
            d.setScope(given);
            // Accepting the dialog hides it, so it has to be shown and made active again before
            // the next key press.
            d.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // Enter on a check box goes on to the dialog's default button. With the focus on a
            // push button such as Cancel it could press that one instead.
            child<QCheckBox>(&d, QStringLiteral("chartBox"))->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QVERIFY(d.scope() == given);
        }
    }

    void targetNamesThePrinterOrThePdfFile() {
        // A printer name chooses the first text and an empty one the second, where the job's title
        // plus .pdf becomes the proposed file name. The paper size appears in neither.
        QCOMPARE(printTargetText({QStringLiteral("kontor-3"), QPageSize::A4}, "Lumora - Skola"),
                 QStringLiteral("Skrivs ut på skrivaren kontor-3"));
        QCOMPARE(printTargetText({QString(), QPageSize::A3}, "Lumora - Skola"),
                 QStringLiteral("Skrivs till PDF-filen Lumora - Skola.pdf (namn och mapp väljs "
                                "efter Ok)"));
    }

    // The scope dialog says where the job goes; "Skrivare..." (Alt+S) chooses another as
    // Arkiv > Välj skrivare does, and the job, printed or from the preview, goes there.
    void scopeDialogChoosesAnotherPrinter_data() {
        QTest::addColumn<bool>("preview");
        QTest::newRow("print") << false;
        QTest::newRow("preview") << true;
    }
    void scopeDialogChoosesAnotherPrinter() {
        QFETCH(bool, preview);
        GlobalsGuard globals;
        ScopedTestServices services;
        setScopeFlags(true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ut.pdf"));
        services.files.saveAnswers.push_back(path);
        QStringList shownTargets;
        // This script is still running when Alt+S opens the set-up dialog, which takes the next
        // script in the queue. The scripts are therefore queued in the order the dialogs open, not
        // the order they close.
        services.dialogs.scripts.push_back([&](QDialog& d) {
            d.show();
            d.activateWindow();
            if (!QTest::qWaitForWindowActive(&d))
                return -1;
            auto* target = child<QLabel>(&d, QStringLiteral("targetLabel"));
            shownTargets << target->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            // The accelerator clicks the button with a delay, so the new text is waited for. If it
            // does not change in time, -1 ends the dialog without an OK.
            if (!QTest::qWaitFor([&] { return target->text() != shownTargets.first(); }, 5000))
                return -1;
            // Three entries in the end: the target before the change, the target after it, and
            // what the button tells a screen reader, which must have followed the change too.
            shownTargets
                << target->text()
                << child<QPushButton>(&d, QStringLiteral("printerButton"))->accessibleDescription();
            d.hide();
            return int(QDialog::Accepted);
        });
        // Välj skrivare: PDF-fil, the last entry.
        services.dialogs.scripts.push_back([](QDialog& d) {
            auto* printers = child<QComboBox>(&d, QStringLiteral("printerCombo"));
            // Taken from the end because the number of printers listed before it depends on the
            // machine.
            printers->setCurrentIndex(printers->count() - 1);
            return int(QDialog::Accepted);
        });
        if (preview)
            services.dialogs.scripts.push_back([](QDialog& d) {
                child<QPushButton>(&d, QStringLiteral("printButton"))->click();
                return int(QDialog::Accepted);
            });
        PrintCommands commands;
        // No such printer exists, so a job still sent to the old choice would end in the message
        // that aPrinterThatIsGoneIsReportedAndNothingElseChanges expects. An empty message list
        // shows that the new choice was used.
        commands.setChoice({QStringLiteral("lumora-ingen-sadan-skrivare"), QPageSize::A4});
        QWidget parent;
        platform::runCommand([&] {
            preview ? commands.preview(&parent, testDocument())
                    : commands.print(&parent, testDocument());
        });
        QStringList shown = {QStringLiteral("PrnDlg"), QStringLiteral("PrinterSetupDialog")};
        if (preview)
            shown << QStringLiteral("PrintPreviewDialog");
        QCOMPARE(services.dialogs.shown, shown);
        const QString pdf = QStringLiteral("Skrivs till PDF-filen Lumora - Kontorshus Norr.pdf "
                                           "(namn och mapp väljs efter Ok)");
        QCOMPARE(shownTargets,
                 (QStringList{QStringLiteral("Skrivs ut på skrivaren lumora-ingen-sadan-skrivare"),
                              pdf, pdf}));
        // The printer chosen from within the scope dialog also stays as the choice of this
        // PrintCommands after the job.
        QCOMPARE(commands.choice().printer, QString());
        QVERIFY2(services.messages.texts.isEmpty(),
                 qPrintable(services.messages.texts.join(u'\n')));
        QCOMPARE(services.files.lastSave.fileName, QStringLiteral("Lumora - Kontorshus Norr.pdf"));
        QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("5"));
    }

    // OK prints the chosen sections and keeps the choice; Cancel prints nothing but keeps the
    // choice too; a failed job reaches the error report and keeps the old flags.
    void scopeFlags_data() {
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("flagsCopied");
        QTest::addColumn<int>("pages"); // of the written file; 0: none written
        // With all boxes checked this project gives five pages; without the tables there remain
        // the overview, the summary, the inputs and the chart.
        QTest::newRow("ok") << int(Qt::Key_Return) << true << true << 4; // overview first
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
        // Made for all rows, but it matters for failedJob, whose path treats this file as a
        // folder.
        QFile blocker(dir.filePath(QStringLiteral("fil")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Below a regular file no file can be made, whoever runs the test.
        const QString path =
            dir.filePath(writable ? QStringLiteral("ut.pdf") : QStringLiteral("fil/ut.pdf"));
        services.files.saveAnswers.push_back(path);
        services.dialogs.scripts.push_back(
            [closeKey](QDialog& d) { return clearTablesAndClose(d, Qt::Key(closeKey)); });

        QWidget parent;
        PrintCommands commands;
        commands.setChoice({QString(), QPageSize::A4});
        platform::runCommand([&] { commands.print(&parent, testDocument()); });

        QCOMPARE(services.dialogs.shown, QStringList{QStringLiteral("PrnDlg")});
        const PrintScope chosen{true, false, true, true};
        QCOMPARE(storedScope() == chosen, flagsCopied);
        // Together with the line above this allows exactly two outcomes: the new scope whole or
        // the old one whole. For failedJob the first comparison is false and this one true; a
        // scope copied in part would fail here.
        QCOMPARE(storedScope() == (PrintScope{true, true, true, true}), !flagsCopied);
        // Cancel is not an error, so its row counts as writable and must stay silent like ok.
        QCOMPARE(services.messages.texts.isEmpty(), writable);
        if (pages) {
            QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QString::number(pages));
            QCOMPARE(pdfInfo(path, QStringLiteral("Title")),
                     QStringLiteral("Lumora - Kontorshus Norr"));
        } else {
            QVERIFY(!QFile::exists(path));
        }
    }

    // The overview's box is checked until the user clears it; the choice is kept in the
    // program's options file, not in the settings record, and holds in the next run.
    void overviewChoiceIsKeptInTheOptionsFile() {
        GlobalsGuard globals;
        ScopedTestServices services;
        setScopeFlags(true);
        // A copy taken after the flags are set, because OK writes those four back. They are
        // unchanged in this test, so the record must come out the same byte for byte.
        const SettingsRecord before = settingsRecord();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ut.pdf"));
        services.files.saveAnswers.push_back(path);
        bool firstChecked = false;
        services.dialogs.scripts.push_back([&firstChecked](QDialog& d) {
            d.show();
            d.activateWindow();
            if (!QTest::qWaitForWindowActive(&d))
                return -1;
            auto* box = child<QCheckBox>(&d, QStringLiteral("overviewBox"));
            firstChecked = box->isChecked();
            // The first box in the tab order, before "Sammanfattning av resultat".
            child<QCheckBox>(&d, QStringLiteral("summaryBox"))->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            // Checks the tab order and the key together: Backtab must have reached this very box,
            // and Space must have cleared it. Otherwise the script gives -1 and nothing is
            // confirmed.
            const bool cleared = QApplication::focusWidget() == box && !box->isChecked();
            d.hide();
            return cleared ? int(QDialog::Accepted) : -1;
        });
        PrintCommands commands;
        commands.setChoice({QString(), QPageSize::A4});
        QWidget parent;
        platform::runCommand([&] { commands.print(&parent, testDocument()); });
        QVERIFY(firstChecked);
        QVERIFY2(services.messages.texts.isEmpty(), qPrintable(services.messages.texts.join('|')));
        // One fewer than the five pages of the full scope; the next check shows that it is the
        // overview that is gone.
        QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("4"));
        QVERIFY(!pdfText(path).contains(QStringLiteral("SAMMANFATTNING")));
        QCOMPARE(LifeCycleWindow::optionsFile()
                     ->value(QLatin1String(PrintCommands::kOverviewKey))
                     .toBool(),
                 false);
        QVERIFY(settingsRecord().bytes() == before.bytes());

        // A new dialog (the next run) starts from the kept choice.
        bool nextChecked = true;
        services.dialogs.scripts.push_back([&nextChecked](QDialog& d) {
            nextChecked = child<QCheckBox>(&d, QStringLiteral("overviewBox"))->isChecked();
            return int(QDialog::Rejected);
        });
        // A second object, so the choice cannot have come from the memory of the first; it has to
        // be read from the options file.
        PrintCommands next;
        platform::runCommand([&] { next.print(&parent, testDocument()); });
        QVERIFY(!nextChecked);
    }

    void aPrinterThatIsGoneIsReportedAndNothingElseChanges() {
        GlobalsGuard globals;
        ScopedTestServices services;
        setScopeFlags(false);
        services.dialogs.answer(QDialog::Accepted);
        PrintCommands commands;
        commands.setChoice({QStringLiteral("lumora-ingen-sadan-skrivare"), QPageSize::A4});
        QWidget parent;
        platform::runCommand([&] { commands.print(&parent, testDocument()); });
        // Comparing with a list of one text also shows that the failure is reported once and not a
        // second time on its way out.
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
        platform::runCommand([&] { commands.print(&parent, testDocument()); });
        QVERIFY(services.messages.texts.isEmpty());
        // Shows that the job got as far as asking for a file name. Without this, a command that
        // gave up earlier would pass as well, since it too leaves no message.
        QCOMPARE(services.files.lastSave.filter, QStringLiteral("PDF-fil (*.pdf)"));
    }

    void printerSetupChoosesInSwedish() {
        ScopedTestServices services;
        PrintCommands commands;
        commands.setChoice({QString(), QPageSize::A4});
        // OK after choosing the next paper size with the arrow key.
        services.dialogs.scripts.push_back([](QDialog& d) {
            auto* printers = child<QComboBox>(&d, QStringLiteral("printerCombo"));
            auto* papers = child<QComboBox>(&d, QStringLiteral("paperCombo"));
            // The QCOMPARE macros return nothing and so cannot be used in a function that returns
            // an int. A wrong text gives -1 instead of OK, and the paper size compared below shows
            // it.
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
            // The list has A3 right after A4, so one step down from the current choice must give
            // A3.
            QTest::keyClick(papers, Qt::Key_Down);
            d.hide();
            return int(QDialog::Accepted);
        });
        commands.choosePrinter(nullptr);
        QCOMPARE(services.dialogs.shown, QStringList{QStringLiteral("PrinterSetupDialog")});
        QCOMPARE(commands.choice(), (PrinterChoice{QString(), QPageSize::A3}));

        // Cancel keeps the choice whatever was changed.
        services.dialogs.scripts.push_back([](QDialog& d) {
            // A3 comes after A4 in the list and so cannot be the first entry; this is a real
            // change, which Cancel has to throw away.
            child<QComboBox>(&d, QStringLiteral("paperCombo"))->setCurrentIndex(0);
            return int(QDialog::Rejected);
        });
        commands.choosePrinter(nullptr);
        QCOMPARE(commands.choice(), (PrinterChoice{QString(), QPageSize::A3}));
    }

    void f5PrintsTheTableAsOneTitledJob() {
        GlobalsGuard globals;
        ScopedTestServices services;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tabell.pdf"));
        services.files.saveAnswers.push_back(path);
        // The installed handler prints through the shared instance, so the choice is made there
        // and not on a local PrintCommands.
        PrintCommands::instance().setChoice({QString(), QPageSize::A4});
        PrintCommands::installTextPrinting();
        ResultTableWindow form(testDocument());
        // The window lives on the stack. If closing it also deleted it, it would be destroyed
        // twice.
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.textView, Qt::Key_F5);
        // The handler is static and outlives this window; an empty one takes it out again for the
        // tests that follow.
        ResultTableWindow::setPrintTextHandler({});
        QVERIFY(services.messages.texts.isEmpty());
        // F5 goes straight to the job with the current choice, with neither a scope nor a printer
        // dialog in between.
        QVERIFY(services.dialogs.shown.isEmpty());
        QCOMPARE(pdfInfo(path, QStringLiteral("Title")), QStringLiteral("Utskrift från Lumora"));
        QVERIFY2(pdfText(path).contains(QStringLiteral("Kostnad ljuskällor")),
                 qPrintable(pdfText(path)));
    }

    // A job the printer stops taking midway is aborted before the painter lets it go, so no
    // half document reaches the queue; a whole job is ended without an abort.
    void aJobThatFailsMidwayIsAbortedNotEnded() {
        GlobalsGuard globals;
        {
            RecordingPrinter printer(2);
            // Declared outside the macro, so the device is still alive when the checks below run.
            // They thus show that the abort comes with the failure itself and not from the
            // device's destructor.
            QtPrintDevice device(printer);
            QVERIFY_THROWS_EXCEPTION(
                PrintError, runPrintJob(device, PrintScope{}, currentSource(testDocument())));
            QCOMPARE(printer.printerState(), QPrinter::Aborted);
            // The device lets the painter go when the failure has passed it.
            QCOMPARE(printer.log.filter(QStringLiteral("abort")).size(), 1);
        }
        RecordingPrinter failing(2);
        try {
            // Here the device lives inside the try block and is destroyed before the handler is
            // entered, so the log is complete, with its end, when it is compared.
            QtPrintDevice device(failing);
            runPrintJob(device, PrintScope{}, currentSource(testDocument()));
        } catch (const PrintError&) {
        }
        // With two pages allowed, the first newPage succeeds and the second fails. The abort must
        // come before the end, because ending the painter first would complete the document.
        QCOMPARE(failing.log, (QStringList{"begin", "newPage", "newPage", "abort", "end"}));
        RecordingPrinter whole(10);
        {
            // The inner block destroys the device before the log is read, so that the end of
            // painting is already in it.
            QtPrintDevice device(whole);
            runPrintJob(device, PrintScope{}, currentSource(testDocument()));
        }
        QVERIFY(!whole.log.contains(QStringLiteral("abort")));
        QCOMPARE(whole.log.last(), QStringLiteral("end"));
    }

    // The preview's print button runs the program's own job on the chosen printer: our file
    // dialog for "PDF-fil", an atomic write, a failure in our error report.
    void previewPrintsThroughTheProgramsJob_data() {
        QTest::addColumn<bool>("writable");
        QTest::newRow("written") << true;
        QTest::newRow("failed") << false;
    }
    void previewPrintsThroughTheProgramsJob() {
        QFETCH(bool, writable);
        GlobalsGuard globals;
        ScopedTestServices services;
        setScopeFlags(true);
        QTemporaryDir dir;
        QFile old(dir.filePath(QStringLiteral("ut.pdf")));
        // Six bytes of old content. The written row has to replace them, and the failed row, whose
        // path lies below this file, has to leave them as they are.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("gammal") == 6);
        old.close();
        const QString path =
            dir.filePath(writable ? QStringLiteral("ut.pdf") : QStringLiteral("ut.pdf/x.pdf"));
        services.files.saveAnswers.push_back(path);
        services.dialogs.answer(QDialog::Accepted);
        int result = -1;
        bool stayedOpen = false;
        services.dialogs.scripts.push_back([&](QDialog& d) {
            d.show();
            d.activateWindow();
            if (!QTest::qWaitForWindowActive(&d))
                return -1;
            QObject::connect(&d, &QDialog::finished, &d, [&](int r) { result = r; });
            // The accelerator clicks the button a moment later.
            auto* print = child<QPushButton>(&d, QStringLiteral("printButton"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
            // The button is first waited for going down and then coming up again. Waiting only for
            // it to be up would succeed at once, before the delayed click had begun.
            if (!QTest::qWaitFor([&] { return print->isDown(); }, 1000) ||
                !QTest::qWaitFor([&] { return !print->isDown(); }, 5000))
                return -1;
            stayedOpen = d.isVisible();
            // After a failed job the preview must still be there, and Escape then ends it as
            // Rejected through the finished signal. After a good job it has closed itself and
            // result already holds Accepted.
            if (stayedOpen)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            d.hide();
            return result;
        });
        if (writable) // the old file replaced, as agreed
            services.dialogs.answer(platform::QuestionDialog::answerCode(0));
        PrintCommands commands;
        commands.setChoice({QString(), QPageSize::A4});
        QWidget parent;
        platform::runCommand([&] { commands.preview(&parent, testDocument()); });
        QCOMPARE(services.files.lastSave.filter, QStringLiteral("PDF-fil (*.pdf)"));
        // The preview closes when the job succeeds and stays open when it fails, so the user can
        // try again from there.
        QCOMPARE(stayedOpen, !writable);
        if (writable) {
            QCOMPARE(result, int(QDialog::Accepted));
            QVERIFY(services.messages.texts.isEmpty());
            QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("5"));
            QCOMPARE(pdfInfo(path, QStringLiteral("Title")),
                     QStringLiteral("Lumora - Kontorshus Norr"));
        } else {
            QCOMPARE(result, int(QDialog::Rejected));
            QCOMPARE(services.messages.texts.size(), 1);
            QFile kept(dir.filePath(QStringLiteral("ut.pdf")));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("gammal"));
        }
    }

    // The life-cycle window's "Skriv ut..." asks for the printer first, as "..." promises:
    // Cancel prints nothing; OK prints its table and chart on the printer and paper chosen
    // there, which then hold for the run.
    void lifeCycleWindowAsksForThePrinterThenPrints() {
        GlobalsGuard globals;
        ScopedTestServices services;
        testDocument().clearData();
        LifeCycleWindow::optionsFile()->remove(QLatin1String(LifeCycleWindow::kCo2FactorKey));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lcc.pdf"));
        services.files.saveAnswers.push_back(path);
        PrintCommands::instance().setChoice({QString(), QPageSize::A4});
        PrintCommands::installTextPrinting();
        LifeCycleWindow w(testDocument());
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QWidget* parent = nullptr;
        // Notes the parent of the dialog shown, to check that the set-up dialog belongs to the
        // life-cycle window and not to some other one.
        services.dialogs.onShow = [&](QDialog& d) { parent = d.parentWidget(); };
        services.dialogs.answer(QDialog::Rejected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
        // The accelerator clicks a moment later.
        QTRY_COMPARE(services.dialogs.shown, QStringList{QStringLiteral("PrinterSetupDialog")});
        QCOMPARE(parent, &w);
        // The single file name queued above is still unused, which proves that Cancel stopped the
        // job before the file was asked for.
        QCOMPARE(services.files.saveAnswers.size(), std::size_t(1)); // no file asked for

        services.dialogs.scripts.push_back([](QDialog& d) {
            auto* papers = child<QComboBox>(&d, QStringLiteral("paperCombo"));
            // Found by the stored page size and not by position, so the order of the list does not
            // matter here.
            papers->setCurrentIndex(papers->findData(int(QPageSize::A5)));
            return int(QDialog::Accepted);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
        // The click comes later than the key press, so the file is waited for before anything is
        // read from it.
        QTRY_VERIFY(QFile::exists(path));
        LifeCycleWindow::setPrintHandler({});
        QCOMPARE(services.dialogs.shown.size(), 2);
        // The choice stays in the shared instance after the job, and later jobs in the same run
        // start from it.
        QCOMPARE(PrintCommands::instance().choice(), (PrinterChoice{QString(), QPageSize::A5}));
        QVERIFY2(services.messages.texts.isEmpty(), qPrintable(services.messages.texts.join('|')));
        QCOMPARE(pdfInfo(path, QStringLiteral("Title")),
                 QStringLiteral("Lumora - Livscykelkostnad"));
        QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY2(pdfInfo(path, QStringLiteral("Page size")).contains(QStringLiteral("(A5)")),
                 qPrintable(pdfInfo(path, QStringLiteral("Page size"))));
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("Jämn årskostnad över")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Projekt: Kontorshus Norr")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Diskonterad ackumulerad kostnad")),
                 qPrintable(text));
    }

    // The sensitivity page prints its own table (whole, however wide) and its tornado.
    void sensitivityPagePrintsItsTableWhole() {
        GlobalsGuard globals;
        ScopedTestServices services;
        // Replaces the project that init() has set. The document's data is cleared after the
        // change, and both are done before the window is built from the document.
        testDocument().record() = testfix::comparativeProject();
        testDocument().clearData();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("k.pdf"));
        services.files.saveAnswers.push_back(path);
        PrintCommands::instance().setChoice({QString(), QPageSize::A4});
        PrintCommands::installTextPrinting();
        services.dialogs.answer(QDialog::Accepted); // the printer as it is
        LifeCycleWindow w(testDocument());
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
        // Alt+U prints the page that is showing, so the switch, which also comes after a delay,
        // must be complete before the next key press.
        QTRY_COMPARE(w.pages->currentWidget(), w.sensitivityPage);
        QComboBox* measures = w.sensitivityPage->measureCombo;
        measures->setCurrentIndex(measures->count() - 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(path));
        LifeCycleWindow::setPrintHandler({});
        QVERIFY2(services.messages.texts.isEmpty(), qPrintable(services.messages.texts.join('|')));
        QCOMPARE(pdfInfo(path, QStringLiteral("Title")), QStringLiteral("Lumora - Känslighet"));
        const QString text = pdfText(path);
        // This text and the next come from the page's own output; finding both in the PDF shows
        // that neither was lost in printing.
        QVERIFY2(text.contains(QStringLiteral("Återbetalning högt, år")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Avvikelse från basvärdet, kr")), qPrintable(text));
    }

    void previewShowsThePagesAfterTheScopeDialog() {
        GlobalsGuard globals;
        ScopedTestServices services;
        setScopeFlags(true);
        services.dialogs.answer(QDialog::Accepted);
        // Not a possible page count, so a preview that has no page view or is never shown fails
        // the comparison below.
        int previewPages = -1;
        services.dialogs.scripts.push_back([&](QDialog& d) {
            d.show(); // the preview lays its pages out when shown
            if (auto* view = d.findChild<QPrintPreviewWidget*>()) {
                // Not laid out in time: the count stays -1 and the check below fails.
                if (QTest::qWaitFor([&] { return view->pageCount() > 0; }))
                    previewPages = view->pageCount();
            }
            d.hide();
            // Closes the preview without printing, so no file name has to be queued in this test.
            return int(QDialog::Rejected);
        });
        PrintCommands commands;
        commands.setChoice({QString(), QPageSize::A4});
        QWidget parent;
        platform::runCommand([&] { commands.preview(&parent, testDocument()); });
        QCOMPARE(services.dialogs.shown,
                 (QStringList{QStringLiteral("PrnDlg"), QStringLiteral("PrintPreviewDialog")}));
        QVERIFY(services.messages.texts.isEmpty());
        QCOMPARE(previewPages, 5); // the overview and the four sections
        QVERIFY(services.files.saveAnswers.empty());
    }
};

} // namespace lumora::print

// Creates the QApplication the dialogs need and runs the private slots. The .moc file has to be
// included after the class, since a class with Q_OBJECT in a .cpp file has no header from which
// its meta-object code could be built.
QTEST_MAIN(lumora::print::PrintCommandsTest)
#include "PrintCommandsTest.moc"
