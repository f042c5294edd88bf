// SPDX-License-Identifier: GPL-3.0-or-later
// The light data dialog with real keys: what it is filled from comes back unchanged by every
// way of OK, no way of OK stores a text its field's check refuses, Esc and Avbryt store
// nothing, and a minimise keeps what the user typed.
#include "dialogs/LightDataDialog.h"

#include "dialogs/FilteredEdit.h"
#include "platform/testing/Doubles.h"

#include "OkKeys.h"
#include "RandomLight.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace lumora;
using lumora::testing::child;
using lumora::testing::kEveryOkWay;
using lumora::testing::OkBy;
using lumora::testing::okByName;
using lumora::testing::pressOk;
using platform::testing::ScopedTestServices;

namespace {

using Answer = std::optional<std::optional<LightInput>>;

// Asks with `shown`; `act` works the dialog shown and active as a user would.
Answer askAndAct(ScopedTestServices& services, const std::optional<LightInput>& shown,
                 const std::function<void(QDialog&)>& act) {
    // The script holds `act` by reference, so it has to run inside the `ask` call below, while the
    // caller's function is still alive.
    services.dialogs.scripts.push_back([&act](QDialog& d) {
        d.show();
        d.activateWindow();
        // QVERIFY ends in a plain return, which does not fit a lambda that must give back a
        // result, so a window that never becomes active ends the whole run here. Going on would
        // send keys to a dialog without focus.
        if (!QTest::qWaitForWindowActive(&d))
            qFatal("the light data dialog did not become active");
        act(d);
        // Visibility is read before `hide()`, which would make it false in either case. A dialog
        // still open after `act`, as after a refused OK, is reported as Rejected, so the caller
        // sees an empty answer.
        const bool closed = !d.isVisible();
        d.hide();
        return closed ? d.result() : int(QDialog::Rejected);
    });
    // The outer optional is empty when the dialog was not accepted; the inner one is empty when it
    // was accepted without light data. Callers check the outer one before they look inside.
    return LightDataDialog::ask(nullptr, shown);
}

FilteredEdit* lightEdit(const QDialog& d, const char* name) {
    return child<FilteredEdit>(&d, QString::fromLatin1(name));
}

// End, then Shift+Home, selects the whole text and Backspace removes it. The new text then goes in
// key by key, so the field handles each character as it would a user's; `setText` would bypass
// that.
void typeInto(FilteredEdit* edit, const QString& text) {
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for one from the slot of the same
// name ending in `_data`. Each test makes its own ScopedTestServices, so scripts and messages are
// not shared between tests.
class LightDataDialogTest : public QObject {
    Q_OBJECT
private slots:
    void storedValuesConfirmedUnchangedComeBackExactly();
    void noWayOfOkStoresARefusedText_data();
    void noWayOfOkStoresARefusedText();
    void leavingARefusedFieldKeepsTheFocusInIt();
    void theChosenFormEnablesItsFieldsInTabOrder();
    void escapeAndCancelStoreNothing();
    void minimiseAndRestoreKeepsTheInput();
};

void LightDataDialogTest::storedValuesConfirmedUnchangedComeBackExactly() {
    ScopedTestServices services;
    // The fixed seed gives the same number sequence on each run, so a failure can be repeated.
    std::mt19937_64 random(260);
    // The fixed cases are no light data, a flux alone, and all three values at once. The sum 0.1 +
    // 1233.2 need not be the double nearest to 1233.3, so a dialog that handed back a value read
    // from rounded text could fail the comparison.
    std::vector<std::optional<LightInput>> lights{std::nullopt,
                                                  LightInput{3350.0, std::nullopt, std::nullopt},
                                                  LightInput{0.1 + 1233.2, 72.4, 4200.0}};
    for (int i = 0; i < 8; ++i)
        lights.push_back(testing::randomLightInput(random));
    for (const std::optional<LightInput>& light : lights)
        for (OkBy way : kEveryOkWay) {
            const Answer answer =
                askAndAct(services, light, [way](QDialog& d) { pressOk(d, way); });
            // This check must come first, since the next line dereferences the answer. For the
            // case without light data it also tells an accepted empty value from a cancelled
            // dialog.
            QVERIFY2(answer, okByName(way));
            QVERIFY2(*answer == light, okByName(way));
        }
    QCOMPARE(services.messages.texts, QStringList());
}

void LightDataDialogTest::noWayOfOkStoresARefusedText_data() {
    // `whole` picks the light data the dialog opens with: true gives a luminaire flux alone, false
    // a light source flux and a ratio. It must match the form that `name` belongs to, or the field
    // would be disabled and take no keys.
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString sourceFlux = QStringLiteral("Ljuskällans ljusflöde skall ligga mellan 1 och "
                                              "10000000 lm!");
    const QString ratio = QStringLiteral("Armaturverkningsgraden skall ligga mellan 1 och 100 %!");
    const QString luminaireFlux = QStringLiteral("Armaturens ljusflöde skall ligga mellan 1 och "
                                                 "10000000 lm!");
    QTest::newRow("light source flux 0") << false << "lightSourceFluxEdit"
                                         << "0" << sourceFlux;
    QTest::newRow("light source flux too large") << false << "lightSourceFluxEdit"
                                                 << "10000000.5" << sourceFlux;
    // A text that is no number at all gets the same range message as a number outside the limits.
    QTest::newRow("light source flux of two points") << false << "lightSourceFluxEdit"
                                                     << "12.5.1" << sourceFlux;
    // The comma must count as a decimal separator here: dropped, it would leave 05, which lies
    // within 1 to 100 and would be stored.
    QTest::newRow("ratio 0.5") << false << "lightOutputRatioEdit"
                               << "0,5" << ratio;
    QTest::newRow("ratio 101") << false << "lightOutputRatioEdit"
                               << "101" << ratio;
    QTest::newRow("luminaire flux 0") << true << "luminaireFluxEdit"
                                      << "0" << luminaireFlux;
    QTest::newRow("luminaire flux a point") << true << "luminaireFluxEdit"
                                            << "." << luminaireFlux;
}

void LightDataDialogTest::noWayOfOkStoresARefusedText() {
    QFETCH(bool, whole);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, message);
    ScopedTestServices services;
    const std::optional<LightInput> shown =
        whole ? LightInput{std::nullopt, std::nullopt, 4200.0} : LightInput{3350.0, 80.0, {}};
    for (OkBy way : kEveryOkWay) {
        // Cleared for each way of OK, so the comparison at the end of the loop demands exactly one
        // message per attempt.
        services.messages.texts.clear();
        bool stayed = false;
        const Answer answer = askAndAct(services, shown, [&](QDialog& d) {
            FilteredEdit* edit = child<FilteredEdit>(&d, name);
            typeInto(edit, text);
            pressOk(d, way);
            // Read inside the script, because `askAndAct` hides the dialog as soon as this lambda
            // returns.
            stayed = d.isVisible() && QApplication::focusWidget() == edit;
        });
        QVERIFY2(stayed, okByName(way));
        QVERIFY2(!answer, okByName(way));
        QCOMPARE(services.messages.texts, QStringList{message});
    }
}

void LightDataDialogTest::leavingARefusedFieldKeepsTheFocusInIt() {
    ScopedTestServices services;
    const Answer answer = askAndAct(services, std::nullopt, [&](QDialog& d) {
        FilteredEdit* ratio = lightEdit(d, "lightOutputRatioEdit");
        typeInto(ratio, QStringLiteral("250"));
        QTest::keyClick(ratio, Qt::Key_Tab);
        // A failing QCOMPARE in here returns from the lambda only. The failure is recorded, the
        // dialog is closed as rejected and the test function goes on after `askAndAct`.
        QCOMPARE(QApplication::focusWidget(), ratio);
        QCOMPARE(services.messages.texts.size(), 1);
        // Put right, the field lets the user go on.
        typeInto(ratio, QStringLiteral("75"));
        QTest::keyClick(ratio, Qt::Key_Tab);
        // Tab goes from the ratio straight to OK, since the luminaire flux field is disabled in
        // this form.
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(&d, "okButton"));
        typeInto(lightEdit(d, "lightSourceFluxEdit"), QStringLiteral("1500,5"));
        pressOk(d, OkBy::Return);
    });
    // Still the single message from 250: neither the corrected 75 nor the OK added one.
    QCOMPARE(services.messages.texts.size(), 1);
    QVERIFY(answer);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(*answer, (std::optional<LightInput>{LightInput{1500.5, 75.0, std::nullopt}}));
}

void LightDataDialogTest::theChosenFormEnablesItsFieldsInTabOrder() {
    ScopedTestServices services;
    const Answer answer = askAndAct(services, std::nullopt, [&](QDialog& d) {
        FilteredEdit* sourceFlux = lightEdit(d, "lightSourceFluxEdit");
        FilteredEdit* luminaireFlux = lightEdit(d, "luminaireFluxEdit");
        QCOMPARE(QApplication::focusWidget(), sourceFlux);
        QVERIFY(!luminaireFlux->isEnabled());
        // Down the light source's fields to the buttons, past the field not in use.
        const QStringList order{"lightOutputRatioEdit",  "okButton",
                                "cancelButton",          "helpButton",
                                "lightSourceFormButton", "lightSourceFluxEdit"};
        // Each Tab goes to the widget the previous one reached, so a wrong step stops the walk at
        // once. The sixth brings the focus back to where it began.
        for (const QString& next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
        QTest::keyClick(sourceFlux, Qt::Key_E, Qt::AltModifier);
        // The form may change only after the key event has returned, so this waits; the checks
        // after it rely on the change being done.
        QTRY_VERIFY(luminaireFlux->isEnabled());
        QVERIFY(!sourceFlux->isEnabled());
        QVERIFY(!lightEdit(d, "lightOutputRatioEdit")->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), luminaireFlux);
        // Typed without clearing first: the dialog was opened without light data, so the field is
        // empty.
        QTest::keyClicks(luminaireFlux, QStringLiteral("4200"));
        pressOk(d, OkBy::Accelerator);
    });
    QVERIFY(answer);
    QCOMPARE(*answer, (std::optional<LightInput>{LightInput{std::nullopt, std::nullopt, 4200.0}}));
}

void LightDataDialogTest::escapeAndCancelStoreNothing() {
    ScopedTestServices services;
    const std::optional<LightInput> shown = LightInput{3350.0, 80.0, std::nullopt};
    // Wraps a way of closing so that a refused text, 0, stands in the flux field first. `close` is
    // captured by value because the returned lambda outlives this call's parameter.
    const auto typeThen = [](const std::function<void(QDialog&)>& close) {
        return [close](QDialog& d) {
            typeInto(lightEdit(d, "lightSourceFluxEdit"), QStringLiteral("0"));
            close(d);
        };
    };
    QVERIFY(!askAndAct(services, shown, typeThen([](QDialog&) {
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                       })));
    QVERIFY(!askAndAct(services, shown, typeThen([](QDialog& d) {
                           QTest::mouseClick(child<QPushButton>(&d, "cancelButton"),
                                             Qt::LeftButton);
                       })));
    QVERIFY(!askAndAct(services, shown, typeThen([](QDialog&) {
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
                       })));
    // Going from the refused field to Avbryt, by the mouse or its letter, is no exit from it:
    // nothing to tell.
    QCOMPARE(services.messages.texts, QStringList());
}

void LightDataDialogTest::minimiseAndRestoreKeepsTheInput() {
    ScopedTestServices services;
    const Answer answer =
        askAndAct(services, LightInput{3350.0, 80.0, std::nullopt}, [&](QDialog& d) {
            FilteredEdit* ratio = lightEdit(d, "lightOutputRatioEdit");
            typeInto(ratio, QStringLiteral("66"));
            testing::minimiseAndRestore(d);
            // The restored window must be active again before the focus is compared and OK is
            // pressed by key.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QCOMPARE(ratio->text(), QStringLiteral("66"));
            QCOMPARE(QApplication::focusWidget(), ratio);
            pressOk(d, OkBy::KeypadEnter);
        });
    QVERIFY(answer);
    // The flux comes back as it was opened, 3350, while the ratio is the typed 66 instead of 80.
    QCOMPARE(*answer, (std::optional<LightInput>{LightInput{3350.0, 66.0, std::nullopt}}));
}

QTEST_MAIN(LightDataDialogTest)
#include "LightDataDialogTest.moc"
