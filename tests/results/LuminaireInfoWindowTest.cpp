// The luminaire information window: its text, window level and the owner's close callback.
#include "results/LuminaireInfoWindow.h"
#include "ReportFixtures.h"
#include "TextViewCheck.h"
#include "core/ProjectRecord.h"
#include "platform/testing/Doubles.h"
#include "results/LuminaireInfoBuilder.h"

#include <QtTest>

using namespace lumora;

class TestLumInfoForm : public QObject {
    Q_OBJECT

    ProjectRecord savedRecord_;

private slots:
    void init() {
        savedRecord_ = projectRecord();
        projectRecord() = testfix::comparativeProject();
    }
    void cleanup() { projectRecord() = savedRecord_; }

    void showsTheSystemsGroupedWithTheirStyles() {
        LuminaireInfoWindow form;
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
        const StyledLines lines = buildLuminaireInfo(projectRecord());
        QCOMPARE(lines.size(), 9); // header, three headings, five systems
        QVERIFY(testfix::sameText(*view, lines));
        QCOMPARE(view->textCursor().position(), 0);
    }

    void isTopLevelEvenWithAnOwner() {
        QWidget owner;
        LuminaireInfoWindow form(&owner);
        QVERIFY(form.isWindow());
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }

    void staysOnTopUnlessTheOwnerSaysOtherwise() {
        LuminaireInfoWindow form;
        QVERIFY(form.stayOnTop());
        form.setStayOnTop(false);
        QVERIFY(!form.stayOnTop());
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        form.setStayOnTop(true);
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void closingHidesItAndCallsTheOwnerBack() {
        int calls = 0;
        QPointer<LuminaireInfoWindow> form = new LuminaireInfoWindow;
        form->setCloseCallback([&] { ++calls; });
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(form->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(calls, 1);
        QVERIFY(!form.isNull()); // hidden, not destroyed
        QVERIFY(!form->isVisible());
        delete form;
    }

    void f1OpensItsHelp() {
        platform::testing::ScopedTestServices services;
        LuminaireInfoWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(services.help.contexts, std::vector<int>{903});
    }
};

QTEST_MAIN(TestLumInfoForm)
#include "LuminaireInfoWindowTest.moc"
