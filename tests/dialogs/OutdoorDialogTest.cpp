// SPDX-License-Identifier: GPL-3.0-or-later
// The outdoor installation dialog, headless: reset request, close computing the result,
// digit filter, focus on opening.
#include "WidgetTestSupport.h"

#include "core/Errors.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/RadioGroup.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <optional>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;
using lumora::testing::GlobalsGuard;

// Each test builds its own dialog. Tests that call ask() queue a script in
// services.dialogs.scripts first; it plays the user while the dialog is up, and its return value
// is the dialog's result code. Tests that read or write the program-wide outdoorResult() take a
// GlobalsGuard before anything else.
class OutdoorDialogTest : public QObject {
    Q_OBJECT
private slots:
    void designTimeFields();
    void resetRequestClearsFieldsOnce();
    void closeComputesResultAlsoOnCancel();
    void failedCountEndsWithOnlyTheDescription();
    void digitsOnlyAndFocusOnDescription();
    void buttonsCloseAndHelp();
};

void OutdoorDialogTest::designTimeFields() {
    OutdoorDialog d;
    QCOMPARE(d.windowTitle(), QString::fromUtf8("Kalkyl för utomhusbelysning"));
    QCOMPARE(d.fields().geometry, int(SingleSided));
    QCOMPARE(child<RadioGroup>(&d, "geometryGroup")->count(), kGeometryCount);
    // The number fields hold the text "0" from construction, while the description is empty. A
    // reset through ask() differs in one field: it puts "1" in the luminaires per pole.
    for (const char* name :
         {"polesEdit", "luminairesPerPoleEdit", "spacingEdit", "cableLayingEdit"})
        QCOMPARE(child<FilteredEdit>(&d, name)->text(), QStringLiteral("0"));
    QCOMPARE(child<FilteredEdit>(&d, "descriptionEdit")->text(), QString());
}

void OutdoorDialogTest::resetRequestClearsFieldsOnce() {
    GlobalsGuard guard;
    ScopedTestServices services;
    OutdoorDialog d;
    OutdoorFields seen;
    // Reads the fields while the dialog is up, so seen holds what the user would meet: after ask()
    // has handled the reset request and before closing computes the result.
    const auto seeAndAccept = [&](QDialog&) {
        seen = d.fields();
        return int(QDialog::Accepted);
    };
    // One script for each of the two ask() calls below.
    services.dialogs.scripts = {seeAndAccept, seeAndAccept};
    OutdoorFields edited;
    edited.geometry = SpanWire;
    edited.poles = QStringLiteral("20");
    edited.luminairesPerPole = QStringLiteral("3");
    edited.cablePrice = QStringLiteral("12");
    edited.description = QStringLiteral("Linspann 2x70");
    d.setFields(edited);

    // The flag goes in and out: ask() clears the fields when it is true and sets it to false, so
    // the second call with the same variable leaves them alone.
    bool reset = true;
    const std::optional<OutdoorResult> first = d.ask(reset);
    QVERIFY(first);
    QVERIFY(!reset);
    QCOMPARE(seen.geometry, int(SingleSided));
    QCOMPARE(seen.poles, QStringLiteral("0"));
    QCOMPARE(seen.luminairesPerPole, QStringLiteral("1"));
    QCOMPARE(seen.cablePrice, QStringLiteral("0"));
    QCOMPARE(seen.description, QString());
    QCOMPARE(first->LampsPerPole, 1);
    QCOMPARE(first->MaterialCost, 0.0);
    // The returned result is also left in the program-wide record.
    QCOMPARE(outdoorResult().LampsPerPole, 1);

    // Without the request the previous use's texts stay, whichever system that was.
    d.setFields(edited);
    const std::optional<OutdoorResult> second = d.ask(reset);
    QVERIFY(second);
    QCOMPARE(seen.geometry, int(SpanWire));
    QCOMPARE(seen.description, QStringLiteral("Linspann 2x70"));
    // The text "3" set through setFields() reaches the result as the number 3.
    QCOMPARE(second->LampsPerPole, 3);
    QCOMPARE(second->Description, QStringLiteral("Linspann 2x70"));
}

// A cancelled ask() returns nothing to its caller, yet the typed values still land in
// outdoorResult(), because the result is computed on closing whatever the answer was.
void OutdoorDialogTest::closeComputesResultAlsoOnCancel() {
    GlobalsGuard guard;
    ScopedTestServices services;
    OutdoorDialog d;
    services.dialogs.scripts.push_back([&](QDialog&) {
        child<FilteredEdit>(&d, "polesEdit")->setText(QStringLiteral("25"));
        child<FilteredEdit>(&d, "descriptionEdit")->setText(QStringLiteral("Avbruten"));
        return int(QDialog::Rejected);
    });
    bool reset = false;
    QCOMPARE(d.ask(reset), std::nullopt);
    QCOMPARE(services.dialogs.shown, QStringList{"OutdoorDialog"});
    QCOMPARE(outdoorResult().Description, QStringLiteral("Avbruten"));
    QCOMPARE(outdoorResult().Poles, 25);
}

void OutdoorDialogTest::failedCountEndsWithOnlyTheDescription() {
    GlobalsGuard guard;
    // An earlier result with 7 poles, so that the checks at the end can tell old values from new
    // ones.
    outdoorResult() = OutdoorResult{QStringLiteral("Gammal"), 7, 1, 2, 1};
    ScopedTestServices services;
    OutdoorDialog d;
    services.dialogs.scripts.push_back([&](QDialog&) {
        child<FilteredEdit>(&d, "descriptionEdit")->setText(QStringLiteral("Ny"));
        // An empty text does not convert to a number, so ask() throws even though the script
        // answers Accepted.
        child<FilteredEdit>(&d, "luminairesPerPoleEdit")->clear();
        return int(QDialog::Accepted);
    });
    bool reset = false;
    QVERIFY_THROWS_EXCEPTION(ConversionError, d.ask(reset));
    // The description is stored before the conversion fails. polesEdit still holds "0", which
    // would convert, but the old 7 remains: no pole count is written ahead of the failure.
    QCOMPARE(outdoorResult().Description, QStringLiteral("Ny"));
    QCOMPARE(outdoorResult().Poles, 7);
}

void OutdoorDialogTest::digitsOnlyAndFocusOnDescription() {
    ScopedTestServices services;
    OutdoorDialog d;
    d.show();
    // QApplication::focusWidget() is null unless a window of the program is active, so the focus
    // check has to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* description = child<FilteredEdit>(&d, "descriptionEdit");
    QCOMPARE(QApplication::focusWidget(), description);
    QTest::keyClicks(description, QStringLiteral("Mast 8m, 70W"));
    QCOMPARE(description->text(), QStringLiteral("Mast 8m, 70W"));
    QCOMPARE(services.beeper.count, 0);

    auto* spacing = child<FilteredEdit>(&d, "spacingEdit");
    spacing->setFocus(Qt::OtherFocusReason);
    // Removes the initial "0", which would otherwise stay in front of the typed digits.
    spacing->clear();
    QTest::keyClicks(spacing, QStringLiteral("32,5m"));
    QCOMPARE(spacing->text(), QStringLiteral("325"));
    // The comma and the "m" are refused with one beep each; 3, 2 and 5 get through and give "325".
    QCOMPARE(services.beeper.count, 2);
    d.close();
}

void OutdoorDialogTest::buttonsCloseAndHelp() {
    ScopedTestServices services;
    OutdoorDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* poles = child<FilteredEdit>(&d, "polesEdit");
    QTest::keyClick(poles, Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Return has closed the dialog, so it is shown again before Escape is tried.
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(poles, Qt::Key_Escape);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // The dialog is hidden by now; click() works on a hidden button as long as it is enabled.
    child<QPushButton>(&d, "helpButton")->click();
    QCOMPARE(services.help.contexts, std::vector<int>{250});
}

QTEST_MAIN(OutdoorDialogTest)
#include "OutdoorDialogTest.moc"
