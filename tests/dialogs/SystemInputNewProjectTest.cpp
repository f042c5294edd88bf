// SPDX-License-Identifier: GPL-3.0-or-later
// The system input dialog while a project is entered: cancelling a later system asks first,
// and "Som föregående system" takes the running data of the system before. Headless, with
// real keys.
#include "TestDocument.h"
#include "WidgetTestSupport.h"

#include "dialogs/FilteredEdit.h"
#include "dialogs/SystemInputDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "platform/QuestionDialog.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace lumora;
using lumora::platform::QuestionDialog;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;
using lumora::testing::GlobalsGuard;
using lumora::testing::inputEdit;

namespace {

// What the question showed, seen by its script.
struct Asked {
    QString name;
    QString text;
    QStringList buttons;
    // Stays empty when no button of the question is the default one.
    QString defaultButton;
};

// Members are built in the order they stand, so the guard and the test services exist before the
// dialogs and are destroyed after them. Keep dlg below choice and outdoor, which its constructor
// takes.
struct Env {
    GlobalsGuard guard;
    ScopedTestServices services;
    LampChoiceDialog choice;
    OutdoorDialog outdoor;
    SystemInputDialog dlg{choice, outdoor, testDocument().state()};
    AltNumbering numbering;
    QList<Asked> asked;

    Env() {
        // Record and state are assigned in place, not replaced by new objects, so the state()
        // handed to dlg above is still the one in use.
        testDocument().record() = ProjectRecord();
        settingsRecord().setBuiltInDefaults();
        testDocument().state() = SessionState();
        ProjectHeaderRef h = testDocument().record().header();
        h.setProject(QStringLiteral("Kv. Hjorten"));
        h.setCalcMethod(1);
        h.setAltNo(1);
        h.setSystNo(3);
        dlg.setValues(newSystemInput(testDocument().record(), settingsRecord(), 1, numbering));
    }
    // The next question answered with button `index`, after noting what it showed.
    void answerQuestion(int index) {
        // The script runs only when a question comes up, so queue it before the key or click that
        // raises one. It keeps `this`, so the Env must outlive it, while the index is copied.
        services.dialogs.scripts.push_back([this, index](QDialog& d) {
            Asked a{d.objectName(), child<QLabel>(&d, "textLabel")->text(), {}, {}};
            // Labels are noted in the order findChildren gives them, and the tests compare that
            // order too.
            for (QPushButton* b : d.findChildren<QPushButton*>()) {
                a.buttons << b->text();
                if (b->isDefault())
                    a.defaultButton = b->text();
            }
            asked << a;
            return QuestionDialog::answerCode(index);
        });
    }
    // Keys go to QApplication::focusWidget(), which is null until the window is active, so no test
    // may type before this has returned true.
    bool showActive() {
        dlg.show();
        return QTest::qWaitForWindowActive(&dlg);
    }
};

enum class Way { Escape, CancelButton, CloseBox };

void cancelBy(SystemInputDialog& dlg, Way way) {
    switch (way) {
    case Way::Escape:
        // Sent to the focused widget rather than to the dialog, so Escape must find its way up
        // from the edit as it does for a user.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Way::CancelButton:
        QTest::mouseClick(child<QPushButton>(&dlg, "cancelButton"), Qt::LeftButton);
        break;
    case Way::CloseBox:
        dlg.close(); // as the window manager's close box does
        break;
    }
}

// System 1 with running data unlike the settings' defaults.
void storeFirstSystem() {
    SystemRecordRef s = testDocument().record().syst(1);
    s.setSaveFactor(0.25);
    s.setEnergyPrice(1.37);
    s.setBurningTime(3100);
    s.setWriteOff(12);
    s.setRate(6.5);
    // These three are not running data. They differ from an untouched system so that a takeover
    // copying more than the five values above would show.
    s.setLumNo(10);
    s.setLampNo(2);
    s.setLampPower(17.5);
}

} // namespace

class SystemInputNewProjectTest : public QObject {
    Q_OBJECT
private slots:
    void cancelAsksWhileConfirming_data() {
        QTest::addColumn<Way>("way");
        QTest::newRow("Esc") << Way::Escape;
        QTest::newRow("Avbryt") << Way::CancelButton;
        QTest::newRow("close box") << Way::CloseBox;
    }
    void cancelAsksWhileConfirming() {
        QFETCH(Way, way);
        Env env;
        env.dlg.setConfirmCancel(true);
        QVERIFY(env.showActive());
        // Not the field that has the focus at opening, so finding the focus here again later
        // proves that it was kept.
        FilteredEdit* type = inputEdit(env.dlg, &SystemInput::luminaireType);
        type->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(type, "Downlight");

        env.answerQuestion(1); // Nej
        cancelBy(env.dlg, way);
        // Exactly one question for each attempt; an Escape or a close handled twice would count
        // two.
        QCOMPARE(env.asked.size(), 1);
        QCOMPARE(env.asked[0].name, QStringLiteral("CancelNewProjectQuestion"));
        QCOMPARE(env.asked[0].text, QStringLiteral("Vill du avbryta det nya projektet? "
                                                   "Uppgifterna du har matat in sparas inte."));
        QCOMPARE(env.asked[0].buttons, QStringList({"&Ja", "&Nej"}));
        QCOMPARE(env.asked[0].defaultButton, QStringLiteral("&Nej"));
        // Back in the dialog as it was, typing goes on where it stood.
        QVERIFY(env.dlg.isVisible());
        // Polled, since the focus may come back only when pending events have run.
        QTRY_COMPARE(QApplication::focusWidget(), type);
        QTest::keyClicks(type, " 2");
        // The new characters land after the old ones. Had the text been selected on return, only "
        // 2" would be left.
        QCOMPARE(type->text(), QStringLiteral("Downlight 2"));

        env.answerQuestion(0); // Ja
        cancelBy(env.dlg, way);
        QCOMPARE(env.asked.size(), 2);
        QVERIFY(!env.dlg.isVisible());
        // All three ways end in the same result, the close box included.
        QCOMPARE(env.dlg.result(), int(QDialog::Rejected));
    }

    void cancelWithoutConfirmingClosesAtOnce() {
        Env env;
        // Switched on first, so that the second call is shown to take the setting back and not
        // merely to match a default.
        env.dlg.setConfirmCancel(true);
        env.dlg.setConfirmCancel(false); // system 1, or editing a stored system
        QVERIFY(env.showActive());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!env.dlg.isVisible());
        QVERIFY(env.asked.isEmpty());
        // No script is queued here, and the empty list shows that no dialog of any kind came up.
        QVERIFY(env.services.dialogs.shown.isEmpty());
    }

    void minimisedAndRestoredStillAsks() {
        Env env;
        env.dlg.setConfirmCancel(true);
        QVERIFY(env.showActive());
        // The window is hidden and shown again without being opened anew, and the confirm setting
        // has to survive that.
        lumora::testing::minimiseAndRestore(env.dlg);
        QVERIFY(QTest::qWaitForWindowActive(&env.dlg));
        env.answerQuestion(1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(env.asked.size(), 1);
        QVERIFY(env.dlg.isVisible());
        // Switched off so that the closing reject() raises no question, for which no script is
        // left.
        env.dlg.setConfirmCancel(false);
        env.dlg.reject();
    }

    void previousSystemButtonOnlyWithASystemBefore() {
        Env env;
        // Shown before the checks, because a child of a hidden window is never visible and the
        // first check would then prove nothing.
        QVERIFY(env.showActive());
        auto* button = child<QPushButton>(&env.dlg, "previousSystemButton");
        QVERIFY(!button->isVisible());
        // System 1 is empty here; that there is a system before is enough for the button, whatever
        // it holds.
        env.dlg.setPreviousSystem(storedSystemInput(testDocument().record(), settingsRecord(), 1));
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QString::fromUtf8("&Som föregående system"));
        env.dlg.setPreviousSystem(std::nullopt);
        QVERIFY(!button->isVisible());
        env.dlg.reject();
    }

    // Alt+S takes the five running data of the system before in one step, nothing else, and
    // Ok stores exactly the values the system before holds.
    void previousSystemTakesTheRunningData() {
        Env env;
        // Stored before the new input is made, so that defaults leaking from system 1 into system
        // 2 would be caught below.
        storeFirstSystem();
        env.dlg.setValues(
            newSystemInput(testDocument().record(), settingsRecord(), 2, env.numbering));
        // Read back from the dialog rather than kept from the call above, so the later comparison
        // starts from what the dialog itself reports.
        const SystemInput fresh = env.dlg.values();
        env.dlg.setPreviousSystem(storedSystemInput(testDocument().record(), settingsRecord(), 1));
        // A new system still starts from the defaults.
        QCOMPARE(fresh.energyPrice,
                 newSystemInput(testDocument().record(), settingsRecord(), 3, env.numbering)
                     .energyPrice);
        QVERIFY(env.showActive());
        // The description has the focus at opening, which is why the text is expected there.
        QTest::keyClicks(QApplication::focusWidget(), "Korridor");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), inputEdit(env.dlg, &SystemInput::luminaireType));
        SystemInput expected = fresh;
        expected.description = QStringLiteral("Korridor");
        // The expected value is built with the program's own takeRunningData, so this checks only
        // that the button does the same. The field by field comparison at the end checks the
        // values without it.
        takeRunningData(expected, storedSystemInput(testDocument().record(), settingsRecord(), 1));
        QCOMPARE(env.dlg.values(), expected);
        QCOMPARE(env.services.messages.texts, QStringList());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(env.dlg.result(), int(QDialog::Accepted));
        // Ok only closes the dialog with its values; the test writes them to the record itself.
        storeSystemInput(env.dlg.values(), testDocument().record(), 2);
        const ConstSystemRecordRef one = std::as_const(testDocument().record()).syst(1);
        const ConstSystemRecordRef two = std::as_const(testDocument().record()).syst(2);
        // The values 0.25, 1.37, 3100, 12 and 6.5 have now gone from record 1 through the dialog
        // to record 2, so a loss on the way would show here.
        QCOMPARE(two.SaveFactor(), one.SaveFactor());
        QCOMPARE(two.EnergyPrice(), one.EnergyPrice());
        QCOMPARE(two.BurningTime(), one.BurningTime());
        QCOMPARE(two.WriteOff(), one.WriteOff());
        QCOMPARE(two.Rate(), one.Rate());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SystemInputNewProjectTest)
#include "SystemInputNewProjectTest.moc"
