// SPDX-License-Identifier: GPL-3.0-or-later
// The Insert toggle, the hint router, the message text and the command wrapper.

#include "core/Errors.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"
#include "platform/testing/Doubles.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace lumora;
using namespace lumora::platform;
using lumora::platform::testing::ScopedTestServices;

// The key and hint handling is installed once on the application and serves all the tests, and the
// toggle and the hint sink are global. cleanup resets both after each test, so a test can count on
// starting with the toggle off and no sink. Tests that swap the global services save them first
// and put them back.
class PlatformEventsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. Were the second install to take effect, one press would
    // flip the toggle twice and leave it unchanged, and each hint would arrive twice in the lists
    // compared below.
    void initTestCase() {
        installInsertToggle(*qApp);
        installInsertToggle(*qApp); // a second install must not count presses twice
        installHintRouter(*qApp);
        installHintRouter(*qApp);
    }
    // QTest calls this after every test function, also after a failed one. The sinks capture
    // locals of their test by reference, so they must be gone before another test causes a hint.
    void cleanup() {
        setHintSink(nullptr);
        setInsertToggle(false);
    }

    void insertKeyFlipsToggleOncePerPress() {
        ScopedTestServices services;
        // The field sits two containers deep: an unhandled key is offered to the field and
        // its three ancestors, four times through the filters, an even number that would
        // leave a toggle counted per offer unchanged.
        QDialog dialog;
        // Each container is one more ancestor that the unhandled key travels through; taking one
        // away makes the number of offers odd and weakens the test.
        auto* outer = new QWidget(&dialog);
        auto* inner = new QWidget(outer);
        auto* edit = new QLineEdit(inner);
        (new QVBoxLayout(inner))->addWidget(edit);
        (new QVBoxLayout(outer))->addWidget(inner);
        (new QVBoxLayout(&dialog))->addWidget(outer);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        // Off at the start, which the flips below rely on.
        QVERIFY(!insertToggle());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QVERIFY(insertToggle());
        // Typing and Delete must leave the toggle as it is; only Insert moves it.
        QTest::keyClicks(QApplication::focusWidget(), "ab");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QVERIFY(insertToggle());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QVERIFY(!insertToggle());
        dialog.close();
    }

    // The toggle belongs to the application, not to a window: one press in the first window and
    // two in the second give on, off, on.
    void insertKeyCountsInEveryWindow() {
        ScopedTestServices services;
        QPushButton first("a"), second("b");
        first.show();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        // Without a focus widget the key goes to the window itself, as keyClick needs a widget to
        // send to.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &first,
                        Qt::Key_Insert);
        first.close();
        second.show();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &second,
                        Qt::Key_Insert);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &second,
                        Qt::Key_Insert);
        QVERIFY(insertToggle()); // three presses from off
        second.close();
    }

    // The enter and leave events are made by hand, so the result does not depend on where the
    // mouse pointer is.
    void hoverInDialogReachesHintSink() {
        // Declared before the dialog so that it outlives it: a hint sent while the dialog is being
        // destroyed still has a list to land in.
        QStringList hints;
        setHintSink([&](const QString& h) { hints.append(h); });
        QDialog dialog;
        auto* button = new QPushButton("Ok", &dialog);
        button->setStatusTip(QStringLiteral("Sparar angivna värden för beräkning"));
        auto* plain = new QPushButton("x", &dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(button, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QApplication::sendEvent(plain, &enter); // no hint: nothing to say
        // The tip comes on entering and an empty text on leaving; the button without a tip adds no
        // third entry.
        QCOMPARE(hints, (QStringList{QStringLiteral("Sparar angivna värden för beräkning"), ""}));
    }

    // The dialog double runs a script in place of the dialog, and the script's return value
    // becomes the answer. Reading the flag inside the script catches its state while the dialog
    // counts as running, which cannot be seen after execDialog returns.
    void modalDialogStandsInFrontOfAWindowOnTop() {
        ScopedTestServices services;
        bool onTopWhileRunning = false;
        // Queues one script, so it is called before each execDialog.
        const auto answer = [&] {
            services.dialogs.scripts.push_back([&](QDialog& d) {
                onTopWhileRunning = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                return int(QDialog::Accepted);
            });
        };
        QDialog dialog;
        QWidget info(nullptr, Qt::Window | Qt::WindowStaysOnTopHint); // "Alltid Överst"
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        answer();
        QCOMPARE(execDialog(dialog), int(QDialog::Accepted));
        QVERIFY(onTopWhileRunning);
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // the next use decides
        // With that window hidden, or not on top, the dialog stays an ordinary window.
        for (const bool shown : {false, true}) {
            // The first round has the window on top but hidden, the second visible but not on top;
            // neither may raise the dialog. Changing a window flag hides the widget in Qt, which
            // is why the visibility is set again afterwards.
            info.setVisible(shown);
            info.setWindowFlag(Qt::WindowStaysOnTopHint, !shown);
            info.setVisible(shown);
            answer();
            QCOMPARE(execDialog(dialog), int(QDialog::Accepted));
            // The variable is still true from the first run, so false also proves that the script
            // ran again.
            QVERIFY(!onTopWhileRunning);
        }
    }

    // ModalInFront raises the box while it is in scope and takes the flag away when it is
    // destroyed, hence the inner block. The box itself is never shown, as only its flags matter
    // here.
    void messageBoxStandsInFrontOfAWindowOnTop() {
        QWidget info(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        QMessageBox box(QMessageBox::NoIcon, "Lumora", "Spara ändringar?");
        {
            const ModalInFront inFront(box);
            QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        QVERIFY(!box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // A tooltip or menu on top is no reason.
        info.hide();
        // The tool window is hidden first, so the tooltip is the only window on top that could
        // raise the box.
        QWidget tip(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint);
        tip.show();
        const ModalInFront inFront(box);
        QVERIFY(!box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // The splash deletes itself on closing, and a Qt parent takes its children with it. A message
    // parented to the splash would vanish unanswered, so the splash is marked before the message
    // is shown.
    void messageOutlivesAWindowThatClosesByItself() {
        // A start-up splash is active when the first message comes; it closes on its timer
        // while the message is still up.
        const Services saved = services();
        QWidget main;
        installQtServices(&main);
        auto* splash = new QDialog;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        markClosesByItself(*splash);
        // Turns null once the splash is deleted, which lets the timer and the final check ask
        // about it without touching freed memory.
        const QPointer<QDialog> splashAlive(splash);
        splash->show();
        splash->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(splash));
        QPointer<QMessageBox> shown;
        // Set before showMessage because it must fire in the event loop that runs while the box is
        // up. It notes the box and closes the splash; the inner timer answers in a later turn,
        // after the box has had to survive the closing.
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (splashAlive)
                splashAlive->close();
            QTimer::singleShot(0, [&] {
                if (shown)
                    shown->accept();
            });
        });
        showMessage(QStringLiteral("Filen finns inte."));
        services() = saved;
        QVERIFY(!splashAlive);
        QVERIFY(shown.isNull()); // answered and gone, not taken away with the splash
    }

    // No leave event is sent here: Escape hides the dialog with the pointer still over the field,
    // and the hint must be cleared all the same or it would stay on display.
    void closingDialogClearsItsHint() {
        QStringList hints;
        setHintSink([&](const QString& h) { hints.append(h); });
        QDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        edit->setStatusTip(QStringLiteral("Detaljerad beskrivning av projektet, t.ex rum"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(edit, &enter);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog,
                        Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(hints, (QStringList{edit->statusTip(), ""}));
    }

    // showStatusText sends the status tip event that hovering over the menu item would. The
    // starting text "unset" tells a sink that was never called from one given an empty hint.
    void menuHintReachesSinkAndNotStatusBarMessage() {
        QString last = "unset";
        setHintSink([&](const QString& h) { last = h; });
        QMainWindow window;
        QMenu* menu = window.menuBar()->addMenu("&Arkiv");
        QAction* action = menu->addAction("&Nytt...");
        action->setStatusTip("Skapa nytt projekt");
        // The first call creates the status bar, so there is a place where the hint would appear
        // if the event were let through.
        window.statusBar();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        action->showStatusText(menu);
        QCOMPARE(last, QString("Skapa nytt projekt"));
        // The router is the one place hints go: the status bar panels stay uncovered.
        QCOMPARE(window.statusBar()->currentMessage(), QString());
    }

    // A lone carriage return becomes one line feed, and a carriage return with line feed also
    // gives one, not an empty line between. Text without either passes unchanged.
    void messageTextBreaksAtCarriageReturn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two lines")
            << QStringLiteral("Något värde är felaktigt angett.\rDet kommer att "
                              "sättas till noll")
            << QStringLiteral("Något värde är felaktigt angett.\nDet "
                              "kommer att sättas till noll");
        QTest::newRow("crlf") << "a\r\nb"
                              << "a\nb";
        QTest::newRow("one line") << "Range check error"
                                  << "Range check error";
    }
    void messageTextBreaksAtCarriageReturn() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(messageBoxText(text), shown);
    }

    // An exception ends the command but not the program, and what was done before it stays done.
    // Three of the four commands count a step, two of them just before they throw, so steps is 3.
    void runCommandReportsErrorAndKeepsStateReached() {
        ScopedTestServices services;
        int steps = 0;
        runCommand([&] {
            ++steps;
            throw IoError(QStringLiteral("QXLAMPS.DAT: Filen är full"));
        });
        runCommand([&] {
            ++steps;
            throw RangeError();
        });
        runCommand([&] { throw 42; });
        runCommand([&] { ++steps; });
        QCOMPARE(steps, 3);
        // The first two errors are shown with their own text; the thrown int carries none and gets
        // the general message. The command that succeeds adds nothing, so there are three texts.
        QCOMPARE(services.messages.texts,
                 (QStringList{QStringLiteral("QXLAMPS.DAT: Filen är full"), "Range check error",
                              QStringLiteral("Okänt fel")}));
    }

    void capsLockIsOffWithoutX11() {
        // Offscreen offers no X display: the state is unknown and shown as off.
        QVERIFY(!x11CapsLock());
        QVERIFY(!x11CapsLockReadable());
    }

    void qtServicesFillEverySeam() {
        const Services saved = services();
        QWidget main;
        installQtServices(&main);
        const Services& s = services();
        // Evaluated before the old services return, since s refers to the global set and would
        // then show the restored ones.
        const bool all = s.messages && s.beep && s.keys && s.help && s.files;
        QVERIFY(!s.keys || !s.keys->capsLock());
        services() = saved;
        QVERIFY(all);
    }
};

// Creates the QApplication before any slot runs; initTestCase needs it through qApp.
QTEST_MAIN(PlatformEventsTest)
#include "PlatformEventsTest.moc"
