// The system input dialog, headless: filling, reading back, field checks on leaving a field,
// key filters, F4 and F6.
#include "WidgetTestSupport.h"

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
    OutdoorDialog outdoor;
    SystemInputDialog dlg{choice, outdoor};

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
        dlg.fillForNewSystem(1);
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

class SystemInputDialogTest : public QObject {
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
    void eachSystemStartsAtDescription();
    void failedLampChoiceReportsOnceAndEnds();
    void twentyCharacterTextsShowWhole();
};

void SystemInputDialogTest::defaultValuesFromBuiltInSettings() {
    Env env;
    SystemInputDialog& d = env.dlg;
    // Leftovers of an earlier system must go.
    for (QLineEdit* e : {d.luminaireTypeEdit, d.luminaireCountEdit, d.lampTypeEdit, d.lampLifeEdit})
        e->setText(QStringLiteral("9"));
    d.fillForNewSystem(1);
    QCOMPARE(d.generalGroup->title(), QStringLiteral("Kv. Hjorten"));
    QVERIFY(d.alternativeLabel->isHidden());
    QCOMPARE(d.systemNumberLabel->text(), QStringLiteral("Armatursystem 1"));
    QCOMPARE(d.descriptionEdit->text(), QString());
    QCOMPARE(d.saveFactorEdit->text(), QStringLiteral("0.00"));
    QCOMPARE(d.energyPriceEdit->text(), QStringLiteral("0.60"));
    QCOMPARE(d.burningTimeEdit->text(), QStringLiteral("2000"));
    QCOMPARE(d.writeOffEdit->text(), QStringLiteral("20"));
    QCOMPARE(d.rateLabel->text(), u8("Ränta (%)"));
    QCOMPARE(d.rateEdit->text(), QStringLiteral("8.00"));
    for (QLineEdit* e : {d.luminaireTypeEdit, d.luminaireCountEdit, d.luminairePriceEdit,
                         d.mountingEdit, d.lampCountEdit, d.lampTypeEdit, d.lampPowerEdit,
                         d.lampPriceEdit, d.lampLifeEdit, d.ballastEdit})
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QCOMPARE(d.lampChangeEdit->text(), QStringLiteral(" 25.00"));
    QCOMPARE(d.cleaningEdit->text(), QStringLiteral(" 75.00"));
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("24"));
    QCOMPARE(d.luminaireCountLabel->text(), QStringLiteral("Antal ( st )"));
    QCOMPARE(d.luminaireTypeEdit->statusTip(),
             QStringLiteral("Ange armaturtyp, fabrikat, katalognummer etc.\rF6 för utomhusdialog"));
}

void SystemInputDialogTest::energyPriceRiseInPlaceOfRate() {
    Env env;
    projectRecord().header().setCalcMethod(2);
    settingsRecord().setEnergyPriceRise(3);
    env.dlg.fillForNewSystem(1);
    QCOMPARE(env.dlg.rateLabel->text(), u8("Energiprisökning (%)"));
    QCOMPARE(env.dlg.rateEdit->text(), QStringLiteral("3.00"));
    // The field holds the price rise, so the stored rate stays.
    projectRecord().syst(1).setRate(7.5);
    env.dlg.storeIntoSystem(1);
    QCOMPARE(projectRecord().syst(1).Rate(), 7.5);
}

void SystemInputDialogTest::comparativeSystemsNumberedWithinAlternative() {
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
        env.dlg.fillForNewSystem(i);
        QVERIFY(!env.dlg.alternativeLabel->isHidden());
        QCOMPARE(env.dlg.alternativeLabel->text(), QString::fromLatin1(names[i - 1]));
        QCOMPARE(env.dlg.systemNumberLabel->text(),
                 QStringLiteral("Armatursystem %1").arg(expected[i - 1]));
    }
    for (int i : {3, 2}) {
        env.dlg.fillFromSystem(i);
        QCOMPARE(env.dlg.systemNumberLabel->text(),
                 QStringLiteral("Armatursystem %1").arg(expected[i - 1]));
    }
}

void SystemInputDialogTest::oldValuesFormatsAndReadBack() {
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
    d.fillFromSystem(2);
    QCOMPARE(d.systemNumberLabel->text(), QStringLiteral("Armatursystem 2"));
    QCOMPARE(d.descriptionEdit->text(), u8("Allmänbelysning"));
    QCOMPARE(d.saveFactorEdit->text(), QStringLiteral("0.25"));
    QCOMPARE(d.energyPriceEdit->text(), QStringLiteral("0.80"));
    QCOMPARE(d.burningTimeEdit->text(), QStringLiteral("3000"));
    QCOMPARE(d.rateEdit->text(), QStringLiteral("6.50"));
    QCOMPARE(d.luminaireCountEdit->text(), QStringLiteral("12"));
    QCOMPARE(d.luminairePriceEdit->text(), QStringLiteral("  995.50"));
    QCOMPARE(d.mountingEdit->text(), QStringLiteral("  120.00"));
    QCOMPARE(d.lampPowerEdit->text(), QStringLiteral("      59"));
    QCOMPARE(d.ballastEdit->text(), QStringLiteral("    8.00"));
    QCOMPARE(d.lampChangeEdit->text(), QStringLiteral("   25.00"));
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("36"));

    d.storeIntoSystem(2);
    QCOMPARE(projectRecord().syst(2).LampPower(), 59.0);
    // Everything else comes back exactly as it was.
    projectRecord().syst(2).setLampPower(58.6);
    QVERIFY(projectRecord() == before);
}

void SystemInputDialogTest::fieldCheckOnLeaving_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("message");
    QTest::newRow("price 0.10 passes") << "energyPriceEdit"
                                       << "0.10" << false << QString();
    QTest::newRow("price 10 refused")
        << "energyPriceEdit"
        << "10" << true << u8("Energipriset skall ligga mellan 0.10 och 10 kr!");
    QTest::newRow("rate 100 refused")
        << "rateEdit"
        << "100" << true << u8("Räntan skall vara större än 0 och mindre än 100 %");
    QTest::newRow("empty refused") << "lampPriceEdit"
                                   << "" << true << u8("Felaktig eller ingen inmatning!");
    QTest::newRow("5 lamps warned")
        << "lampCountEdit"
        << "5" << false << u8("Troligen fel antal ljuskällor i armaturen!");
    QTest::newRow("life 450 warned")
        << "lampLifeEdit"
        << "450" << false << u8("Troligen felaktigt angiven livslängd!");
    QTest::newRow("life 70000 refused")
        << "lampLifeEdit"
        << "70000" << true << u8("Livslängden får vara högst 65535 timmar!");
    QTest::newRow("power 0.5 refused")
        << "lampPowerEdit"
        << "0.5" << true << u8("Ljuskällans effekt skall ligga mellan 1 och 10000 W!");
    QTest::newRow("cleaning 2 x 25 refused")
        << "cleaningEdit"
        << "50" << true
        << u8("Rengöringskostnaden måste vara större än kostnadenför att byta ljuskällorna i "
              "armaturen!");
    QTest::newRow("interval 0 refused")
        << "cleaningIntervalEdit"
        << "0" << true
        << u8("Tid mellan rengöring av armaturerna måste anges!\rOm ingen rengöring sker skall "
              "tiden sättas till 1000 månader");
}

void SystemInputDialogTest::fieldCheckOnLeaving() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    Env env;
    env.dlg.lampCountEdit->setText(QStringLiteral("2"));
    env.dlg.lampChangeEdit->setText(QStringLiteral("25"));
    QVERIFY(env.showActive());
    auto* edit = lumora::testing::child<QLineEdit>(&env.dlg, field);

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

void SystemInputDialogTest::cancelNeverRunsTheCheck() {
    const auto refusedField = [](Env& env) {
        env.dlg.energyPriceEdit->setFocus(Qt::OtherFocusReason);
        env.dlg.energyPriceEdit->setText(QStringLiteral("10"));
    };
    {
        Env env;
        QVERIFY(env.showActive());
        refusedField(env);
        QTest::keyClick(env.dlg.energyPriceEdit, Qt::Key_Escape);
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
        QTest::mouseClick(env.dlg.cancelButton, Qt::LeftButton);
        QVERIFY(!env.dlg.isVisible());
        QCOMPARE(env.dlg.result(), int(QDialog::Rejected));
        QCOMPARE(env.messages(), QStringList());
    }
}

void SystemInputDialogTest::mouseOnOkStillRunsTheCheck() {
    Env env;
    QVERIFY(env.showActive());
    env.dlg.energyPriceEdit->setFocus(Qt::OtherFocusReason);
    env.dlg.energyPriceEdit->setText(QStringLiteral("10"));
    QTest::mouseClick(env.dlg.okButton, Qt::LeftButton);
    QCOMPARE(env.messages(), QStringList{u8("Energipriset skall ligga mellan 0.10 och 10 kr!")});
    QVERIFY(env.dlg.isVisible());
    QCOMPARE(QApplication::focusWidget(), env.dlg.energyPriceEdit);
    // Once the field is mended the same click closes with OK.
    env.dlg.energyPriceEdit->setText(QStringLiteral("0.75"));
    QTest::mouseClick(env.dlg.okButton, Qt::LeftButton);
    QVERIFY(!env.dlg.isVisible());
    QCOMPARE(env.dlg.result(), int(QDialog::Accepted));
}

void SystemInputDialogTest::enterClosesWithoutChecks() {
    Env env;
    QVERIFY(env.showActive());
    env.dlg.energyPriceEdit->setFocus(Qt::OtherFocusReason);
    env.dlg.energyPriceEdit->setText(QStringLiteral("10"));
    QTest::keyClick(env.dlg.energyPriceEdit, Qt::Key_Return);
    QVERIFY(!env.dlg.isVisible());
    QCOMPARE(env.dlg.result(), int(QDialog::Accepted));
    QCOMPARE(env.messages(), QStringList());
    env.dlg.storeIntoSystem(1);
    QCOMPARE(projectRecord().syst(1).EnergyPrice(), 10.0);
}

void SystemInputDialogTest::valueTooLargeForItsFieldIsNeverStored() {
    Env env;
    QVERIFY(env.showActive());
    env.dlg.luminaireCountEdit->setText(QStringLiteral("1"));
    env.dlg.lampLifeEdit->setFocus(Qt::OtherFocusReason);
    env.dlg.lampLifeEdit->setText(QStringLiteral("70000"));
    // Enter does not repeat the checks, but a life that 16 bits cannot hold is refused.
    QTest::keyClick(env.dlg.lampLifeEdit, Qt::Key_Return);
    QVERIFY(env.dlg.isVisible());
    QCOMPARE(env.messages(), QStringList{u8("Livslängden får vara högst 65535 timmar!")});
    QCOMPARE(QApplication::focusWidget(), env.dlg.lampLifeEdit);
    // Read back directly, it is a range error and the record is left alone.
    const ProjectRecord before = projectRecord();
    QVERIFY_THROWS_EXCEPTION(RangeError, env.dlg.storeIntoSystem(1));
    QVERIFY(projectRecord() == before);
}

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
    QCOMPARE(typeInto(env.dlg.saveFactorEdit, QStringLiteral("0,75")), QStringLiteral("0.75"));
    QCOMPARE(env.services.beeper.count, 0);
    QCOMPARE(typeInto(env.dlg.burningTimeEdit, QStringLiteral("12.5")), QStringLiteral("125"));
    QCOMPARE(env.services.beeper.count, 1);
    QCOMPARE(typeInto(env.dlg.writeOffEdit, QStringLiteral("123")), QStringLiteral("12"));
}

void SystemInputDialogTest::f6TakesOverOutdoorCosts() {
    Env env;
    SystemInputDialog& d = env.dlg;
    sessionState().OutdoorReset = true;
    env.outdoor.spacingEdit->setText(QStringLiteral("77"));
    QString spacingSeen;
    env.outdoor.RunModal = [&] {
        spacingSeen = env.outdoor.spacingEdit->text();
        env.outdoor.descriptionEdit->setText(QStringLiteral("Mast 100E25"));
        env.outdoor.polesEdit->setText(QStringLiteral("25"));
        env.outdoor.luminairePriceEdit->setText(QStringLiteral("100"));
        env.outdoor.polePriceEdit->setText(QStringLiteral("249"));
        env.outdoor.mountingEdit->setText(QStringLiteral("50"));
        return int(QDialog::Accepted);
    };
    d.burningTimeEdit->setText(QStringLiteral("4000"));
    d.lampLifeEdit->setText(QStringLiteral("16000"));
    QVERIFY(env.showActive());
    d.luminaireTypeEdit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.luminaireTypeEdit, Qt::Key_F6);

    QCOMPARE(spacingSeen, QStringLiteral("0")); // the reset request was honoured
    QVERIFY(!sessionState().OutdoorReset);
    QVERIFY(sessionState().Outdoor);
    QCOMPARE(d.luminaireTypeEdit->text(), QStringLiteral("Mast 100E25"));
    QCOMPARE(d.luminaireCountEdit->text(), QStringLiteral("      25"));
    QCOMPARE(d.luminairePriceEdit->text(), QStringLiteral("     349"));
    QCOMPARE(d.mountingEdit->text(), QStringLiteral("      50"));
    QCOMPARE(d.lampCountEdit->text(), QStringLiteral("       1"));
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("48"));
    QCOMPARE(d.luminaireGroup->title(), QStringLiteral("Stolpar, Armaturer och kabel"));
    QCOMPARE(d.luminaireCountLabel->text(), u8("Antal stolpar/linspänn ( st )"));
    QCOMPARE(d.luminairePriceLabel->text(), u8("Materialkostnad / mast ( Kr )"));
    QCOMPARE(d.mountingLabel->text(), u8("Arbetskostnad / mast ( kr )"));
    QCOMPARE(d.lampCountLabel->text(), u8("Lampantal / mast ( st )"));

    env.leaveWithTab(d.luminaireCountEdit, QStringLiteral("0"));
    QCOMPARE(env.messages(), QStringList{u8("Antal stolpar/linspänn måste anges!")});

    // F6 outside the luminaire type field does nothing.
    int shown = 0;
    env.outdoor.RunModal = [&] { return ++shown, int(QDialog::Accepted); };
    d.descriptionEdit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.descriptionEdit, Qt::Key_F6);
    QCOMPARE(shown, 0);
}

void SystemInputDialogTest::f6CancelledLeavesDialogAsItWas() {
    Env env;
    SystemInputDialog& d = env.dlg;
    env.outdoor.RunModal = [&] {
        env.outdoor.polesEdit->setText(QStringLiteral("25"));
        return int(QDialog::Rejected);
    };
    QVERIFY(env.showActive());
    d.luminaireTypeEdit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.luminaireTypeEdit, Qt::Key_F6);
    QCOMPARE(d.luminaireCountEdit->text(), QString());
    QVERIFY(!sessionState().Outdoor);
    QCOMPARE(d.luminaireCountLabel->text(), QStringLiteral("Antal ( st )"));
    // The outdoor result was still computed on close, and the texts stay for the next F6.
    QCOMPARE(outdoorResult().Poles, 25);
    QCOMPARE(env.outdoor.polesEdit->text(), QStringLiteral("25"));
}

void SystemInputDialogTest::activationRestoresStandardCaptions() {
    {
        // The outdoor flag still set: the outdoor captions stay when the dialog comes back.
        Env env;
        env.outdoor.RunModal = [] { return int(QDialog::Accepted); };
        env.dlg.takeOverOutdoorCosts();
        QVERIFY(env.showActive());
        QCOMPARE(env.dlg.luminaireCountLabel->text(), u8("Antal stolpar/linspänn ( st )"));
    }
    {
        // New or Open cleared the flag: activation restores the standard captions.
        Env env;
        SystemInputDialog& d = env.dlg;
        env.outdoor.RunModal = [] { return int(QDialog::Accepted); };
        d.takeOverOutdoorCosts();
        sessionState().Outdoor = false;
        QVERIFY(env.showActive());
        QCOMPARE(d.luminaireGroup->title(), QStringLiteral(" Armaturer "));
        QCOMPARE(d.luminaireCountLabel->text(), QStringLiteral("Antal ( st )"));
        QCOMPARE(d.luminairePriceLabel->text(), QStringLiteral("Pris ( kr/st )"));
        QCOMPARE(d.mountingLabel->text(), QStringLiteral("Montage ( kr/st )"));
        QCOMPARE(d.lampCountLabel->text(), QStringLiteral("Lampantal ( st )"));
    }
}

void SystemInputDialogTest::derivedIntervalFollowsLifeAndBurningTime() {
    Env env;
    SystemInputDialog& d = env.dlg;
    // Not in outdoor mode: nothing is derived.
    d.burningTimeEdit->setText(QStringLiteral("4000"));
    d.lampLifeEdit->setText(QStringLiteral("16000"));
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("24"));

    sessionState().Outdoor = true;
    QVERIFY(env.showActive());
    d.lampLifeEdit->setFocus(Qt::OtherFocusReason);
    d.lampLifeEdit->clear();
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("24")); // empty life: nothing derived
    QTest::keyClicks(d.lampLifeEdit, QStringLiteral("10000"));
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("30"));
    d.burningTimeEdit->setText(QStringLiteral("8000"));
    d.lampLifeEdit->setText(QStringLiteral("3000"));
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("4"));
    d.lampLifeEdit->setText(QStringLiteral("1000"));
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("2"));

    d.lampLifeEdit->clear();
    d.burningTimeEdit->setText(QStringLiteral("4000"));
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("2"));

    // Erasing the burning time to retype it: the conversion error is reported, the interval
    // keeps its text and the dialog stays open.
    d.lampLifeEdit->setText(QStringLiteral("16000"));
    env.services.messages.texts.clear();
    d.burningTimeEdit->clear();
    QCOMPARE(env.messages(), QStringList{QStringLiteral("'' is not a valid integer value")});
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("48"));
    QVERIFY(d.isVisible());
}

void SystemInputDialogTest::f4FetchesLightSourceData() {
    Env env;
    SystemInputDialog& d = env.dlg;
    addLamp("TL-D 36W/840", 36, 8.5, 45.5, 12000);
    addLamp("HQI-T 150W/NDL med ett mycket långt namn", 150, 15, 390, 6000);
    int opened = 0;
    env.choice.RunModal = [&] {
        ++opened;
        env.choice.refill();
        env.choice.lampListWidget->setCurrentRow(1);
        return int(QDialog::Accepted);
    };
    QVERIFY(env.showActive());
    d.descriptionEdit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.descriptionEdit, Qt::Key_F4);
    QCOMPARE(opened, 1);
    QCOMPARE(d.lampTypeEdit->text(), u8("HQI-T 150W/NDL med ett mycket långt namn"));
    QCOMPARE(d.lampPowerEdit->text(), QStringLiteral("  150"));
    QCOMPARE(d.lampPriceEdit->text(), QStringLiteral("390.00"));
    QCOMPARE(d.lampLifeEdit->text(), QStringLiteral("6000"));
    QCOMPARE(d.ballastEdit->text(), QStringLiteral(" 15.0"));
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("24")); // not outdoor
    QCOMPARE(QApplication::focusWidget(), d.lampChangeEdit);
    // The long type is shown whole and stored cut to 20 characters.
    d.storeIntoSystem(1);
    QCOMPARE(projectRecord().syst(1).LampType(), QStringLiteral("HQI-T 150W/NDL med e"));

    // "&Välj" does the same; in outdoor mode the interval follows the chosen life.
    sessionState().Outdoor = true;
    d.burningTimeEdit->setText(QStringLiteral("4000"));
    env.choice.RunModal = [&] {
        env.choice.refill();
        env.choice.lampListWidget->setCurrentRow(0);
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(d.chooseLampButton, Qt::LeftButton);
    QCOMPARE(d.lampPowerEdit->text(), QStringLiteral("   36"));
    QCOMPARE(d.lampPriceEdit->text(), QStringLiteral("45.50"));
    QCOMPARE(d.ballastEdit->text(), QStringLiteral("  8.5"));
    QCOMPARE(d.cleaningIntervalEdit->text(), QStringLiteral("36"));
}

void SystemInputDialogTest::f4WithoutSelectionGoesToLampType() {
    Env env;
    SystemInputDialog& d = env.dlg;
    addLamp("TL-D 36W/840", 36, 8.5, 45.5, 12000);
    env.choice.RunModal = [&] {
        env.choice.refill();
        return int(QDialog::Accepted);
    };
    QVERIFY(env.showActive());
    d.descriptionEdit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.descriptionEdit, Qt::Key_F4);
    QCOMPARE(QApplication::focusWidget(), d.lampTypeEdit);
    QCOMPARE(d.lampTypeEdit->text(), QString());

    env.choice.RunModal = [&] {
        env.choice.refill();
        env.choice.lampListWidget->setCurrentRow(0);
        return int(QDialog::Rejected);
    };
    QTest::keyClick(d.lampTypeEdit, Qt::Key_F4);
    QCOMPARE(d.lampTypeEdit->text(), QString());
}

void SystemInputDialogTest::outdoorRecordFilledWhileFlagIsSet() {
    Env env;
    SystemInputDialog& d = env.dlg;
    outdoorRecord(2) = OutdoorRecord();
    env.outdoor.polesEdit->setText(QStringLiteral("40"));
    env.outdoor.luminairesPerPoleEdit->setText(QStringLiteral("2"));
    env.outdoor.spacingEdit->setText(QStringLiteral("25"));
    env.outdoor.setSelectedGeometry(DoubleSided);
    d.luminaireCountEdit->setText(QStringLiteral("40"));
    d.storeIntoSystem(2);
    QCOMPARE(outdoorRecord(2).Poles, 0); // not outdoor yet

    sessionState().Outdoor = true;
    d.storeIntoSystem(2);
    QCOMPARE(outdoorRecord(2).Geometry, int(DoubleSided));
    QCOMPARE(outdoorRecord(2).Poles, 40);
    QCOMPARE(outdoorRecord(2).LumPerPole, 2);
    QCOMPARE(outdoorRecord(2).RoadKm, 0.5);
}

void SystemInputDialogTest::helpButtonOpensContext200() {
    Env env;
    env.dlg.helpButton->click();
    QCOMPARE(env.services.help.contexts, std::vector<int>{200});
}

void SystemInputDialogTest::eachSystemStartsAtDescription() {
    Env env;
    SystemInputDialog& d = env.dlg;
    QVERIFY(env.showActive());
    // The last system ended in an emptied light source life.
    d.lampLifeEdit->setFocus(Qt::TabFocusReason);
    d.reject();

    for (const auto fill :
         {&SystemInputDialog::fillForNewSystem, &SystemInputDialog::fillFromSystem}) {
        (d.*fill)(2);
        QVERIFY(env.showActive());
        QTRY_COMPARE(QApplication::focusWidget(), d.descriptionEdit);
        QTest::keyClicks(QApplication::focusWidget(), "Korridor");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(d.descriptionEdit->text(), QString("Korridor"));
        QCOMPARE(env.messages(), QStringList());
        QCOMPARE(QApplication::focusWidget(), d.saveFactorEdit);
        d.reject();
    }
}

void SystemInputDialogTest::failedLampChoiceReportsOnceAndEnds() {
    Env env;
    SystemInputDialog& d = env.dlg;
    addLamp("T8 36W/840 konv. don", 36, 8.5, 45.5, 12000);
    env.choice.RunModal = [&] {
        env.choice.refill();
        env.choice.lampListWidget->setCurrentRow(0);
        return int(QDialog::Accepted);
    };
    sessionState().Outdoor = true;
    QVERIFY(env.showActive());
    d.burningTimeEdit->clear();
    d.descriptionEdit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.descriptionEdit, Qt::Key_F4);
    // The failure ends the command where it occurs: after the life, before the rest.
    QCOMPARE(env.messages(), QStringList{"'' is not a valid integer value"});
    QCOMPARE(d.lampLifeEdit->text(), QStringLiteral("12000"));
    QCOMPARE(d.ballastEdit->text(), QString());
    QCOMPARE(QApplication::focusWidget(), d.descriptionEdit);
}

void SystemInputDialogTest::twentyCharacterTextsShowWhole() {
    Env env;
    SystemInputDialog& d = env.dlg;
    QVERIFY(env.showActive());
    const QString type = QStringLiteral("T8 36W/840 konv. don");
    for (QLineEdit* e : {d.descriptionEdit, d.luminaireTypeEdit, d.lampTypeEdit}) {
        e->setText(type);
        e->setCursorPosition(int(type.size()));
        // Not scrolled: the cursor after the last character stands where the text ends.
        const QRect cursor = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.center().x() >= e->fontMetrics().horizontalAdvance(type),
                 qPrintable(e->objectName()));
    }
}

QTEST_MAIN(SystemInputDialogTest)
#include "SystemInputDialogTest.moc"
