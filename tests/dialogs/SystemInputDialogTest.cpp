// SPDX-License-Identifier: GPL-3.0-or-later
// The system input dialog, headless: filling, reading back, field checks on leaving a field,
// key filters, F4 and F6.
#include "OkKeys.h"
#include "RandomFields.h"
#include "TestDocument.h"
#include "WidgetTestSupport.h"

#include "core/Errors.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/LightDataDialog.h"
#include "dialogs/RoomDialog.h"
#include "dialogs/SystemInputDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <random>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;
using lumora::testing::GlobalsGuard;
using lumora::testing::inputEdit;
using lumora::testing::OkBy;

namespace {

// The label whose caption changes with a field, by the table's name.
QLabel* caption(const QDialog& d, QString SystemInput::*text) {
    // The member pointer selects the field's row in the dialog's table, and the label is then
    // found by the name in that row. Captions are thus addressed by the same key as the edits, and
    // no label name is spelled out in the tests.
    return child<QLabel>(&d, systemInputField(text).labelName);
}

// An ordinary function despite its name: the call has a parenthesis where the language's u8 prefix
// needs a quote directly after it. It turns the UTF-8 bytes of a literal holding letters such as ä
// or å into a QString for comparison.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// A fresh program state with built-in settings and a normal annuity project.
struct Env {
    // The order of the members matters. They are built from the top and torn down from the bottom,
    // so guard and services are in place before the first dialog exists and outlive the last one,
    // and dlg comes after the two dialogs that it is given.
    GlobalsGuard guard;
    ScopedTestServices services;
    LampChoiceDialog choice;
    OutdoorDialog outdoor;
    SystemInputDialog dlg{choice, outdoor, testDocument().state()};
    // Belongs to the Env so that successive fillNew calls hand over the same object. The numbering
    // within an alternative is tested across such a series of calls.
    AltNumbering numbering;

    // Fills the shared document, settings and lamp list in place, after the dialogs are built. The
    // fill comes last because it reads the record and the settings; moved up, it would show
    // whatever they held before.
    Env() {
        testDocument().record() = ProjectRecord();
        settingsRecord().setBuiltInDefaults();
        testDocument().state() = SessionState();
        lampList().clear();
        ProjectHeaderRef h = testDocument().record().header();
        h.setProject(QStringLiteral("Kv. Hjorten"));
        // Method 1 makes the rate field an interest rate. With method 2 the same field holds the
        // energy price rise, so a test that changes the method must fill the dialog again.
        h.setCalcMethod(1);
        // With a single alternative the dialog hides the alternative's name. The test of
        // comparative systems sets 2 here to bring it out.
        h.setAltNo(1);
        h.setSystNo(3);
        fillNew(1);
    }
    // Also serves to refill: the dialog is one object for the whole Env, and setValues must
    // replace what an earlier system left in it. Changes to the record or settings reach the
    // fields only through a new fill.
    void fillNew(int n) {
        dlg.setValues(newSystemInput(testDocument().record(), settingsRecord(), n, numbering));
    }
    // As the program fills and stores: with the project's own data.
    void fillStored(int n) {
        dlg.setValues(
            storedSystemInput(testDocument().record(), testDocument().data(), settingsRecord(), n));
    }
    // The overload that also takes the project's data, which holds what the record does not: a
    // long lamp life, the photometric source, the light and the room. Tests of those must store
    // through this one.
    void storeWithData(int n) {
        storeSystemInput(dlg.values(), testDocument().record(), testDocument().data(), n);
    }
    // The overload without project data, for tests that look at the record alone.
    void store(int n) { storeSystemInput(dlg.values(), testDocument().record(), n); }
    // The next modal dialog's answer.
    void script(std::function<int(QDialog&)> answer) {
        // The int that the answer returns stands for the dialog's result, QDialog::Accepted or
        // Rejected. The script must be in the list before the key or click that opens the dialog.
        services.dialogs.scripts.push_back(std::move(answer));
    }
    // The light source choice answers `result` with line `row` selected (-1: none).
    void scriptLampChoice(int row, int result) {
        // Row and result are captured by value because the answer runs later, when
        // scriptLampChoice has already returned. References to its parameters would dangle by
        // then.
        script([row, result](QDialog& d) {
            // The cast holds only if the next modal dialog is the light source choice, so the
            // caller must queue this just before F4 or the choose button. The list is refilled
            // first because a row can be selected only once the lamps of lampList() are in it.
            static_cast<LampChoiceDialog&>(d).refill();
            if (row >= 0)
                child<QListWidget>(&d, "lampListWidget")->setCurrentRow(row);
            return result;
        });
    }
    // Focus and key handling need an active window, so tests that press keys or ask for the focus
    // widget call this first. It gives false if the window is not active within Qt's waiting time;
    // callers wrap it in QVERIFY.
    bool showActive() {
        dlg.show();
        return QTest::qWaitForWindowActive(&dlg);
    }
    // Puts `text` in `edit` and leaves it with Tab.
    void leaveWithTab(QLineEdit* edit, const QString& text) {
        // The focus must be in the field before the Tab, or there is no leaving to check. setText
        // does not pass through the key handling, so a test can place a text that the key filter
        // might not let through.
        edit->setFocus(Qt::OtherFocusReason);
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // A copy of what has been reported since the Env was made. The list grows through a test, so
    // comparing it with one message also proves that nothing else was shown.
    QStringList messages() const { return services.messages.texts; }
    // F6 in the luminaire type, the outdoor dialog closed with OK, then this dialog closed.
    void takeOverOutdoorCostsAndClose() {
        // A failed QVERIFY here returns from this helper alone; the calling test goes on with its
        // next line.
        QVERIFY(showActive());
        // Accepts without touching the outdoor fields. The caller needs just the flag and the
        // captions that the takeover leaves behind, not particular costs.
        script([](QDialog&) { return int(QDialog::Accepted); });
        FilteredEdit* type = inputEdit(dlg, &SystemInput::luminaireType);
        type->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(type, Qt::Key_F6);
        QVERIFY(testDocument().state().Outdoor);
        // Closed so that the caller's next showActive is a new activation, the moment at which the
        // dialog decides which captions to show.
        dlg.reject();
    }
};

// Appends, so the row given to scriptLampChoice follows the order of the addLamp calls, counted
// from 0. The flux is left as LampItem sets it; a test that needs one writes it to the item
// afterwards. The life is a 16-bit number, at most 65535.
void addLamp(const char* type, double power, double ballast, double price, std::uint16_t life) {
    LampItem item;
    item.Type = QString::fromUtf8(type);
    item.Power = power;
    item.Ballast = ballast;
    item.Price = price;
    item.Life = life;
    lampList().append(item);
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for its namesake. Tests build their own Env, so none depends on the dialog or document left
// by the one before.
class SystemInputDialogTest : public QObject {
    Q_OBJECT
private slots:
    void defaultValuesFromBuiltInSettings();
    void energyPriceRiseInPlaceOfRate();
    void comparativeSystemsNumberedWithinAlternative();
    void storedValuesShowEveryDecimalAndReadBackUnchanged();
    void reopenedAndConfirmedKeepsEveryByte_data();
    void reopenedAndConfirmedKeepsEveryByte();
    void everyCheckedFieldCarriesItsCheck();
    void okRunsTheCheckOfTheFieldInTheFocus();
    void everyWayOfOkRunsTheCheck_data();
    void everyWayOfOkRunsTheCheck();
    void fieldCheckOnLeaving_data();
    void fieldCheckOnLeaving();
    void cancelNeverRunsTheCheck();
    void mouseOnOkStillRunsTheCheck();
    void valueTooLargeForItsFieldIsNeverStored();
    void keyFilters();
    void f6TakesOverOutdoorCosts();
    void f6CancelledLeavesDialogAsItWas();
    void activationRestoresStandardCaptions();
    void derivedIntervalFollowsLifeAndBurningTime();
    void f4FetchesLightSourceData();
    void f4WithoutSelectionGoesToLampType();
    void helpButtonOpensContext200();
    void eachSystemStartsAtDescription();
    void failedLampChoiceReportsOnceAndEnds();
    void twentyCharacterTextsShowWhole();
    void lightAndRoomGoWithTheSystemToTheProject();
};

void SystemInputDialogTest::defaultValuesFromBuiltInSettings() {
    Env env;
    SystemInputDialog& d = env.dlg;
    // Leftovers of an earlier system must go.
    for (QLineEdit* e :
         {inputEdit(d, &SystemInput::luminaireType), inputEdit(d, &SystemInput::luminaireCount),
          inputEdit(d, &SystemInput::lampType), inputEdit(d, &SystemInput::lampLife)})
        e->setText(QStringLiteral("9"));
    // Fills a dialog that is already in use. The four nines set above must be gone afterwards,
    // which the checks for empty fields further down confirm.
    env.fillNew(1);
    QCOMPARE(child<QGroupBox>(&d, "generalGroup")->title(), QStringLiteral("Kv. Hjorten"));
    // isHidden rather than isVisible, because the dialog is never shown in this test: inside an
    // unshown window isVisible is false for a label whether or not it was hidden on purpose.
    QVERIFY(child<QLabel>(&d, "alternativeLabel")->isHidden());
    QCOMPARE(child<QLabel>(&d, "systemNumberLabel")->text(), QStringLiteral("Armatursystem 1"));
    QCOMPARE(inputEdit(d, &SystemInput::description)->text(), QString());
    QCOMPARE(inputEdit(d, &SystemInput::saveFactor)->text(), QStringLiteral("0.00"));
    QCOMPARE(inputEdit(d, &SystemInput::energyPrice)->text(), QStringLiteral("0.60"));
    QCOMPARE(inputEdit(d, &SystemInput::burningTime)->text(), QStringLiteral("2000"));
    QCOMPARE(inputEdit(d, &SystemInput::writeOff)->text(), QStringLiteral("20"));
    QCOMPARE(caption(d, &SystemInput::rate)->text(), u8("Ränta (%)"));
    QCOMPARE(inputEdit(d, &SystemInput::rate)->text(), QStringLiteral("8.00"));
    // A new system has no default for the luminaire or the light source, so these fields must be
    // truly empty, not zero. The object name is the failure text, since the loop would not
    // otherwise tell which field it was.
    for (QLineEdit* e :
         {inputEdit(d, &SystemInput::luminaireType), inputEdit(d, &SystemInput::luminaireCount),
          inputEdit(d, &SystemInput::luminairePrice), inputEdit(d, &SystemInput::mounting),
          inputEdit(d, &SystemInput::lampCount), inputEdit(d, &SystemInput::lampType),
          inputEdit(d, &SystemInput::lampPower), inputEdit(d, &SystemInput::lampPrice),
          inputEdit(d, &SystemInput::lampLife), inputEdit(d, &SystemInput::ballast)})
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    // Padding is part of the expected text. A new system shows 25 in six characters, one space and
    // 25.00; a stored system shows the same amount in eight, with three spaces.
    QCOMPARE(inputEdit(d, &SystemInput::lampChange)->text(), QStringLiteral(" 25.00"));
    QCOMPARE(inputEdit(d, &SystemInput::cleaning)->text(), QStringLiteral(" 75.00"));
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(), QStringLiteral("24"));
    QCOMPARE(caption(d, &SystemInput::luminaireCount)->text(), QStringLiteral("Antal ( st )"));
    QCOMPARE(inputEdit(d, &SystemInput::luminaireType)->statusTip(),
             QStringLiteral("Ange armaturtyp, fabrikat, katalognummer etc.\rF6 för utomhusdialog"));
}

void SystemInputDialogTest::energyPriceRiseInPlaceOfRate() {
    Env env;
    // The Env has already filled the dialog for method 1, so the change of method and setting
    // shows only after the fillNew below.
    testDocument().record().header().setCalcMethod(2);
    settingsRecord().setEnergyPriceRise(3);
    env.fillNew(1);
    QCOMPARE(caption(env.dlg, &SystemInput::rate)->text(), u8("Energiprisökning (%)"));
    QCOMPARE(inputEdit(env.dlg, &SystemInput::rate)->text(), QStringLiteral("3.00"));
    // The field holds the price rise, so the stored rate stays.
    testDocument().record().syst(1).setRate(7.5);
    // At this point the field shows 3.00 and the record holds 7.5. A store that took the field for
    // an interest rate would leave 3 in the record.
    env.store(1);
    QCOMPARE(testDocument().record().syst(1).Rate(), 7.5);
}

void SystemInputDialogTest::comparativeSystemsNumberedWithinAlternative() {
    Env env;
    ProjectRecord& rec = testDocument().record();
    // More than one alternative makes the project a comparison, and the label with the
    // alternative's name must then be visible.
    rec.header().setAltNo(2);
    const char* names[] = {"Alt A", "Alt A", "Alt B"};
    const int alternatives[] = {1, 1, 2};
    for (int i = 1; i <= 3; ++i) {
        rec.syst(i).setAltName(QString::fromLatin1(names[i - 1]));
        rec.syst(i).setAlternative(alternatives[i - 1]);
    }
    // Systems 1 and 2 share alternative 1 and are numbered 1 and 2. System 3 opens alternative 2,
    // so its number starts again at 1. Systems count from 1 and these arrays from 0, hence i - 1
    // in the loops.
    const int expected[] = {1, 2, 1};
    for (int i = 1; i <= 3; ++i) {
        // The fills run in rising order with one shared numbering. System 1 has already been
        // filled once by the Env, and filling it again must still give number 1, not 2.
        env.fillNew(i);
        QVERIFY(!child<QLabel>(&env.dlg, "alternativeLabel")->isHidden());
        QCOMPARE(child<QLabel>(&env.dlg, "alternativeLabel")->text(),
                 QString::fromLatin1(names[i - 1]));
        QCOMPARE(child<QLabel>(&env.dlg, "systemNumberLabel")->text(),
                 QStringLiteral("Armatursystem %1").arg(expected[i - 1]));
    }
    // Stored systems are opened in falling order and without the numbering object, so the number
    // has to follow from the records themselves and not from which system was shown last.
    for (int i : {3, 2}) {
        env.fillStored(i);
        QCOMPARE(child<QLabel>(&env.dlg, "systemNumberLabel")->text(),
                 QStringLiteral("Armatursystem %1").arg(expected[i - 1]));
    }
}

void SystemInputDialogTest::storedValuesShowEveryDecimalAndReadBackUnchanged() {
    Env env;
    // System 2, so that the number in the label and the place in the record are seen to follow the
    // argument and not merely the first system.
    SystemRecordRef s = testDocument().record().syst(2);
    s.setDescr(u8("Allmänbelysning"));
    s.setSaveFactor(0.25);
    s.setEnergyPrice(0.8);
    s.setBurningTime(3000);
    s.setWriteOff(15);
    s.setRate(6.5);
    s.setLumType(QStringLiteral("Armatur X"));
    s.setLumNo(12);
    s.setLumPrice(995.5);
    s.setLumMont(120);
    s.setLampNo(2);
    s.setLampType(QStringLiteral("TL-D 58W"));
    s.setLampPower(58.6);
    s.setLampPrice(45);
    s.setLampLife(12000);
    s.setBallast(8);
    s.setLampChange(25);
    s.setLumCleaning(75);
    s.setMaintTermin(36);
    // A copy of the whole record, not a reference. The comparison at the end therefore also shows
    // that no other system and no header field was touched.
    const ProjectRecord before = testDocument().record();

    SystemInputDialog& d = env.dlg;
    env.fillStored(2);
    QCOMPARE(child<QLabel>(&d, "systemNumberLabel")->text(), QStringLiteral("Armatursystem 2"));
    QCOMPARE(inputEdit(d, &SystemInput::description)->text(), u8("Allmänbelysning"));
    QCOMPARE(inputEdit(d, &SystemInput::saveFactor)->text(), QStringLiteral("0.25"));
    QCOMPARE(inputEdit(d, &SystemInput::energyPrice)->text(), QStringLiteral("0.80"));
    QCOMPARE(inputEdit(d, &SystemInput::burningTime)->text(), QStringLiteral("3000"));
    QCOMPARE(inputEdit(d, &SystemInput::rate)->text(), QStringLiteral("6.50"));
    QCOMPARE(inputEdit(d, &SystemInput::luminaireCount)->text(), QStringLiteral("12"));
    // Stored amounts are set right in eight characters: 995.50 has six, so two spaces come first.
    // Reading back has to accept these leading spaces.
    QCOMPARE(inputEdit(d, &SystemInput::luminairePrice)->text(), QStringLiteral("  995.50"));
    QCOMPARE(inputEdit(d, &SystemInput::mounting)->text(), QStringLiteral("  120.00"));
    // The lamp power shows one decimal where the amounts show two, still in eight characters: four
    // spaces and 58.6.
    QCOMPARE(inputEdit(d, &SystemInput::lampPower)->text(), QStringLiteral("    58.6"));
    QCOMPARE(inputEdit(d, &SystemInput::ballast)->text(), QStringLiteral("    8.00"));
    QCOMPARE(inputEdit(d, &SystemInput::lampChange)->text(), QStringLiteral("   25.00"));
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(), QStringLiteral("36"));

    // Confirmed unchanged, everything comes back exactly as it was.
    env.store(2);
    // Equality of the complete record, so a value changed by being formatted and parsed again
    // would show even in a field whose text was not checked above.
    QVERIFY(testDocument().record() == before);
}

// Three outcomes are coded in two columns. Refused is true for a refusal with its message; false
// with a message is a warning that lets the focus go; false with an empty message is a plain pass.
void SystemInputDialogTest::fieldCheckOnLeaving_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("message");
    // The lower limit itself is allowed, while the next row shows that the upper limit, 10, is
    // not.
    QTest::newRow("price 0.10 passes")
        << systemInputField(&SystemInput::energyPrice).objectName << "0.10" << false << QString();
    QTest::newRow("price 10 refused")
        << systemInputField(&SystemInput::energyPrice).objectName << "10" << true
        << u8("Energipriset skall ligga mellan 0.10 och 10 kr!");
    QTest::newRow("rate 100 refused")
        << systemInputField(&SystemInput::rate).objectName << "100" << true
        << u8("Räntan skall vara större än 0 och mindre än 100 %");
    QTest::newRow("empty refused") << systemInputField(&SystemInput::lampPrice).objectName << ""
                                   << true << u8("Felaktig eller ingen inmatning!");
    QTest::newRow("5 lamps warned") << systemInputField(&SystemInput::lampCount).objectName << "5"
                                    << false << u8("Troligen fel antal ljuskällor i armaturen!");
    QTest::newRow("life 450 warned") << systemInputField(&SystemInput::lampLife).objectName << "450"
                                     << false << u8("Troligen felaktigt angiven livslängd!");
    QTest::newRow("life 100000 taken")
        << systemInputField(&SystemInput::lampLife).objectName << "100000" << false << QString();
    // One hour above the highest life allowed, 1000000.
    QTest::newRow("life 1000001 refused")
        << systemInputField(&SystemInput::lampLife).objectName << "1000001" << true
        << u8("Livslängden får vara högst 1000000 timmar!");
    QTest::newRow("power 0.5 refused")
        << systemInputField(&SystemInput::lampPower).objectName << "0.5" << true
        << u8("Ljuskällans effekt skall ligga mellan 1 och 10000 W!");
    // The text 50 is the cost of changing the lamps, since the test puts 2 lamps at 25 each in the
    // dialog. Cleaning must cost more than that, so an equal amount is refused.
    QTest::newRow("cleaning 2 x 25 refused")
        << systemInputField(&SystemInput::cleaning).objectName << "50" << true
        << u8("Rengöringskostnaden måste vara större än kostnadenför att byta ljuskällorna i "
              "armaturen!");
    QTest::newRow("interval 0 refused")
        << systemInputField(&SystemInput::cleaningInterval).objectName << "0" << true
        << u8("Tid mellan rengöring av armaturerna måste anges!\rOm ingen rengöring sker skall "
              "tiden sättas till 1000 månader");
}

// Drives one field at a time through a real loss of focus, so the whole chain is tested: Tab, the
// field's check, the message and where the focus ends up.
void SystemInputDialogTest::fieldCheckOnLeaving() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    Env env;
    // These two values serve the check of the cleaning cost, which compares with lamp count times
    // lamp change cost, here 2 x 25 = 50. In the rows that test the lamp count itself, the text is
    // replaced below.
    inputEdit(env.dlg, &SystemInput::lampCount)->setText(QStringLiteral("2"));
    inputEdit(env.dlg, &SystemInput::lampChange)->setText(QStringLiteral("25"));
    QVERIFY(env.showActive());
    auto* edit = child<QLineEdit>(&env.dlg, name);

    env.leaveWithTab(edit, text);
    // Compares the full list, so a check that ran twice for one Tab would fail here as well as one
    // that did not run.
    QCOMPARE(env.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    // Compares two truths: the focus is still in the field exactly when the row says refused. A
    // warning must let the focus move on.
    QCOMPARE(QApplication::focusWidget() == edit, refused);
    QCOMPARE(edit->text(), text); // a warning keeps the value; so does a refusal
    if (refused) {
        // Leaving again is refused again, and the field that was tabbed to saw no exit.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(env.messages(), (QStringList{message, message}));
        QCOMPARE(QApplication::focusWidget(), edit);
    }
}

void SystemInputDialogTest::cancelNeverRunsTheCheck() {
    // Leaves the focus in a field whose text the check is known to refuse, so if any way of
    // cancelling ran the check, it would show as a message. The lambda takes the Env because each
    // block below has its own.
    const auto refusedField = [](Env& env) {
        inputEdit(env.dlg, &SystemInput::energyPrice)->setFocus(Qt::OtherFocusReason);
        inputEdit(env.dlg, &SystemInput::energyPrice)->setText(QStringLiteral("10"));
    };
    {
        // A new Env for each way of closing, because the result and the message list would
        // otherwise carry over from the previous one.
        Env env;
        QVERIFY(env.showActive());
        refusedField(env);
        QTest::keyClick(inputEdit(env.dlg, &SystemInput::energyPrice), Qt::Key_Escape);
        QVERIFY(!env.dlg.isVisible());
        QCOMPARE(env.dlg.result(), int(QDialog::Rejected));
        QCOMPARE(env.messages(), QStringList());
    }
    {
        Env env;
        QVERIFY(env.showActive());
        refusedField(env);
        // QDialog turns the closing of a visible dialog into reject, so the result is Rejected
        // just as after Escape.
        env.dlg.close(); // the close box
        QVERIFY(!env.dlg.isVisible());
        QCOMPARE(env.dlg.result(), int(QDialog::Rejected));
        QCOMPARE(env.messages(), QStringList());
    }
    {
        // Clicking "&Avbryt" with the mouse just cancels.
        Env env;
        QVERIFY(env.showActive());
        refusedField(env);
        // The hardest case: a push button normally takes the focus when clicked, and losing the
        // focus is what runs a field's check. The dialog has to let this one loss pass.
        QTest::mouseClick(child<QPushButton>(&env.dlg, "cancelButton"), Qt::LeftButton);
        QVERIFY(!env.dlg.isVisible());
        QCOMPARE(env.dlg.result(), int(QDialog::Rejected));
        QCOMPARE(env.messages(), QStringList());
    }
}

void SystemInputDialogTest::mouseOnOkStillRunsTheCheck() {
    Env env;
    QVERIFY(env.showActive());
    inputEdit(env.dlg, &SystemInput::energyPrice)->setFocus(Qt::OtherFocusReason);
    inputEdit(env.dlg, &SystemInput::energyPrice)->setText(QStringLiteral("10"));
    // The click can reach the check in two ways, by taking the focus from the field and by OK
    // itself. The list compared below holds one message, so the user must not be told twice.
    QTest::mouseClick(child<QPushButton>(&env.dlg, "okButton"), Qt::LeftButton);
    QCOMPARE(env.messages(), QStringList{u8("Energipriset skall ligga mellan 0.10 och 10 kr!")});
    QVERIFY(env.dlg.isVisible());
    QCOMPARE(QApplication::focusWidget(), inputEdit(env.dlg, &SystemInput::energyPrice));
    // Once the field is mended the same click closes with OK.
    inputEdit(env.dlg, &SystemInput::energyPrice)->setText(QStringLiteral("0.75"));
    // A refusal must not leave the dialog stuck: with a valid text in the field the same button
    // works at once.
    QTest::mouseClick(child<QPushButton>(&env.dlg, "okButton"), Qt::LeftButton);
    QVERIFY(!env.dlg.isVisible());
    QCOMPARE(env.dlg.result(), int(QDialog::Accepted));
}

void SystemInputDialogTest::valueTooLargeForItsFieldIsNeverStored() {
    Env env;
    QVERIFY(env.showActive());
    inputEdit(env.dlg, &SystemInput::luminaireCount)->setText(QStringLiteral("1"));
    // Set without the focus ever being in the field, so no check on leaving has seen this value
    // before OK is pressed.
    inputEdit(env.dlg, &SystemInput::lampLife)->setText(QStringLiteral("1000001"));
    // OK repeats only the check of the field in the focus, but a life that the project cannot
    // hold is refused wherever it stands.
    inputEdit(env.dlg, &SystemInput::description)->setFocus(Qt::OtherFocusReason);
    // Return is pressed in the description, a different field from the one at fault. The refusal
    // must therefore come from OK's own look at the life, and the next lines expect the focus to
    // be moved there.
    QTest::keyClick(inputEdit(env.dlg, &SystemInput::description), Qt::Key_Return);
    QVERIFY(env.dlg.isVisible());
    QCOMPARE(env.messages(), QStringList{u8("Livslängden får vara högst 1000000 timmar!")});
    QCOMPARE(QApplication::focusWidget(), inputEdit(env.dlg, &SystemInput::lampLife));
    // Read back directly, it is a range error and the record is left alone.
    const ProjectRecord before = testDocument().record();
    const ProjectData data = testDocument().data();
    // Both overloads of storeSystemInput are tried, as each must refuse the life by itself without
    // relying on the dialog having stopped it.
    QVERIFY_THROWS_EXCEPTION(RangeError, env.store(1));
    QVERIFY_THROWS_EXCEPTION(RangeError, storeSystemInput(env.dlg.values(), testDocument().record(),
                                                          testDocument().data(), 1));
    QVERIFY(testDocument().record() == before);
    QCOMPARE(testDocument().data(), data);
}

void SystemInputDialogTest::reopenedAndConfirmedKeepsEveryByte_data() {
    QTest::addColumn<OkBy>("by");
    for (OkBy by : lumora::testing::kEveryOkWay)
        QTest::newRow(lumora::testing::okByName(by)) << by;
}

// A system reopened (Redigera > system) and confirmed without a change is stored exactly as
// it was, whatever its fields hold.
void SystemInputDialogTest::reopenedAndConfirmedKeepsEveryByte() {
    // Works on raw record bytes rather than typed values, so a stored number that its displayed
    // text cannot express exactly is covered too. Confirming must then give back the stored value,
    // not the parsed text.
    QFETCH(OkBy, by);
    Env env;
    // The seed is fixed, so a failing round can be repeated, and it differs for each way of
    // pressing OK, so the ways do not all test the same bytes.
    std::mt19937_64 random(41 + static_cast<int>(by));
    for (int round = 0; round < 8; ++round) {
        // Start of system 2 in the record: systems count from 1, so the first lies at
        // kSystemOffset and the second one kSystemSize further on.
        std::uint8_t* base = testDocument().record().bytes().data() + kSystemOffset + kSystemSize;
        // Fills just the record fields that the dialog's table names, each through its own
        // description in systemFields(), so that the random bytes suit the field's type.
        for (const SystemInputField& f : systemInputFields())
            lumora::testing::randomFieldBytes(base, fieldNamed(systemFields(), f.recordField),
                                              random);
        // Must follow the loop above, which would otherwise overwrite it with random bytes.
        testDocument().record().syst(2).setLampPower(17.5); // as typed: "17,5"
        // Every other round a life above the record's, kept in the project's data, the
        // photometric file the system came from, its light and its room.
        testDocument().clearData();
        // Rounds 0, 2, 4 and 6 carry project data. The other four have none, and there the store
        // must not create any either.
        if (round % 2 == 0) {
            // A life too long for the record is kept in two places: the record holds its limit and
            // the project's data the true figure. Both must survive, so the dialog may not write
            // the limit over the true life.
            testDocument().record().syst(2).setLampLife(kRecordLampLifeLimit);
            // The range starts one above the record's limit and includes the project's maximum, so
            // the life drawn always needs the project's data.
            testDocument().data().setLampLife(
                2, std::uniform_int_distribution<int>(kRecordLampLifeLimit + 1,
                                                      kMaxProjectLampLife)(random));
            testDocument().data().setPhotometricFile(
                2, PhotometricSource{QStringLiteral("armatur.ldt"), QStringLiteral("EULUMDAT"),
                                     QStringLiteral("Ljusfabriken AB"), QStringLiteral("LP-600"),
                                     QStringLiteral("LP-600-40"), QStringLiteral("2027-01-05")});
            // Its light and its room, with figures no text would give back exactly.
            std::uniform_real_distribution<double> flux(1, 1e7), ratio(1, 100), area(0.1, 1e6),
                power(0, 100);
            testDocument().data().setLight(2, LightInput{flux(random), ratio(random), {}});
            testDocument().data().setRoom(2, RoomInput{"KONTOR", "Korridor", "daylight",
                                                       area(random), power(random), power(random)});
        }
        // Copied after all the preparation and before the dialog sees anything, so the comparisons
        // cover the whole way from filling to storing.
        const ProjectRecord before = testDocument().record();
        const ProjectData data = testDocument().data();
        env.fillStored(2);
        // The same dialog is shown again in each round. What it remembers of an earlier system
        // must not reach the present one.
        QVERIFY(env.showActive());
        lumora::testing::pressOk(env.dlg, by);
        QCOMPARE(env.dlg.result(), int(QDialog::Accepted));
        QVERIFY(!env.dlg.isVisible());
        // Stores whatever the dialog gives back after OK, which overwrites system 2 in both the
        // record and the project's data. The round number in the next check tells whether project
        // data was involved: even means yes.
        env.storeWithData(2);
        QVERIFY2(testDocument().record() == before, qPrintable(QString::number(round)));
        QCOMPARE(testDocument().data(), data);
    }
    QCOMPARE(env.messages(), QStringList());
}

// Compares two sides found independently: the edits in the dialog that have a check attached, and
// the rows of the table that define one. A check that was never attached fails, and so does one
// that the table does not know.
void SystemInputDialogTest::everyCheckedFieldCarriesItsCheck() {
    Env env;
    QStringList carrying, checked;
    for (const FilteredEdit* e : env.dlg.findChildren<FilteredEdit*>())
        if (e->hasExitCheck())
            carrying << e->objectName();
    for (const SystemInputField& f : systemInputFields())
        if (f.check)
            checked << f.objectName;
    // Sorted because the order of the widgets in the dialog need not be that of the table; only
    // the sets of names have to agree.
    carrying.sort();
    checked.sort();
    QCOMPARE(carrying, checked);
}

namespace {

// Texts that some field's check refuses, some passes and some warns about; typed by keys, so
// each field's key filter and typing limit make of them what the user would get.
const QStringList kTypedTexts = {"",      "0",     "0.05",   "0.5",  "0.99",  "1",    "5",
                                 "10",    "50",    "51",     "100",  "450",   "8760", "8761",
                                 "65535", "65536", "100000", "9.99", "10000", "10001"};

// Types `text` over what `field` holds, with keys, in an active dialog.
void typeOver(FilteredEdit* field, const QString& text) {
    // Selecting all and pressing Backspace empties the field by key, as a user would, instead of
    // by setText. With an empty text the field is simply left empty, which is one of the cases
    // tested.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Types `text` into `field` and presses OK `by`; then what the check of the field says of the
// text it holds is what must have happened: a refusal keeps the dialog open with the focus in
// the field and its message, anything else closes it with OK (after a warning's message).
void checkOkAgainstTheFieldCheck(const SystemInputField& f, const QString& text, OkBy by,
                                 CheckOutcome* outcome = nullptr) {
    // A fresh dialog for each text, because an accepted one is closed and a refusal leaves its
    // message in the list.
    Env env;
    // Gives the cleaning check its basis, 2 x 25 = 50. If one of these two fields is itself under
    // test, the typing below replaces the value.
    inputEdit(env.dlg, &SystemInput::lampCount)->setText(QStringLiteral("2"));
    inputEdit(env.dlg, &SystemInput::lampChange)->setText(QStringLiteral("25"));
    QVERIFY(env.showActive());
    auto* field = child<FilteredEdit>(&env.dlg, f.objectName);
    typeOver(field, text);
    // Read back because the key filter or the length limit may have changed it. The expectation
    // has to rest on what the field holds, not on what was typed.
    const QString typed = field->text();
    // The expected result comes from calling the rule directly, with the lamp count and lamp
    // change cost that the dialog holds now. The test thus states that OK agrees with the rule,
    // without listing the rule's limits again.
    const CheckResult expected =
        checkField(*f.check, typed,
                   {false, inputEdit(env.dlg, &SystemInput::lampCount)->text(),
                    inputEdit(env.dlg, &SystemInput::lampChange)->text()});
    // Handed out before the first check below, since a failed check returns from this function at
    // once and the caller still reads the outcome.
    if (outcome)
        *outcome = expected.outcome;
    // Names the field, the text in it and the way of pressing OK. Without this a failure among
    // hundreds of combinations could not be traced.
    const QString where = f.objectName + QStringLiteral(" \"") + typed + QStringLiteral("\" ") +
                          QLatin1String(lumora::testing::okByName(by));
    lumora::testing::pressOk(env.dlg, by);
    QVERIFY2(env.messages() ==
                 (expected.message.isEmpty() ? QStringList() : QStringList{expected.message}),
             qPrintable(where + u' ' + env.messages().join(u'|')));
    // Pass and warning are treated alike from here on: both must close the dialog with OK, and
    // they differ only in the message compared above.
    const bool refused = expected.outcome == CheckOutcome::Refuse;
    QVERIFY2(env.dlg.isVisible() == refused, qPrintable(where));
    QVERIFY2((env.dlg.result() == QDialog::Accepted) == !refused, qPrintable(where));
    if (refused) {
        QVERIFY2(QApplication::focusWidget() == field, qPrintable(where));
        // A refusal must leave the text as typed, so that the user can correct it.
        QCOMPARE(field->text(), typed);
    }
}

} // namespace

// Enter in a field is OK pressed in it: every checked field, every typed text, as Tab would.
// (Enter stored 0.05 kr/kWh that Tab refuses.)
void SystemInputDialogTest::okRunsTheCheckOfTheFieldInTheFocus() {
    // Goes through 16 checked fields with 20 texts each, 320 dialogs in all, and therefore uses
    // one way of pressing OK. The test after this one covers the other ways with two texts for
    // each field.
    for (const SystemInputField& f : systemInputFields())
        if (f.check)
            for (const QString& text : kTypedTexts) {
                checkOkAgainstTheFieldCheck(f, text, OkBy::Return);
                // A failed check inside the helper ends the helper alone. Without this the loop
                // would run on and report the same fault over and over.
                if (QTest::currentTestFailed())
                    return;
            }
}

// One row for each way of pressing OK, taken from the shared list, so a way added there is tested
// here without further change.
void SystemInputDialogTest::everyWayOfOkRunsTheCheck_data() {
    QTest::addColumn<OkBy>("by");
    for (OkBy by : lumora::testing::kEveryOkWay)
        QTest::newRow(lumora::testing::okByName(by)) << by;
}

// Every way of pressing OK, in every checked field: a text it refuses and one it takes.
void SystemInputDialogTest::everyWayOfOkRunsTheCheck() {
    QFETCH(OkBy, by);
    // Entry k of both arrays belongs to the checked field number k in the order of the table. If a
    // checked field is moved or added in the table, the entries here must follow.
    const QString taken[] = {"0.5", "0.60", "2000", "20",    "8", "1",  "0",  "0",
                             "1",   "36",   "45",   "12000", "8", "25", "75", "24"};
    const QString refused[] = {"1", "0.05", "8761", "51", "100", "0", "",   "",
                               "0", "0.5",  "0",    "0",  "101", "",  "50", "0"};
    // Advanced for checked fields alone, so a field without a check uses up no entry in the
    // arrays.
    int k = 0;
    for (const SystemInputField& f : systemInputFields()) {
        if (!f.check)
            continue;
        checkOkAgainstTheFieldCheck(f, taken[k], by);
        CheckOutcome outcome = CheckOutcome::Pass;
        checkOkAgainstTheFieldCheck(f, refused[k], by, &outcome);
        // Makes sure that the text listed as refused really is one. If the rule changed so that it
        // passed, the helper would still be satisfied and the case would prove nothing about
        // refusals.
        QVERIFY2(outcome == CheckOutcome::Refuse, qPrintable(f.objectName));
        if (QTest::currentTestFailed())
            return;
        ++k;
    }
    // Both arrays have 16 entries. The count ties them to the table, so a check removed from the
    // table is noticed here.
    QCOMPARE(k, 16);
}

// Uses real key presses, because the filter acts on keys and setText would go past it.
void SystemInputDialogTest::keyFilters() {
    Env env;
    QVERIFY(env.showActive());
    // Types into an emptied field and returns what the field then holds.
    const auto typeInto = [](FilteredEdit* edit, const QString& keys) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->clear();
        QTest::keyClicks(edit, keys);
        return edit->text();
    };
    // A decimal comma is taken as a point: it is not refused, and the beep count stays at 0.
    QCOMPARE(typeInto(inputEdit(env.dlg, &SystemInput::saveFactor), QStringLiteral("0,75")),
             QStringLiteral("0.75"));
    QCOMPARE(env.services.beeper.count, 0);
    // In a whole number field the point is dropped with a beep and typing goes on, so 12.5 becomes
    // 125.
    QCOMPARE(typeInto(inputEdit(env.dlg, &SystemInput::burningTime), QStringLiteral("12.5")),
             QStringLiteral("125"));
    // The count runs for the whole test, so 1 means one beep since the start.
    QCOMPARE(env.services.beeper.count, 1);
    // The field holds two characters; the third digit is not taken.
    QCOMPARE(typeInto(inputEdit(env.dlg, &SystemInput::writeOff), QStringLiteral("123")),
             QStringLiteral("12"));
    // The light source type takes as many characters as a project keeps.
    QCOMPARE(typeInto(inputEdit(env.dlg, &SystemInput::lampType),
                      QStringLiteral("Metallhalogen 150W G12")),
             QStringLiteral("Metallhalogen 150W G"));
}

void SystemInputDialogTest::f6TakesOverOutdoorCosts() {
    Env env;
    SystemInputDialog& d = env.dlg;
    // Asks for the outdoor dialog's fields to be reset before it opens next. The spacing of 77 set
    // below is the leftover that must be gone by then.
    testDocument().state().OutdoorReset = true;
    OutdoorFields before = env.outdoor.fields();
    before.spacing = QStringLiteral("77");
    env.outdoor.setFields(before);
    QString spacingSeen;
    // Runs while the outdoor dialog is open, in the middle of the key press below, so capturing
    // local variables by reference is sound. It first notes the spacing as the dialog opened and
    // then fills in the figures to be taken over.
    env.script([&](QDialog&) {
        OutdoorFields f = env.outdoor.fields();
        spacingSeen = f.spacing;
        f.description = QStringLiteral("Mast 100E25");
        f.poles = QStringLiteral("25");
        f.luminairePrice = QStringLiteral("100");
        f.polePrice = QStringLiteral("249");
        f.mounting = QStringLiteral("50");
        env.outdoor.setFields(f);
        return int(QDialog::Accepted);
    });
    // Set while outdoor mode is still off, so the cleaning interval does not react yet. The
    // takeover by F6 has to work it out: 16000 h at 4000 h a year is 4 years, or the 48 months
    // expected below.
    inputEdit(d, &SystemInput::burningTime)->setText(QStringLiteral("4000"));
    inputEdit(d, &SystemInput::lampLife)->setText(QStringLiteral("16000"));
    QVERIFY(env.showActive());
    inputEdit(d, &SystemInput::luminaireType)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(inputEdit(d, &SystemInput::luminaireType), Qt::Key_F6);

    QCOMPARE(spacingSeen, QStringLiteral("0")); // the reset request was honoured
    // The request is used up by one opening; had it remained set, the next F6 would wipe the texts
    // again.
    QVERIFY(!testDocument().state().OutdoorReset);
    QVERIFY(testDocument().state().Outdoor);
    QCOMPARE(inputEdit(d, &SystemInput::luminaireType)->text(), QStringLiteral("Mast 100E25"));
    // Taken-over figures are set right in eight characters without decimals, so 25 follows six
    // spaces.
    QCOMPARE(inputEdit(d, &SystemInput::luminaireCount)->text(), QStringLiteral("      25"));
    // Luminaire and pole are added into one material cost for each mast: 100 + 249 = 349. The
    // mounting cost is taken over as it is.
    QCOMPARE(inputEdit(d, &SystemInput::luminairePrice)->text(), QStringLiteral("     349"));
    QCOMPARE(inputEdit(d, &SystemInput::mounting)->text(), QStringLiteral("      50"));
    QCOMPARE(inputEdit(d, &SystemInput::lampCount)->text(), QStringLiteral("       1"));
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(), QStringLiteral("48"));
    // Outdoor mode keeps the same fields but counts masts instead of luminaires, so the group
    // title and four captions must change together.
    QCOMPARE(child<QGroupBox>(&d, "luminaireGroup")->title(),
             QStringLiteral("Stolpar, Armaturer och kabel"));
    QCOMPARE(caption(d, &SystemInput::luminaireCount)->text(), u8("Antal stolpar/linspänn ( st )"));
    QCOMPARE(caption(d, &SystemInput::luminairePrice)->text(), u8("Materialkostnad / mast ( Kr )"));
    QCOMPARE(caption(d, &SystemInput::mounting)->text(), u8("Arbetskostnad / mast ( kr )"));
    QCOMPARE(caption(d, &SystemInput::lampCount)->text(), u8("Lampantal / mast ( st )"));

    // The check itself also follows the mode: a count of 0 is reported in terms of poles, not
    // luminaires.
    env.leaveWithTab(inputEdit(d, &SystemInput::luminaireCount), QStringLiteral("0"));
    QCOMPARE(env.messages(), QStringList{u8("Antal stolpar/linspänn måste anges!")});

    // F6 outside the luminaire type field does nothing.
    const QStringList shown = env.services.dialogs.shown;
    inputEdit(d, &SystemInput::description)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(inputEdit(d, &SystemInput::description), Qt::Key_F6);
    QCOMPARE(env.services.dialogs.shown, shown);
}

void SystemInputDialogTest::f6CancelledLeavesDialogAsItWas() {
    Env env;
    SystemInputDialog& d = env.dlg;
    // Changes the fields and then cancels, which separates what the outdoor dialog keeps for
    // itself from what may reach this dialog.
    env.script([&](QDialog&) {
        OutdoorFields f = env.outdoor.fields();
        f.poles = QStringLiteral("25");
        env.outdoor.setFields(f);
        return int(QDialog::Rejected);
    });
    QVERIFY(env.showActive());
    inputEdit(d, &SystemInput::luminaireType)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(inputEdit(d, &SystemInput::luminaireType), Qt::Key_F6);
    // The 25 poles must not arrive here, and the mode and captions below must stay as for an
    // indoor system.
    QCOMPARE(inputEdit(d, &SystemInput::luminaireCount)->text(), QString());
    QVERIFY(!testDocument().state().Outdoor);
    QCOMPARE(caption(d, &SystemInput::luminaireCount)->text(), QStringLiteral("Antal ( st )"));
    // The outdoor result was still computed on close, and the texts stay for the next F6.
    QCOMPARE(outdoorResult().Poles, 25);
    QCOMPARE(env.outdoor.fields().poles, QStringLiteral("25"));
}

void SystemInputDialogTest::activationRestoresStandardCaptions() {
    {
        // The outdoor flag still set: the outdoor captions stay when the dialog comes back.
        Env env;
        // The dialog is now closed with the outdoor captions in place, and the flag is still set.
        env.takeOverOutdoorCostsAndClose();
        QVERIFY(env.showActive());
        QCOMPARE(caption(env.dlg, &SystemInput::luminaireCount)->text(),
                 u8("Antal stolpar/linspänn ( st )"));
    }
    {
        // New or Open cleared the flag: activation restores the standard captions.
        Env env;
        SystemInputDialog& d = env.dlg;
        env.takeOverOutdoorCostsAndClose();
        // Cleared behind the dialog's back while it is closed. It can notice this only when it is
        // activated again, which the next line brings about.
        testDocument().state().Outdoor = false;
        QVERIFY(env.showActive());
        // The spaces around the word belong to the title, so it must be restored with them.
        QCOMPARE(child<QGroupBox>(&d, "luminaireGroup")->title(), QStringLiteral(" Armaturer "));
        QCOMPARE(caption(d, &SystemInput::luminaireCount)->text(), QStringLiteral("Antal ( st )"));
        QCOMPARE(caption(d, &SystemInput::luminairePrice)->text(),
                 QStringLiteral("Pris ( kr/st )"));
        QCOMPARE(caption(d, &SystemInput::mounting)->text(), QStringLiteral("Montage ( kr/st )"));
        QCOMPARE(caption(d, &SystemInput::lampCount)->text(), QStringLiteral("Lampantal ( st )"));
    }
}

void SystemInputDialogTest::derivedIntervalFollowsLifeAndBurningTime() {
    Env env;
    SystemInputDialog& d = env.dlg;
    // Not in outdoor mode: nothing is derived.
    inputEdit(d, &SystemInput::burningTime)->setText(QStringLiteral("4000"));
    // Both values are present, but the interval keeps the 24 months of the new system because the
    // outdoor flag is off.
    inputEdit(d, &SystemInput::lampLife)->setText(QStringLiteral("16000"));
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(), QStringLiteral("24"));

    // From here on the interval is life divided by yearly burning time, times 12 months, worked
    // out anew whenever one of the two texts changes.
    testDocument().state().Outdoor = true;
    QVERIFY(env.showActive());
    inputEdit(d, &SystemInput::lampLife)->setFocus(Qt::OtherFocusReason);
    inputEdit(d, &SystemInput::lampLife)->clear();
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(),
             QStringLiteral("24")); // empty life: nothing derived
    // Typed digit by digit, so the interval is also derived from the unfinished numbers on the
    // way. The last one counts: 10000 / 4000 x 12 = 30.
    QTest::keyClicks(inputEdit(d, &SystemInput::lampLife), QStringLiteral("10000"));
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(), QStringLiteral("30"));
    inputEdit(d, &SystemInput::burningTime)->setText(QStringLiteral("8000"));
    inputEdit(d, &SystemInput::lampLife)->setText(QStringLiteral("3000"));
    // 3000 / 8000 x 12 is 4.5 and gives 4, while 1000 / 8000 x 12 just below is 1.5 and gives 2. A
    // half goes to the even number, so ordinary rounding upwards would fail here.
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(), QStringLiteral("4"));
    inputEdit(d, &SystemInput::lampLife)->setText(QStringLiteral("1000"));
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(), QStringLiteral("2"));

    // The life is emptied first, so the change of burning time has nothing to work with and the
    // interval keeps its 2.
    inputEdit(d, &SystemInput::lampLife)->clear();
    inputEdit(d, &SystemInput::burningTime)->setText(QStringLiteral("4000"));
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(), QStringLiteral("2"));

    // Erasing the burning time to retype it: the conversion error is reported, the interval
    // keeps its text and the dialog stays open.
    inputEdit(d, &SystemInput::lampLife)->setText(QStringLiteral("16000"));
    // Emptied so that the comparison below sees just the message caused by erasing the burning
    // time.
    env.services.messages.texts.clear();
    // Empties the field at a moment when the life is present and outdoor mode is on, so the
    // derivation runs and has to convert an empty text.
    inputEdit(d, &SystemInput::burningTime)->clear();
    QCOMPARE(env.messages(), QStringList{QStringLiteral("'' is not a valid integer value")});
    // Still the value from before the erasing: 16000 / 4000 x 12 = 48.
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(), QStringLiteral("48"));
    QVERIFY(d.isVisible());
}

void SystemInputDialogTest::f4FetchesLightSourceData() {
    Env env;
    SystemInputDialog& d = env.dlg;
    addLamp("TL-D 36W/840", 36, 8.5, 45.5, 12000);
    addLamp("HQI-T 150W/NDL med ett mycket långt namn", 150, 15, 390, 6000);
    // Row 1 is the second lamp added, the one with the long name.
    env.scriptLampChoice(1, QDialog::Accepted);
    QVERIFY(env.showActive());
    inputEdit(d, &SystemInput::description)->setFocus(Qt::OtherFocusReason);
    // Unlike F6, F4 also works from the description field.
    QTest::keyClick(inputEdit(d, &SystemInput::description), Qt::Key_F4);
    QCOMPARE(env.services.dialogs.shown, QStringList{"LampChoiceDialog"});
    QCOMPARE(inputEdit(d, &SystemInput::lampType)->text(),
             u8("HQI-T 150W/NDL med ett mycket långt namn"));
    // Values from the lamp list have formats of their own: power and ballast fill five characters,
    // the price has two decimals and no padding.
    QCOMPARE(inputEdit(d, &SystemInput::lampPower)->text(), QStringLiteral("  150"));
    QCOMPARE(inputEdit(d, &SystemInput::lampPrice)->text(), QStringLiteral("390.00"));
    QCOMPARE(inputEdit(d, &SystemInput::lampLife)->text(), QStringLiteral("6000"));
    QCOMPARE(inputEdit(d, &SystemInput::ballast)->text(), QStringLiteral(" 15.0"));
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(),
             QStringLiteral("24")); // not outdoor
    // The focus moves past the fields just filled to the lamp change cost, which the lamp list
    // does not supply.
    QCOMPARE(QApplication::focusWidget(), inputEdit(d, &SystemInput::lampChange));
    // The long type is shown whole and stored cut to 20 characters.
    env.store(1);
    // The first 20 characters, ending with the first letter of the word ett. The dialog may show
    // more than the record can keep.
    QCOMPARE(testDocument().record().syst(1).LampType(), QStringLiteral("HQI-T 150W/NDL med e"));

    // "&Välj" does the same; in outdoor mode the interval follows the chosen life.
    testDocument().state().Outdoor = true;
    inputEdit(d, &SystemInput::burningTime)->setText(QStringLiteral("4000"));
    // The first lamp, with a life of 12000 h. At 4000 h a year that gives 12000 / 4000 x 12 = 36
    // months, the interval expected below.
    env.scriptLampChoice(0, QDialog::Accepted);
    QTest::mouseClick(child<QPushButton>(&d, "chooseLampButton"), Qt::LeftButton);
    QCOMPARE(inputEdit(d, &SystemInput::lampPower)->text(), QStringLiteral("   36"));
    QCOMPARE(inputEdit(d, &SystemInput::lampPrice)->text(), QStringLiteral("45.50"));
    QCOMPARE(inputEdit(d, &SystemInput::ballast)->text(), QStringLiteral("  8.5"));
    QCOMPARE(inputEdit(d, &SystemInput::cleaningInterval)->text(), QStringLiteral("36"));
}

void SystemInputDialogTest::f4WithoutSelectionGoesToLampType() {
    Env env;
    SystemInputDialog& d = env.dlg;
    addLamp("TL-D 36W/840", 36, 8.5, 45.5, 12000);
    // OK with no line selected means that nothing is fetched, and the user is put in the lamp type
    // field to enter the lamp by hand.
    env.scriptLampChoice(-1, QDialog::Accepted);
    QVERIFY(env.showActive());
    inputEdit(d, &SystemInput::description)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(inputEdit(d, &SystemInput::description), Qt::Key_F4);
    QCOMPARE(QApplication::focusWidget(), inputEdit(d, &SystemInput::lampType));
    QCOMPARE(inputEdit(d, &SystemInput::lampType)->text(), QString());

    // A line is selected this time but the choice is cancelled, so the selection must not be used.
    env.scriptLampChoice(0, QDialog::Rejected);
    QTest::keyClick(inputEdit(d, &SystemInput::lampType), Qt::Key_F4);
    QCOMPARE(inputEdit(d, &SystemInput::lampType)->text(), QString());
}

void SystemInputDialogTest::helpButtonOpensContext200() {
    Env env;
    // click() needs neither a visible window nor the focus, so the dialog is not shown here.
    child<QPushButton>(&env.dlg, "helpButton")->click();
    QCOMPARE(env.services.help.contexts, std::vector<int>{200});
}

void SystemInputDialogTest::eachSystemStartsAtDescription() {
    Env env;
    SystemInputDialog& d = env.dlg;
    QVERIFY(env.showActive());
    // The last system ended in an emptied light source life.
    inputEdit(d, &SystemInput::lampLife)->setFocus(Qt::TabFocusReason);
    // Closing without OK skips the checks, so the empty life does not hold the dialog open.
    d.reject();

    // Both ways of filling are tried, as either could leave the focus where the previous system
    // ended.
    for (const bool stored : {false, true}) {
        if (stored)
            env.fillStored(2);
        else
            env.fillNew(2);
        QVERIFY(env.showActive());
        // Waits for the focus instead of demanding it at once, since it may settle only after the
        // window has become active.
        QTRY_COMPARE(QApplication::focusWidget(), inputEdit(d, &SystemInput::description));
        // Sent to whichever widget has the focus and not to the description by name, so the text
        // lands where a user's typing would.
        QTest::keyClicks(QApplication::focusWidget(), "Korridor");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(inputEdit(d, &SystemInput::description)->text(), QString("Korridor"));
        // The empty life was left when the focus went to the description. That move is the
        // dialog's own, and the user must see no message for it.
        QCOMPARE(env.messages(), QStringList());
        QCOMPARE(QApplication::focusWidget(), inputEdit(d, &SystemInput::saveFactor));
        d.reject();
    }
}

void SystemInputDialogTest::failedLampChoiceReportsOnceAndEnds() {
    Env env;
    SystemInputDialog& d = env.dlg;
    addLamp("T8 36W/840 konv. don", 36, 8.5, 45.5, 12000);
    env.scriptLampChoice(0, QDialog::Accepted);
    // Outdoor mode together with the burning time erased below makes the derivation of the
    // interval fail as soon as the chosen lamp's life is written.
    testDocument().state().Outdoor = true;
    QVERIFY(env.showActive());
    // Gives no message yet, because the life is still empty and nothing is derived from it.
    inputEdit(d, &SystemInput::burningTime)->clear();
    inputEdit(d, &SystemInput::description)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(inputEdit(d, &SystemInput::description), Qt::Key_F4);
    // The failure ends the command where it occurs: after the life, before the rest.
    QCOMPARE(env.messages(), QStringList{"'' is not a valid integer value"});
    QCOMPARE(inputEdit(d, &SystemInput::lampLife)->text(), QStringLiteral("12000"));
    // The ballast comes after the life in the order of filling and is not reached. The focus stays
    // in the description for the same reason, since moving it is a later step.
    QCOMPARE(inputEdit(d, &SystemInput::ballast)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), inputEdit(d, &SystemInput::description));
}

void SystemInputDialogTest::twentyCharacterTextsShowWhole() {
    Env env;
    SystemInputDialog& d = env.dlg;
    // Shown first, so that the fields have their real width and font when they are measured.
    QVERIFY(env.showActive());
    // Exactly 20 characters, the length at which the record cuts a lamp type.
    const QString type = QStringLiteral("T8 36W/840 konv. don");
    for (QLineEdit* e :
         {inputEdit(d, &SystemInput::description), inputEdit(d, &SystemInput::luminaireType),
          inputEdit(d, &SystemInput::lampType)}) {
        e->setText(type);
        e->setCursorPosition(int(type.size()));
        // Not scrolled: the cursor after the last character stands where the text ends.
        const QRect cursor = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The cursor rectangle is given in the field's own coordinates. A text too wide for the
        // field is scrolled to the left, which puts the cursor nearer the edge than the text is
        // long.
        QVERIFY2(cursor.center().x() >= e->fontMetrics().horizontalAdvance(type),
                 qPrintable(e->objectName()));
    }
}

// Alt+L and Alt+U open the light data and the room of the system; what they give goes with the
// system into the project's own data, and a light source chosen with its flux fills the flux.
void SystemInputDialogTest::lightAndRoomGoWithTheSystemToTheProject() {
    Env env;
    env.fillStored(1);
    QVERIFY(env.showActive());
    // Fills the light data dialog through its edits, as a user would. The names must match the
    // edits in that dialog.
    env.script([](QDialog& d) {
        child<QLineEdit>(&d, "lightSourceFluxEdit")->setText(QStringLiteral("3350"));
        child<QLineEdit>(&d, "lightOutputRatioEdit")->setText(QStringLiteral("85"));
        return int(QDialog::Accepted);
    });
    // An accelerator presses its button, which clicks a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    // The list holds the dialogs in the order opened, so waiting for it also makes sure that the
    // first script is used before the next one is added.
    QTRY_COMPARE(env.services.dialogs.shown, QStringList{"LightDataDialog"});
    env.script([](QDialog& d) {
        // The cast relies on Alt+U opening the room dialog. The last text is left empty and must
        // come back as an absent value, not as 0; the room comparison below expects an empty last
        // member.
        static_cast<RoomDialog&>(d).setValues({QStringLiteral("SKOLOR"), QStringLiteral("Klassrum"),
                                               QStringLiteral("presence"), QStringLiteral("60"),
                                               QStringLiteral("0.3"), QString()});
        return int(QDialog::Accepted);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(env.services.dialogs.shown, (QStringList{"LightDataDialog", "RoomDialog"}));
    // Until now the light and the room exist only in the dialog; this store is what puts them into
    // the project's data.
    env.storeWithData(1);
    // A reference, so the comparison at the end of the test sees the result of the second store
    // too.
    const ProjectData& data = testDocument().data();
    QCOMPARE(data.light(1), (std::optional<LightInput>(LightInput{3350.0, 85.0, {}})));
    QCOMPARE(data.room(1), (std::optional<RoomInput>(
                               RoomInput{"SKOLOR", "Klassrum", "presence", 60.0, 0.3, {}})));

    // A light source of the database with its flux: the flux is the system's, the ratio stays.
    lampList().clear();
    addLamp("LED-rör T8 120cm 18W", 18, 0, 120, 50000);
    // Written to the item in the list, because addLamp has no parameter for the flux.
    lampList().item(0).Flux = 2000;
    // Fills from what was just stored, so the dialog starts with the flux of 3350 and the ratio of
    // 85.
    env.fillStored(1);
    env.scriptLampChoice(0, QDialog::Accepted);
    QTest::keyClick(inputEdit(env.dlg, &SystemInput::description), Qt::Key_F4);
    env.storeWithData(1);
    // The chosen lamp's 2000 replaces the 3350 entered by hand. The ratio of 85 belongs to the
    // luminaire data and not to the lamp, so it must survive the choice.
    QCOMPARE(data.light(1), (std::optional<LightInput>(LightInput{2000.0, 85.0, {}})));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(SystemInputDialogTest)
#include "SystemInputDialogTest.moc"
