// SPDX-License-Identifier: GPL-3.0-or-later
// The luminaire information window: its text, window level and the owner's close callback.
#include "results/LuminaireInfoWindow.h"
#include "ReportFixtures.h"
#include "TestDocument.h"
#include "TextViewCheck.h"
#include "WidgetTestSupport.h"
#include "core/ProjectRecord.h"
#include "model/LuminaireInfoBuilder.h"
#include "platform/testing/Doubles.h"

#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace lumora;

// Drives a real luminaire information window and checks what a user would notice: text, size,
// window flags, closing and help. The tests share the document behind testDocument(), so init()
// swaps in a fixture record before each one and cleanup() puts the saved record back. Each test
// then builds its own window on that document. Where text is compared, the expected lines come
// from buildLuminaireInfo() on the same record, so the comparison covers how the window displays
// them rather than how they are worded.
class TestLumInfoForm : public QObject {
    Q_OBJECT

    ProjectRecord savedRecord_;

private slots:
    void init() {
        savedRecord_ = testDocument().record();
        testDocument().record() = testfix::comparativeProject();
    }
    // Qt Test calls this after a test function that failed too, so an early return from a QVERIFY
    // cannot leak a changed record into the next test.
    void cleanup() { testDocument().record() = savedRecord_; }

    void showsTheSystemsGroupedWithTheirStyles() {
        LuminaireInfoWindow form(testDocument());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Beskrivning av armatursystem"));
        QVERIFY(form.isWindow());
        auto* view = form.findChild<QTextEdit*>(QStringLiteral("textView"));
        QVERIFY(view);
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        const StyledLines lines = buildLuminaireInfo(testDocument().record());
        // A fixed count, because the comparison below takes its expectation from the builder and
        // would also pass if both sides were empty: 1 + 3 + 5 = 9.
        QCOMPARE(lines.size(), 9); // header, three headings, five systems
        QVERIFY(testfix::sameText(*view, lines));
        QCOMPARE(view->textCursor().position(), 0);
    }

    void showsTheWholeTextWithinTheScreen() {
        // Every text at its full 20 characters, as a user's project may have them.
        for (int i = 1; i <= testDocument().record().header().SystNo(); ++i) {
            auto s = testDocument().record().syst(i);
            s.setDescr(QStringLiteral("Allmänbelysning kont"));
            s.setLumType(QStringLiteral("Infälld 600x600 opal"));
            s.setLampType(QStringLiteral("LED-rör T8 150cm 24W"));
        }
        LuminaireInfoWindow form(testDocument());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* view = form.findChild<QTextEdit*>(QStringLiteral("textView"));
        // Guards the two checks that follow: with narrow text the scroll bars would have no range
        // even if the window never grew.
        QVERIFY(view->document()->idealWidth() > 600); // wider than the window's first size
        // The bars are always shown, so their visibility says nothing. A maximum of 0 means there
        // is nothing left to scroll to.
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(view->verticalScrollBar()->maximum(), 0);
        // availableGeometry() leaves out areas such as a task bar, and frameGeometry() includes
        // the title bar and borders, so the whole window has to fit, not just its contents.
        const QRect room = form.screen()->availableGeometry();
        QVERIFY(room.contains(form.frameGeometry()));
    }

    void switchingTheLevelKeepsTextSizeAndPlace() {
        LuminaireInfoWindow form(testDocument());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Moves the window off the place it was first given, so that being placed afresh on a
        // later show would change the geometry and be caught.
        form.move(form.pos() - QPoint(13, 17));
        const QRect at = form.geometry();
        // Must be taken before the record is emptied on the next line, since it is the text the
        // window should still hold.
        const StyledLines lines = buildLuminaireInfo(testDocument().record());
        testDocument().record() = ProjectRecord(); // a rebuilt text would show no systems
        // What "Alltid Överst" does to a shown window.
        form.setStayOnTop(false);
        // Qt hides a shown window when its flags are changed through setWindowFlags(), so it is
        // shown again before its place and text are compared.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.geometry(), at);
        QVERIFY(testfix::sameText(*form.textView, lines));
        lumora::testing::minimiseAndRestore(form);
        QCOMPARE(form.geometry(), at);
        QVERIFY(testfix::sameText(*form.textView, lines));
    }

    void isTopLevelEvenWithAnOwner() {
        // Declared before the form so that it is destroyed after it. In the other order the owner
        // would delete its child, which lives on the stack.
        QWidget owner;
        LuminaireInfoWindow form(testDocument(), &owner);
        QVERIFY(form.isWindow());
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }

    // Checks the getter and the actual window flag, since either could change without the other.
    void staysOnTopUnlessTheOwnerSaysOtherwise() {
        LuminaireInfoWindow form(testDocument());
        QVERIFY(form.stayOnTop());
        form.setStayOnTop(false);
        QVERIFY(!form.stayOnTop());
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        form.setStayOnTop(true);
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void closingHidesItAndCallsTheOwnerBack() {
        int calls = 0;
        QPointer<LuminaireInfoWindow> form = new LuminaireInfoWindow(testDocument());
        form->setCloseCallback([&] { ++calls; });
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(form->close());
        // A deletion requested by close() would only be queued. Running it now makes the null
        // check below meaningful.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(calls, 1);
        QVERIFY(!form.isNull()); // hidden, not destroyed
        QVERIFY(!form->isVisible());
        // The window has no parent and closing merely hides it, so the test has to free it.
        delete form;
    }

    void f1OpensItsHelp() {
        platform::testing::ScopedTestServices services;
        LuminaireInfoWindow form(testDocument());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The key goes to whichever widget has focus, as real typing would, so the window must be
        // active first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(services.help.contexts, std::vector<int>{903});
    }
};

QTEST_MAIN(TestLumInfoForm)
#include "LuminaireInfoWindowTest.moc"
