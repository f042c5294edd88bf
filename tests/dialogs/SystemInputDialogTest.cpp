// The system input dialog, headless: filling, reading back, field checks on leaving a field,
// key filters, F4 and F6.
#include "DialogTestUtil.h"

#include "core/Errors.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/SystemInputDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::GlobalsGuard;

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// A fresh program state with built-in settings and a normal annuity project.
struct Env {
    GlobalsGuard guard;
    ScopedTestServices services;
    LampChoiceDialog choice;
    OutdoorDialog trafic;
    SystemInputDialog dlg{choice, trafic};

    Env() {
        projectRecord() = ProjectRecord();
        settingsRecord().setBuiltInDefaults();
        sessionState() = SessionState();
        lampList().clear();
        ProjectHeaderRef h = projectRecord().header();
        h.setProject(QStringLiteral("Kv. Hjorten"));
        h.setCalcMethod(1);
        h.setAltNo(1);
        h.setSystNo(3);
        dlg.SetDefaultValues(1);
    }
    bool showActive() {
        dlg.show();
        return QTest::qWaitForWindowActive(&dlg);
    }
    // Puts `text` in `field` and leaves it with Tab.
    void leaveWithTab(QLineEdit* field, const QString& text) {
        field->setFocus(Qt::OtherFocusReason);
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    QStringList messages() const { return services.messages.texts; }
};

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

class InputDlgTest : public QObject {
    Q_OBJECT
private slots:
    void defaultValuesFromBuiltInSettings();
    void energyPriceRiseInPlaceOfRate();
    void comparativeSystemsNumberedWithinAlternative();
    void oldValuesFormatsAndReadBack();
    void fieldCheckOnLeaving_data();
    void fieldCheckOnLeaving();
    void cancelNeverRunsTheCheck();
    void mouseOnOkStillRunsTheCheck();
    void enterClosesWithoutChecks();
    void valueTooLargeForItsFieldIsNeverStored();
    void keyFilters();
    void f6TakesOverOutdoorCosts();
    void f6CancelledLeavesDialogAsItWas();
    void activationRestoresStandardCaptions();
    void derivedIntervalFollowsLifeAndBurningTime();
    void f4FetchesLightSourceData();
    void f4WithoutSelectionGoesToLampType();
    void outdoorRecordFilledWhileFlagIsSet();
    void helpButtonOpensContext200();
};

void InputDlgTest::defaultValuesFromBuiltInSettings() {
    Env env;
    SystemInputDialog& d = env.dlg;
    // Leftovers of an earlier system must go.
    for (QLineEdit* e : {d.EditLumType, d.EditLumNo, d.EditLampType, d.EditLampLife})
        e->setText(QStringLiteral("9"));
    d.SetDefaultValues(1);
    QCOMPARE(d.GroupBox1->title(), QStringLiteral("Kv. Hjorten"));
    QVERIFY(d.Label3->isHidden());
    QCOMPARE(d.Label4->text(), QStringLiteral("Armatursystem 1"));
    QCOMPARE(d.EditDescr->text(), QString());
    QCOMPARE(d.EditSaveFactor->text(), QStringLiteral("0.00"));
    QCOMPARE(d.EditEnergyPrice->text(), QStringLiteral("0.60"));
    QCOMPARE(d.EditBurningTime->text(), QStringLiteral("2000"));
    QCOMPARE(d.EditWriteOff->text(), QStringLiteral("20"));
    QCOMPARE(d.Label6->text(), u8("Ränta (%)"));
    QCOMPARE(d.EditRate->text(), QStringLiteral("8.00"));
    for (QLineEdit* e :
         {d.EditLumType, d.EditLumNo, d.EditLumPrice, d.EditLumMont, d.EditLampNo, d.EditLampType,
          d.EditLampPower, d.EditLampPrice, d.EditLampLife, d.EditBallast})
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QCOMPARE(d.EditLampChange->text(), QStringLiteral(" 25.00"));
    QCOMPARE(d.EditLumCleaning->text(), QStringLiteral(" 75.00"));
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("24"));
    QCOMPARE(d.Label10->text(), QStringLiteral("Antal ( st )"));
    QCOMPARE(d.EditLumType->statusTip(),
             QStringLiteral("Ange armaturtyp, fabrikat, katalognummer etc.\rF6 för utomhusdialog"));
}

void InputDlgTest::energyPriceRiseInPlaceOfRate() {
    Env env;
    projectRecord().header().setCalcMethod(2);
    settingsRecord().setEnergyPriceRise(3);
    env.dlg.SetDefaultValues(1);
    QCOMPARE(env.dlg.Label6->text(), u8("Energiprisökning (%)"));
    QCOMPARE(env.dlg.EditRate->text(), QStringLiteral("3.00"));
    // The field holds the price rise, so the stored rate stays.
    projectRecord().syst(1).setRate(7.5);
    env.dlg.GetValues(1);
    QCOMPARE(projectRecord().syst(1).Rate(), 7.5);
}

void InputDlgTest::comparativeSystemsNumberedWithinAlternative() {
    Env env;
    ProjectRecord& rec = projectRecord();
    rec.header().setAltNo(2);
    const char* names[] = {"Alt A", "Alt A", "Alt B"};
    const int alternatives[] = {1, 1, 2};
    for (int i = 1; i <= 3; ++i) {
        rec.syst(i).setAltName(QString::fromLatin1(names[i - 1]));
        rec.syst(i).setAlternative(alternatives[i - 1]);
    }
    const int expected[] = {1, 2, 1};
    for (int i = 1; i <= 3; ++i) {
        env.dlg.SetDefaultValues(i);
        QVERIFY(!env.dlg.Label3->isHidden());
        QCOMPARE(env.dlg.Label3->text(), QString::fromLatin1(names[i - 1]));
        QCOMPARE(env.dlg.Label4->text(), QStringLiteral("Armatursystem %1").arg(expected[i - 1]));
    }
    for (int i : {3, 2}) {
        env.dlg.SetOldValues(i);
        QCOMPARE(env.dlg.Label4->text(), QStringLiteral("Armatursystem %1").arg(expected[i - 1]));
    }
}

void InputDlgTest::oldValuesFormatsAndReadBack() {
    Env env;
    SystemRecordRef s = projectRecord().syst(2);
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
    const ProjectRecord before = projectRecord();

    SystemInputDialog& d = env.dlg;
    d.SetOldValues(2);
    QCOMPARE(d.Label4->text(), QStringLiteral("Armatursystem 2"));
    QCOMPARE(d.EditDescr->text(), u8("Allmänbelysning"));
    QCOMPARE(d.EditSaveFactor->text(), QStringLiteral("0.25"));
    QCOMPARE(d.EditEnergyPrice->text(), QStringLiteral("0.80"));
    QCOMPARE(d.EditBurningTime->text(), QStringLiteral("3000"));
    QCOMPARE(d.EditRate->text(), QStringLiteral("6.50"));
    QCOMPARE(d.EditLumNo->text(), QStringLiteral("12"));
    QCOMPARE(d.EditLumPrice->text(), QStringLiteral("  995.50"));
    QCOMPARE(d.EditLumMont->text(), QStringLiteral("  120.00"));
    QCOMPARE(d.EditLampPower->text(), QStringLiteral("      59"));
    QCOMPARE(d.EditBallast->text(), QStringLiteral("    8.00"));
    QCOMPARE(d.EditLampChange->text(), QStringLiteral("   25.00"));
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("36"));

    d.GetValues(2);
    QCOMPARE(projectRecord().syst(2).LampPower(), 59.0);
    // Everything else comes back exactly as it was.
    projectRecord().syst(2).setLampPower(58.6);
    QVERIFY(projectRecord() == before);
}

void InputDlgTest::fieldCheckOnLeaving_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("message");
    QTest::newRow("price 0.10 passes") << "EditEnergyPrice"
                                       << "0.10" << false << QString();
    QTest::newRow("price 10 refused")
        << "EditEnergyPrice"
        << "10" << true << u8("Energipriset skall ligga mellan 0.10 och 10 kr!");
    QTest::newRow("rate 100 refused")
        << "EditRate"
        << "100" << true << u8("Räntan skall vara större än 0 och mindre än 100 %");
    QTest::newRow("empty refused") << "EditLampPrice"
                                   << "" << true << u8("Felaktig eller ingen inmatning!");
    QTest::newRow("5 lamps warned")
        << "EditLampNo"
        << "5" << false << u8("Troligen fel antal ljuskällor i armaturen!");
    QTest::newRow("life 450 warned")
        << "EditLampLife"
        << "450" << false << u8("Troligen felaktigt angiven livslängd!");
    QTest::newRow("life 70000 refused")
        << "EditLampLife"
        << "70000" << true << u8("Livslängden får vara högst 65535 timmar!");
    QTest::newRow("power 0.5 refused")
        << "EditLampPower"
        << "0.5" << true << u8("Ljuskällans effekt skall ligga mellan 1 och 10000 W!");
    QTest::newRow("cleaning 2 x 25 refused")
        << "EditLumCleaning"
        << "50" << true
        << u8("Rengöringskostnaden måste vara större än kostnadenför att byta ljuskällorna i "
              "armaturen!");
    QTest::newRow("interval 0 refused")
        << "EditMaintTermin"
        << "0" << true
        << u8("Tid mellan rengöring av armaturerna måste anges!\rOm ingen rengöring sker skall "
              "tiden sättas till 1000 månader");
}

void InputDlgTest::fieldCheckOnLeaving() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    Env env;
    env.dlg.EditLampNo->setText(QStringLiteral("2"));
    env.dlg.EditLampChange->setText(QStringLiteral("25"));
    QVERIFY(env.showActive());
    auto* edit = lumora::testing::child<QLineEdit>(&env.dlg, qPrintable(field));

    env.leaveWithTab(edit, text);
    QCOMPARE(env.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(QApplication::focusWidget() == edit, refused);
    QCOMPARE(edit->text(), text); // a warning keeps the value; so does a refusal
    if (refused) {
        // Leaving again is refused again, and the field that was tabbed to saw no exit.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(env.messages(), (QStringList{message, message}));
        QCOMPARE(QApplication::focusWidget(), edit);
    }
}

void InputDlgTest::cancelNeverRunsTheCheck() {
    const auto refusedField = [](Env& env) {
        env.dlg.EditEnergyPrice->setFocus(Qt::OtherFocusReason);
        env.dlg.EditEnergyPrice->setText(QStringLiteral("10"));
    };
    {
        Env env;
        QVERIFY(env.showActive());
        refusedField(env);
        QTest::keyClick(env.dlg.EditEnergyPrice, Qt::Key_Escape);
        QVERIFY(!env.dlg.isVisible());
        QCOMPARE(env.dlg.result(), int(QDialog::Rejected));
        QCOMPARE(env.messages(), QStringList());
    }
    {
        Env env;
        QVERIFY(env.showActive());
        refusedField(env);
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
        QTest::mouseClick(env.dlg.BtnCancel, Qt::LeftButton);
        QVERIFY(!env.dlg.isVisible());
        QCOMPARE(env.dlg.result(), int(QDialog::Rejected));
        QCOMPARE(env.messages(), QStringList());
    }
}

void InputDlgTest::mouseOnOkStillRunsTheCheck() {
    Env env;
    QVERIFY(env.showActive());
    env.dlg.EditEnergyPrice->setFocus(Qt::OtherFocusReason);
    env.dlg.EditEnergyPrice->setText(QStringLiteral("10"));
    QTest::mouseClick(env.dlg.BtnOk, Qt::LeftButton);
    QCOMPARE(env.messages(), QStringList{u8("Energipriset skall ligga mellan 0.10 och 10 kr!")});
    QVERIFY(env.dlg.isVisible());
    QCOMPARE(QApplication::focusWidget(), env.dlg.EditEnergyPrice);
    // Once the field is mended the same click closes with OK.
    env.dlg.EditEnergyPrice->setText(QStringLiteral("0.75"));
    QTest::mouseClick(env.dlg.BtnOk, Qt::LeftButton);
    QVERIFY(!env.dlg.isVisible());
    QCOMPARE(env.dlg.result(), int(QDialog::Accepted));
}

void InputDlgTest::enterClosesWithoutChecks() {
    Env env;
    QVERIFY(env.showActive());
    env.dlg.EditEnergyPrice->setFocus(Qt::OtherFocusReason);
    env.dlg.EditEnergyPrice->setText(QStringLiteral("10"));
    QTest::keyClick(env.dlg.EditEnergyPrice, Qt::Key_Return);
    QVERIFY(!env.dlg.isVisible());
    QCOMPARE(env.dlg.result(), int(QDialog::Accepted));
    QCOMPARE(env.messages(), QStringList());
    env.dlg.GetValues(1);
    QCOMPARE(projectRecord().syst(1).EnergyPrice(), 10.0);
}

void InputDlgTest::valueTooLargeForItsFieldIsNeverStored() {
    Env env;
    QVERIFY(env.showActive());
    env.dlg.EditLumNo->setText(QStringLiteral("1"));
    env.dlg.EditLampLife->setFocus(Qt::OtherFocusReason);
    env.dlg.EditLampLife->setText(QStringLiteral("70000"));
    // Enter does not repeat the checks, but a life that 16 bits cannot hold is refused.
    QTest::keyClick(env.dlg.EditLampLife, Qt::Key_Return);
    QVERIFY(env.dlg.isVisible());
    QCOMPARE(env.messages(), QStringList{u8("Livslängden får vara högst 65535 timmar!")});
    QCOMPARE(QApplication::focusWidget(), env.dlg.EditLampLife);
    // Read back directly, it is a range error and the record is left alone.
    const ProjectRecord before = projectRecord();
    QVERIFY_THROWS_EXCEPTION(RangeError, env.dlg.GetValues(1));
    QVERIFY(projectRecord() == before);
}

void InputDlgTest::keyFilters() {
    Env env;
    QVERIFY(env.showActive());
    // Types into an emptied field and returns what the field then holds.
    const auto typeInto = [](FilteredEdit* edit, const QString& keys) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->clear();
        QTest::keyClicks(edit, keys);
        return edit->text();
    };
    QCOMPARE(typeInto(env.dlg.EditSaveFactor, QStringLiteral("0,75")), QStringLiteral("0.75"));
    QCOMPARE(env.services.beeper.count, 0);
    QCOMPARE(typeInto(env.dlg.EditBurningTime, QStringLiteral("12.5")), QStringLiteral("125"));
    QCOMPARE(env.services.beeper.count, 1);
    QCOMPARE(typeInto(env.dlg.EditWriteOff, QStringLiteral("123")), QStringLiteral("12"));
}

void InputDlgTest::f6TakesOverOutdoorCosts() {
    Env env;
    SystemInputDialog& d = env.dlg;
    sessionState().OutdoorReset = true;
    env.trafic.Edit3->setText(QStringLiteral("77"));
    QString spacingSeen;
    env.trafic.RunModal = [&] {
        spacingSeen = env.trafic.Edit3->text();
        env.trafic.Edit12->setText(QStringLiteral("Mast 100E25"));
        env.trafic.Edit1->setText(QStringLiteral("25"));
        env.trafic.Edit4->setText(QStringLiteral("100"));
        env.trafic.Edit5->setText(QStringLiteral("249"));
        env.trafic.Edit8->setText(QStringLiteral("50"));
        return int(QDialog::Accepted);
    };
    d.EditBurningTime->setText(QStringLiteral("4000"));
    d.EditLampLife->setText(QStringLiteral("16000"));
    QVERIFY(env.showActive());
    d.EditLumType->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.EditLumType, Qt::Key_F6);

    QCOMPARE(spacingSeen, QStringLiteral("0")); // the reset request was honoured
    QVERIFY(!sessionState().OutdoorReset);
    QVERIFY(sessionState().Outdoor);
    QCOMPARE(d.EditLumType->text(), QStringLiteral("Mast 100E25"));
    QCOMPARE(d.EditLumNo->text(), QStringLiteral("      25"));
    QCOMPARE(d.EditLumPrice->text(), QStringLiteral("     349"));
    QCOMPARE(d.EditLumMont->text(), QStringLiteral("      50"));
    QCOMPARE(d.EditLampNo->text(), QStringLiteral("       1"));
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("48"));
    QCOMPARE(d.GroupBox2->title(), QStringLiteral("Stolpar, Armaturer och kabel"));
    QCOMPARE(d.Label10->text(), u8("Antal stolpar/linspänn ( st )"));
    QCOMPARE(d.Label11->text(), u8("Materialkostnad / mast ( Kr )"));
    QCOMPARE(d.Label12->text(), u8("Arbetskostnad / mast ( kr )"));
    QCOMPARE(d.Label13->text(), u8("Lampantal / mast ( st )"));

    env.leaveWithTab(d.EditLumNo, QStringLiteral("0"));
    QCOMPARE(env.messages(), QStringList{u8("Antal stolpar/linspänn måste anges!")});

    // F6 outside the luminaire type field does nothing.
    int shown = 0;
    env.trafic.RunModal = [&] { return ++shown, int(QDialog::Accepted); };
    d.EditDescr->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.EditDescr, Qt::Key_F6);
    QCOMPARE(shown, 0);
}

void InputDlgTest::f6CancelledLeavesDialogAsItWas() {
    Env env;
    SystemInputDialog& d = env.dlg;
    env.trafic.RunModal = [&] {
        env.trafic.Edit1->setText(QStringLiteral("25"));
        return int(QDialog::Rejected);
    };
    QVERIFY(env.showActive());
    d.EditLumType->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.EditLumType, Qt::Key_F6);
    QCOMPARE(d.EditLumNo->text(), QString());
    QVERIFY(!sessionState().Outdoor);
    QCOMPARE(d.Label10->text(), QStringLiteral("Antal ( st )"));
    // The outdoor result was still computed on close, and the texts stay for the next F6.
    QCOMPARE(outdoorResult().Poles, 25);
    QCOMPARE(env.trafic.Edit1->text(), QStringLiteral("25"));
}

void InputDlgTest::activationRestoresStandardCaptions() {
    {
        // The outdoor flag still set: the outdoor captions stay when the dialog comes back.
        Env env;
        env.trafic.RunModal = [] { return int(QDialog::Accepted); };
        env.dlg.EditLumTypeKeyDown();
        QVERIFY(env.showActive());
        QCOMPARE(env.dlg.Label10->text(), u8("Antal stolpar/linspänn ( st )"));
    }
    {
        // New or Open cleared the flag: activation restores the standard captions.
        Env env;
        SystemInputDialog& d = env.dlg;
        env.trafic.RunModal = [] { return int(QDialog::Accepted); };
        d.EditLumTypeKeyDown();
        sessionState().Outdoor = false;
        QVERIFY(env.showActive());
        QCOMPARE(d.GroupBox2->title(), QStringLiteral(" Armaturer "));
        QCOMPARE(d.Label10->text(), QStringLiteral("Antal ( st )"));
        QCOMPARE(d.Label11->text(), QStringLiteral("Pris ( kr/st )"));
        QCOMPARE(d.Label12->text(), QStringLiteral("Montage ( kr/st )"));
        QCOMPARE(d.Label13->text(), QStringLiteral("Lampantal ( st )"));
    }
}

void InputDlgTest::derivedIntervalFollowsLifeAndBurningTime() {
    Env env;
    SystemInputDialog& d = env.dlg;
    // Not in outdoor mode: nothing is derived.
    d.EditBurningTime->setText(QStringLiteral("4000"));
    d.EditLampLife->setText(QStringLiteral("16000"));
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("24"));

    sessionState().Outdoor = true;
    QVERIFY(env.showActive());
    d.EditLampLife->setFocus(Qt::OtherFocusReason);
    d.EditLampLife->clear();
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("24")); // empty life: nothing derived
    QTest::keyClicks(d.EditLampLife, QStringLiteral("10000"));
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("30"));
    d.EditBurningTime->setText(QStringLiteral("8000"));
    d.EditLampLife->setText(QStringLiteral("3000"));
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("4"));
    d.EditLampLife->setText(QStringLiteral("1000"));
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("2"));

    d.EditLampLife->clear();
    d.EditBurningTime->setText(QStringLiteral("4000"));
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("2"));

    // Erasing the burning time to retype it: the conversion error is reported, the interval
    // keeps its text and the dialog stays open.
    d.EditLampLife->setText(QStringLiteral("16000"));
    env.services.messages.texts.clear();
    d.EditBurningTime->clear();
    QCOMPARE(env.messages(), QStringList{QStringLiteral("'' is not a valid integer value")});
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("48"));
    QVERIFY(d.isVisible());
}

void InputDlgTest::f4FetchesLightSourceData() {
    Env env;
    SystemInputDialog& d = env.dlg;
    addLamp("TL-D 36W/840", 36, 8.5, 45.5, 12000);
    addLamp("HQI-T 150W/NDL med ett mycket långt namn", 150, 15, 390, 6000);
    int opened = 0;
    env.choice.RunModal = [&] {
        ++opened;
        env.choice.FormShow();
        env.choice.LampListBox->setCurrentRow(1);
        return int(QDialog::Accepted);
    };
    QVERIFY(env.showActive());
    d.EditDescr->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.EditDescr, Qt::Key_F4);
    QCOMPARE(opened, 1);
    QCOMPARE(d.EditLampType->text(), u8("HQI-T 150W/NDL med ett mycket långt namn"));
    QCOMPARE(d.EditLampPower->text(), QStringLiteral("  150"));
    QCOMPARE(d.EditLampPrice->text(), QStringLiteral("390.00"));
    QCOMPARE(d.EditLampLife->text(), QStringLiteral("6000"));
    QCOMPARE(d.EditBallast->text(), QStringLiteral(" 15.0"));
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("24")); // not outdoor
    QCOMPARE(QApplication::focusWidget(), d.EditLampChange);
    // The long type is shown whole and stored cut to 20 characters.
    d.GetValues(1);
    QCOMPARE(projectRecord().syst(1).LampType(), QStringLiteral("HQI-T 150W/NDL med e"));

    // "&Välj" does the same; in outdoor mode the interval follows the chosen life.
    sessionState().Outdoor = true;
    d.EditBurningTime->setText(QStringLiteral("4000"));
    env.choice.RunModal = [&] {
        env.choice.FormShow();
        env.choice.LampListBox->setCurrentRow(0);
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(d.BtnLamp, Qt::LeftButton);
    QCOMPARE(d.EditLampPower->text(), QStringLiteral("   36"));
    QCOMPARE(d.EditLampPrice->text(), QStringLiteral("45.50"));
    QCOMPARE(d.EditBallast->text(), QStringLiteral("  8.5"));
    QCOMPARE(d.EditMaintTermin->text(), QStringLiteral("36"));
}

void InputDlgTest::f4WithoutSelectionGoesToLampType() {
    Env env;
    SystemInputDialog& d = env.dlg;
    addLamp("TL-D 36W/840", 36, 8.5, 45.5, 12000);
    env.choice.RunModal = [&] {
        env.choice.FormShow();
        return int(QDialog::Accepted);
    };
    QVERIFY(env.showActive());
    d.EditDescr->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.EditDescr, Qt::Key_F4);
    QCOMPARE(QApplication::focusWidget(), d.EditLampType);
    QCOMPARE(d.EditLampType->text(), QString());

    env.choice.RunModal = [&] {
        env.choice.FormShow();
        env.choice.LampListBox->setCurrentRow(0);
        return int(QDialog::Rejected);
    };
    QTest::keyClick(d.EditLampType, Qt::Key_F4);
    QCOMPARE(d.EditLampType->text(), QString());
}

void InputDlgTest::outdoorRecordFilledWhileFlagIsSet() {
    Env env;
    SystemInputDialog& d = env.dlg;
    outdoorRecord(2) = OutdoorRecord();
    env.trafic.Edit1->setText(QStringLiteral("40"));
    env.trafic.Edit2->setText(QStringLiteral("2"));
    env.trafic.Edit3->setText(QStringLiteral("25"));
    env.trafic.SetItemIndex(DoubleSided);
    d.EditLumNo->setText(QStringLiteral("40"));
    d.GetValues(2);
    QCOMPARE(outdoorRecord(2).Poles, 0); // not outdoor yet

    sessionState().Outdoor = true;
    d.GetValues(2);
    QCOMPARE(outdoorRecord(2).Geometry, int(DoubleSided));
    QCOMPARE(outdoorRecord(2).Poles, 40);
    QCOMPARE(outdoorRecord(2).LumPerPole, 2);
    QCOMPARE(outdoorRecord(2).RoadKm, 0.5);
}

void InputDlgTest::helpButtonOpensContext200() {
    Env env;
    env.dlg.BitBtn3->click();
    QCOMPARE(env.services.help.contexts, std::vector<int>{200});
}

QTEST_MAIN(InputDlgTest)
#include "SystemInputDialogTest.moc"
