// SPDX-License-Identifier: GPL-3.0-or-later
// The result table window: shows the report of the record as it is, help, print hook, closing.
#include "results/ResultTableWindow.h"
#include "ReportFixtures.h"
#include "TestDocument.h"
#include "TextViewCheck.h"
#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "model/ResultTableBuilder.h"
#include "platform/testing/Doubles.h"

#include <QAbstractTextDocumentLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>

using namespace lumora;

// Checks the result table window from its first display to its removal: text and layout, keyboard
// use, help, printing and closing. The record and the session state belong to a document shared by
// the tests, and the print handler is static, so init() sets a known starting point and cleanup()
// restores or clears all three. Expected text comes from buildResultTable() with the same record
// and outdoor flag the window should be reading. The window deletes itself on close, so tests
// either hold it through a QPointer and watch it vanish, or keep it on the stack with that
// behaviour switched off.
class TestTxtScrForm : public QObject {
    Q_OBJECT

    ProjectRecord savedRecord_;
    // Saved along with the record because the report also depends on the Outdoor flag held here.
    SessionState savedShell_;

    // Deletions asked for with deleteLater() wait for the event loop. This runs them at once, so
    // that a QPointer can be checked right after a close.
    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init() {
        savedRecord_ = testDocument().record();
        savedShell_ = testDocument().state();
        testDocument().record() = testfix::normalProject();
        // Tests that expect buildResultTable(..., false) rely on this value. The one that needs
        // true sets it itself.
        testDocument().state().Outdoor = false;
    }
    void cleanup() {
        testDocument().record() = savedRecord_;
        testDocument().state() = savedShell_;
        // A handler may capture a test's local variables by reference, so it must not outlive that
        // test.
        ResultTableWindow::setPrintTextHandler({});
    }

    void showsTheReportWithItsStylesAndCaretAtStart() {
        QPointer<ResultTableWindow> form = new ResultTableWindow(testDocument());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->windowTitle(), QStringLiteral("Resultat från Ekonomikalkyl - Tabell"));
        auto* view = form->findChild<QTextEdit*>(QStringLiteral("textView"));
        QVERIFY(view);
        QCOMPARE(view, form->textView);
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // A hint and a name a screen reader can use (it once said "33").
        QCOMPARE(view->statusTip(), QStringLiteral("Resultatet som tabell. F5 skriver ut det."));
        QCOMPARE(view->accessibleName(), QStringLiteral("Resultat som tabell"));
        QVERIFY(testfix::sameText(*view, buildResultTable(testDocument().record(), false)));
        QCOMPARE(view->textCursor().position(), 0);
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        form->close();
        flushDeletes();
        // The pointer becomes null only if close() really led to deletion, which shows that the
        // window frees itself without a parent.
        QVERIFY(form.isNull());
    }

    // The title is centred over the report's widest line, whatever width the window has.
    void titleIsCentredOverTheWidestLine_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrower than the report") << 400;
        QTest::newRow("wider than the report") << 1600;
    }
    void titleIsCentredOverTheWidestLine() {
        QFETCH(int, width);
        ResultTableWindow form(testDocument());
        // The form is on the stack here, and deletion on close would free memory that was never
        // allocated with new.
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.resize(width, 480);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTextDocument* doc = form.textView->document();
        QAbstractTextDocumentLayout* layout = doc->documentLayout();
        // Where a paragraph's one line is drawn, from left to right edge.
        auto span = [layout](const QTextBlock& block) {
            const QTextLine line = block.layout()->lineAt(0);
            // cursorToX(0) includes the shift that alignment gives the text, and
            // naturalTextWidth() counts just the text, not the room it is laid out in. A block at
            // 4 with its text shifted by 10 and 200 wide gives the span 14 to 214.
            const qreal left = layout->blockBoundingRect(block).left() + line.cursorToX(0);
            return std::pair{left, left + line.naturalTextWidth()};
        };
        const QTextBlock title = doc->begin();
        QCOMPARE(title.text(), QStringLiteral("RESULTAT FRÅN EKONOMIKALKYL"));
        std::pair<qreal, qreal> widest{0, 0};
        // Starts after the title, which must not be measured against itself. Among lines of equal
        // width the first is kept.
        for (QTextBlock b = title.next(); b.isValid(); b = b.next()) {
            const auto s = span(b);
            if (s.second - s.first > widest.second - widest.first)
                widest = s;
        }
        const auto t = span(title);
        // Makes sure the centring check can fail. If the widest line is over 100 wider than the
        // title, a title merely sharing its left edge would have its middle more than 50 away, far
        // outside the tolerance of 1.5.
        QVERIFY(widest.second - widest.first > (t.second - t.first) + 100);
        const qreal titleMiddle = (t.first + t.second) / 2;
        const qreal reportMiddle = (widest.first + widest.second) / 2;
        // With a widest line from 10 to 610 the middle is 310, so the title's middle must lie
        // between 308.5 and 311.5.
        QVERIFY2(std::abs(titleMiddle - reportMiddle) < 1.5,
                 qPrintable(QStringLiteral("title middle %1, widest line %2..%3")
                                .arg(titleMiddle)
                                .arg(widest.first)
                                .arg(widest.second)));
    }

    void readsTheOutdoorFlagAndComparativeRecord() {
        testDocument().record() = testfix::comparativeProject();
        testDocument().state().Outdoor = true;
        ResultTableWindow form(testDocument());
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        // Called directly, without showing the window, so the text must not depend on a show
        // event.
        form.fillText();
        const StyledLines want = buildResultTable(testDocument().record(), true);
        QVERIFY(testfix::sameText(*form.textView, want));
        // Looks for literal report text, which does not depend on the builder supplying the
        // expected value.
        QVERIFY(form.textView->toPlainText().contains(QStringLiteral("Stolpar,linspänn ant: ")));
        // A second fill replaces the text rather than adding to it.
        form.fillText();
        QVERIFY(testfix::sameText(*form.textView, want));
    }

    void keysScrollAndSelectButNeverEdit() {
        ResultTableWindow form(testDocument());
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QString before = form.textView->toPlainText();
        QTest::keyClicks(form.textView, QStringLiteral("abc"));
        // With the caret still at the start, Delete would remove the first character if the view
        // accepted edits.
        QTest::keyClick(form.textView, Qt::Key_Delete);
        QCOMPARE(form.textView->toPlainText(), before);
        QTest::keyClick(form.textView, Qt::Key_End, Qt::ControlModifier);
        // Each paragraph break counts as one position and as one newline in the plain text, so the
        // last caret position equals the text length.
        QCOMPARE(form.textView->textCursor().position(), before.size());
        QTest::keyClick(form.textView, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
        // Compares lengths, not strings, because selectedText() marks paragraph breaks with U+2029
        // where toPlainText() has a newline. The selection covers everything because the caret was
        // moved to the end first.
        QCOMPARE(form.textView->textCursor().selectedText().size(), before.size());
    }

    void f1OpensItsHelpAndF5HandsTheTextToPrinting() {
        platform::testing::ScopedTestServices services;
        QString title;
        QString printed;
        int prints = 0;
        // Starts as a fixed length so that the later check for a variable one passes only if the
        // handler received such a document.
        QTextLength printedWidth(QTextLength::FixedLength, 1);
        ResultTableWindow::setPrintTextHandler([&](QTextDocument& doc, const QString& t) {
            ++prints;
            title = t;
            // The values are copied out during the call, so the test never needs the document
            // afterwards.
            printed = doc.toPlainText();
            printedWidth = doc.rootFrame()->frameFormat().width();
        });
        ResultTableWindow form(testDocument());
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), form.textView);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(services.help.contexts, std::vector<int>{901});

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(prints, 1);
        QCOMPARE(title, QStringLiteral("Utskrift från Lumora"));
        // toPlainText() puts a newline between paragraphs, hence the join with the same character.
        QCOMPARE(printed, plainTexts(buildResultTable(testDocument().record(), false)).join(u'\n'));
        // The page lays the text out over its own width, not the view's.
        QCOMPARE(printedWidth.type(), QTextLength::VariableLength);

        // Without printing installed F5 does nothing at all.
        ResultTableWindow::setPrintTextHandler({});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(prints, 1);
        QVERIFY(services.messages.texts.isEmpty());
    }

    // The handler runs inside key event handling, and Qt does not support exceptions passing
    // through its event loop. The exception has to be caught on the way and its what() text
    // reported once.
    void aPrintFailureReachesTheErrorReport() {
        platform::testing::ScopedTestServices services;
        ResultTableWindow::setPrintTextHandler(
            [](QTextDocument&, const QString&) { throw std::runtime_error("printer gone"); });
        ResultTableWindow form(testDocument());
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.textView, Qt::Key_F5);
        QCOMPARE(services.messages.texts, QStringList{QStringLiteral("printer gone")});
    }

    void asADocumentChildItGoesWithItsSubWindow() {
        QMdiArea area;
        QPointer<ResultTableWindow> form = new ResultTableWindow(testDocument());
        // addSubWindow() wraps the form in a frame of its own, which becomes the form's parent.
        // Both are watched through QPointers because both should disappear.
        QPointer<QMdiSubWindow> sub = area.addSubWindow(form);
        area.show();
        sub->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(sub->windowTitle(), QStringLiteral("Resultat från Ekonomikalkyl - Tabell"));
        QVERIFY(
            testfix::sameText(*form->textView, buildResultTable(testDocument().record(), false)));
        // Closes the frame, not the form, as a user would. A frame made by addSubWindow() is
        // deleted on close and takes its contents with it.
        sub->close();
        flushDeletes();
        QVERIFY(form.isNull());
        QVERIFY(sub.isNull());
    }
};

QTEST_MAIN(TestTxtScrForm)
#include "ResultTableWindowTest.moc"
