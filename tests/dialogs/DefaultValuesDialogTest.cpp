// The default values dialog DefaultValuesDialog over the settings record.

#include "dialogs/DefaultValuesDialog.h"
#include "core/SettingsRecord.h"
#include "dialogs/FilteredEdit.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;

namespace {
const QString kInvalidMessage =
    QString::fromUtf8("Något värde är felaktigt angett.\rDet kommer att sättas till noll");

QWidget* typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    if (QApplication::focusWidget() != edit)
        return nullptr;
    edit->selectAll();
    QTest::keyClicks(edit, text);
    return edit;
}
} // namespace

class GlobalFormTest : public QObject {
    Q_OBJECT
private slots:
    void init() { settingsRecord().setBuiltInDefaults(); }
    void cleanup() { settingsRecord() = SettingsRecord(); }

    void captionLabelsAndHints() {
        DefaultValuesDialog form;
        QCOMPARE(form.windowTitle(), QString::fromUtf8("Inställning av standardvärden"));
        const struct {
            const char* label;
            const char* text;
            QLineEdit* buddy;
        } rows[] = {{"LabelEnergyPrice", "&Energipris ( kr/kWh )", form.EditEnergyPrice},
                    {"LabelTermin", "Rengörings&termin (mån )", form.EditTermin},
                    {"LabelLumCleaning", "Ar&maturengöring ( kr / st )", form.EditLumCleaning},
                    {"LabelDesigner", "&Projektör:", form.EditDesigner}};
        for (const auto& r : rows) {
            auto* label = form.findChild<QLabel*>(r.label);
            QVERIFY2(label, r.label);
            QCOMPARE(label->text(), QString::fromUtf8(r.text));
            QCOMPARE(label->buddy(), r.buddy);
        }
        QCOMPARE(
            form.EditTermin->statusTip(),
            QString::fromUtf8("Standardförslag för antal månader mellan armaturrengöringarna."));
        QCOMPARE(form.EditDesigner->statusTip(), QString("Standardprojektör"));
        QCOMPARE(form.EditDesigner->maxLength(), 40);
        QCOMPARE(form.findChild<QLineEdit*>("EditRate"), form.EditRate);
        QVERIFY(form.BtnOk->isDefault());
        QCOMPARE(form.BtnCancel->text(), QString("Avbryt"));
    }

    void showWritesRecordInItsFormats() {
        settingsRecord().setDesigner(QString::fromUtf8("Åsa"));
        settingsRecord().setLampChange(1234.565);
        DefaultValuesDialog form;
        form.FormShow();
        QCOMPARE(form.EditEnergyPrice->text(), QString("    0.60"));
        QCOMPARE(form.EditBurningTime->text(), QString("2000"));
        QCOMPARE(form.EditWriteOff->text(), QString("20"));
        QCOMPARE(form.EditRate->text(), QString("    8.00"));
        QCOMPARE(form.EditLampChange->text(), QString(" 1234.57"));
        QCOMPARE(form.EditLumCleaning->text(), QString("   75.00"));
        QCOMPARE(form.EditTermin->text(), QString("24"));
        QCOMPARE(form.EditDesigner->text(), QString::fromUtf8("Åsa"));
    }

    void energyPriceFilterBeepsOnRefusedKeys() {
        ScopedTestServices services;
        DefaultValuesDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(typeInto(form.EditEnergyPrice, "1,2a5 -x"));
        QCOMPARE(form.EditEnergyPrice->text(), QString("1.25"));
        QCOMPARE(services.beeper.count, 4); // a, blank, minus, x
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(form.EditEnergyPrice->text(), QString("1.2"));
        // The other fields take any character.
        QVERIFY(typeInto(form.EditRate, "7,5x"));
        QCOMPARE(form.EditRate->text(), QString("7,5x"));
        QCOMPARE(services.beeper.count, 4);
        form.reject();
    }

    void okStoresValuesAndInvalidNumbersAsZeroWithOneMessage_data() {
        QTest::addColumn<QString>("burning");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("storedBurning");
        QTest::addColumn<double>("storedRate");
        QTest::addColumn<bool>("message");
        QTest::newRow("valid") << " 3000"
                               << "6.5" << 3000 << 6.5 << false;
        QTest::newRow("blank inside") << "1 500"
                                      << "6.5" << 0 << 6.5 << true;
        QTest::newRow("two bad fields, one message") << "x"
                                                     << "" << 0 << 0.0 << true;
        QTest::newRow("comma in rate") << "3000"
                                       << "6,5" << 3000 << 0.0 << true;
        QTest::newRow("exponent") << "3000"
                                  << "1e1" << 3000 << 10.0 << false;
    }
    void okStoresValuesAndInvalidNumbersAsZeroWithOneMessage() {
        QFETCH(QString, burning);
        QFETCH(QString, rate);
        QFETCH(int, storedBurning);
        QFETCH(double, storedRate);
        QFETCH(bool, message);
        ScopedTestServices services;
        DefaultValuesDialog form;
        form.FormShow();
        form.EditBurningTime->setText(burning);
        form.EditRate->setText(rate);
        form.EditDesigner->clear();
        form.GetValues();
        QCOMPARE(int(settingsRecord().BurningTime()), storedBurning);
        QCOMPARE(settingsRecord().Rate(), storedRate);
        QCOMPARE(settingsRecord().Designer(), QString());
        QCOMPARE(settingsRecord().WriteOff(), 20); // untouched fields read back as shown
        QCOMPARE(settingsRecord().EnergyPrice(), 0.6);
        QCOMPARE(services.messages.texts, message ? QStringList{kInvalidMessage} : QStringList{});
    }

    void cancelLeavesRecordAndNextOpeningShowsIt() {
        ScopedTestServices services;
        const SettingsRecord before = settingsRecord();
        DefaultValuesDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(typeInto(form.EditWriteOff, "35"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(settingsRecord().bytes(), before.bytes());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.EditWriteOff->text(), QString("20"));
        form.reject();
    }

    void okRefusesWholeNumbersOutside16Bits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("burning time") << "EditBurningTime"
                                      << "70000"
                                      << "Brinntiden";
        QTest::newRow("write-off negative") << "EditWriteOff"
                                            << "-1"
                                            << "Avskrivningstiden";
        QTest::newRow("termin") << "EditTermin"
                                << "65536" << QString::fromUtf8("Rengöringsterminen");
    }
    void okRefusesWholeNumbersOutside16Bits() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, name);
        ScopedTestServices services;
        const SettingsRecord before = settingsRecord();
        DefaultValuesDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* edit = form.findChild<QLineEdit*>(field);
        QVERIFY(typeInto(edit, text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK is the default
        QVERIFY(form.isVisible());
        QCOMPARE(services.messages.texts, QStringList{globalsRangeMessage(name)});
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(settingsRecord().bytes(), before.bytes());
        // The largest value that fits is taken.
        QVERIFY(typeInto(edit, "65535"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        form.GetValues();
        QCOMPARE(services.messages.texts.size(), 1);
        if (field == "EditBurningTime")
            QCOMPARE(int(settingsRecord().BurningTime()), 65535);
        else if (field == "EditWriteOff")
            QCOMPARE(int(settingsRecord().WriteOff()), 65535);
        else
            QCOMPARE(int(settingsRecord().MaintTermin()), 65535);
    }

    void outOfRangeNeverWrapsWhenReadDirectly() {
        ScopedTestServices services;
        DefaultValuesDialog form;
        form.FormShow();
        form.EditBurningTime->setText("65537"); // would wrap to 1
        form.GetValues();
        QCOMPARE(int(settingsRecord().BurningTime()), 0);
        QCOMPARE(services.messages.texts, QStringList{kInvalidMessage});
    }

    void helpButtonAndF1OpenContext300() {
        ScopedTestServices services;
        DefaultValuesDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.BtnHelp, Qt::LeftButton);
        form.EditRate->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(services.help.contexts, (std::vector<int>{300, 300}));
        QVERIFY(form.isVisible());
        form.reject();
    }
};

QTEST_MAIN(GlobalFormTest)
#include "DefaultValuesDialogTest.moc"
