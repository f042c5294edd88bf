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

class DefaultValuesDialogTest : public QObject {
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
        } rows[] = {
            {"energyPriceLabel", "&Energipris ( kr/kWh )", form.energyPriceEdit},
            {"cleaningIntervalLabel", "Rengörings&termin (mån )", form.cleaningIntervalEdit},
            {"cleaningLabel", "Ar&maturengöring ( kr / st )", form.cleaningEdit},
            {"designerLabel", "&Projektör:", form.designerEdit}};
        for (const auto& r : rows) {
            auto* label = form.findChild<QLabel*>(r.label);
            QVERIFY2(label, r.label);
            QCOMPARE(label->text(), QString::fromUtf8(r.text));
            QCOMPARE(label->buddy(), r.buddy);
        }
        QCOMPARE(
            form.cleaningIntervalEdit->statusTip(),
            QString::fromUtf8("Standardförslag för antal månader mellan armaturrengöringarna."));
        QCOMPARE(form.designerEdit->statusTip(), QString("Standardprojektör"));
        QCOMPARE(form.designerEdit->maxLength(), 40);
        QCOMPARE(form.findChild<QLineEdit*>("rateEdit"), form.rateEdit);
        QVERIFY(form.okButton->isDefault());
        QCOMPARE(form.cancelButton->text(), QString("Avbryt"));
    }

    void showWritesRecordInItsFormats() {
        settingsRecord().setDesigner(QString::fromUtf8("Åsa"));
        settingsRecord().setLampChange(1234.565);
        DefaultValuesDialog form;
        form.fillFromSettings();
        QCOMPARE(form.energyPriceEdit->text(), QString("    0.60"));
        QCOMPARE(form.burningTimeEdit->text(), QString("2000"));
        QCOMPARE(form.writeOffEdit->text(), QString("20"));
        QCOMPARE(form.rateEdit->text(), QString("    8.00"));
        QCOMPARE(form.lampChangeEdit->text(), QString(" 1234.57"));
        QCOMPARE(form.cleaningEdit->text(), QString("   75.00"));
        QCOMPARE(form.cleaningIntervalEdit->text(), QString("24"));
        QCOMPARE(form.designerEdit->text(), QString::fromUtf8("Åsa"));
    }

    void energyPriceFilterBeepsOnRefusedKeys() {
        ScopedTestServices services;
        DefaultValuesDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(typeInto(form.energyPriceEdit, "1,2a5 -x"));
        QCOMPARE(form.energyPriceEdit->text(), QString("1.25"));
        QCOMPARE(services.beeper.count, 4); // a, blank, minus, x
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(form.energyPriceEdit->text(), QString("1.2"));
        // The other fields take any character.
        QVERIFY(typeInto(form.rateEdit, "7,5x"));
        QCOMPARE(form.rateEdit->text(), QString("7,5x"));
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
        form.fillFromSettings();
        form.burningTimeEdit->setText(burning);
        form.rateEdit->setText(rate);
        form.designerEdit->clear();
        form.storeIntoSettings();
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
        QVERIFY(typeInto(form.writeOffEdit, "35"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(settingsRecord().bytes(), before.bytes());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.writeOffEdit->text(), QString("20"));
        form.reject();
    }

    void okRefusesWholeNumbersOutside16Bits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("burning time") << "burningTimeEdit"
                                      << "70000"
                                      << "Brinntiden";
        QTest::newRow("write-off negative") << "writeOffEdit"
                                            << "-1"
                                            << "Avskrivningstiden";
        QTest::newRow("termin") << "cleaningIntervalEdit"
                                << "65536" << QString::fromUtf8("Rengöringsterminen");
        // Too long to read at all: still a whole number outside the range.
        QTest::newRow("burning time past 64 bits") << "burningTimeEdit"
                                                   << "99999999999999999999"
                                                   << "Brinntiden";
        QTest::newRow("termin past 64 bits, negative")
            << "cleaningIntervalEdit"
            << "-99999999999999999999" << QString::fromUtf8("Rengöringsterminen");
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
        QCOMPARE(services.messages.texts, QStringList{defaultsRangeMessage(name)});
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(settingsRecord().bytes(), before.bytes());
        // The largest value that fits is taken.
        QVERIFY(typeInto(edit, "65535"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        form.storeIntoSettings();
        QCOMPARE(services.messages.texts.size(), 1);
        if (field == "burningTimeEdit")
            QCOMPARE(int(settingsRecord().BurningTime()), 65535);
        else if (field == "writeOffEdit")
            QCOMPARE(int(settingsRecord().WriteOff()), 65535);
        else
            QCOMPARE(int(settingsRecord().MaintTermin()), 65535);
    }

    void outOfRangeNeverWrapsWhenReadDirectly() {
        ScopedTestServices services;
        DefaultValuesDialog form;
        form.fillFromSettings();
        form.burningTimeEdit->setText("65537"); // would wrap to 1
        form.storeIntoSettings();
        QCOMPARE(int(settingsRecord().BurningTime()), 0);
        QCOMPARE(services.messages.texts, QStringList{kInvalidMessage});
    }

    void helpButtonAndF1OpenContext300() {
        ScopedTestServices services;
        DefaultValuesDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.helpButton, Qt::LeftButton);
        form.rateEdit->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(services.help.contexts, (std::vector<int>{300, 300}));
        QVERIFY(form.isVisible());
        form.reject();
    }
};

QTEST_MAIN(DefaultValuesDialogTest)
#include "DefaultValuesDialogTest.moc"
