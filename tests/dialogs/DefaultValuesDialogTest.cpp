// SPDX-License-Identifier: GPL-3.0-or-later
// The default values dialog DefaultValuesDialog over the settings record.

#include "dialogs/DefaultValuesDialog.h"
#include "OkKeys.h"
#include "RandomFields.h"
#include "WidgetTestSupport.h"
#include "core/SettingsRecord.h"
#include "dialogs/FilteredEdit.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <random>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;

namespace {
// Takes the default values dialog through opening, editing, OK and cancel, and compares the
// outcome with the one global settings record. Values go from the record through defaultValuesOf()
// into the form, are changed there as text, and come back through form.values() in store(), which
// the tests call themselves once the form has been confirmed or filled in. Messages, beeps and
// help requests are read from a ScopedTestServices object, which a test creates before it touches
// the form. Keys are sent only after open() has reported an active window.
const QString kInvalidMessage =
    QStringLiteral("Något värde är felaktigt angett.\rDet kommer att sättas till noll");

// Fields are found by object name, so renaming a widget in the dialog shows up here when the tests
// run, not when they compile.
QLineEdit* edit(const DefaultValuesDialog& form, const char* name) {
    return child<QLineEdit>(&form, name);
}

// Opens the dialog as the default values command does: filled from the settings.
bool open(DefaultValuesDialog& form) {
    // Filling comes before showing and happens at each opening, so text left from an earlier,
    // cancelled opening is replaced.
    form.setValues(defaultValuesOf(settingsRecord()));
    form.show();
    // Focus and key events need an active window. The result is returned because QVERIFY can only
    // leave a void function, so callers wrap the call in QVERIFY.
    return QTest::qWaitForWindowActive(&form);
}

// What the command does after OK: stores the values, one message for any set to 0.
void store(const DefaultValuesDialog& form) {
    // A false result means that at least one value was stored as 0. The message is shown once
    // however many there were, and the tests compare it with the literal text above, so a changed
    // wording is noticed.
    if (!storeDefaultValues(form.values(), settingsRecord()))
        platform::showMessage(invalidDefaultsMessage());
}

// Types through real key events, so that key filters and beeps take part, which setText() would
// bypass. Returns the field on success and null when it did not get the focus, so QVERIFY can test
// the result.
QWidget* typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    if (QApplication::focusWidget() != edit)
        return nullptr;
    // With everything selected, the first accepted key replaces the old text instead of adding to
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    return edit;
}
} // namespace

class DefaultValuesDialogTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init() and cleanup() around every test function and every data row, so each
    // starts from the same record although it is global.
    void init() { settingsRecord().setBuiltInDefaults(); }
    void cleanup() { settingsRecord() = SettingsRecord(); }

    void captionLabelsAndHints() {
        DefaultValuesDialog form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Inställning av standardvärden"));
        const struct {
            const char* label;
            QString text;
            // The buddy is the field that gets the focus when the label's accelerator is pressed,
            // so a wrong one would send the user to another field.
            QLineEdit* buddy;
        } rows[] = {{"energyPriceLabel", QStringLiteral("&Energipris ( kr/kWh )"),
                     edit(form, "energyPriceEdit")},
                    {"cleaningIntervalLabel", QStringLiteral("Rengörings&termin (mån )"),
                     edit(form, "cleaningIntervalEdit")},
                    {"cleaningLabel", QStringLiteral("Ar&maturengöring ( kr / st )"),
                     edit(form, "cleaningEdit")},
                    {"designerLabel", QStringLiteral("&Projektör:"), edit(form, "designerEdit")}};
        for (const auto& r : rows) {
            auto* label = form.findChild<QLabel*>(r.label);
            // The label is checked before it is used, and its name is printed if it was not found.
            QVERIFY2(label, r.label);
            QCOMPARE(label->text(), r.text);
            QCOMPARE(label->buddy(), r.buddy);
        }
        QCOMPARE(edit(form, "cleaningIntervalEdit")->statusTip(),
                 QStringLiteral("Standardförslag för antal månader mellan armaturrengöringarna."));
        QCOMPARE(edit(form, "designerEdit")->statusTip(), QStringLiteral("Standardprojektör"));
        QCOMPARE(edit(form, "designerEdit")->maxLength(), 40);
        QVERIFY(child<QPushButton>(&form, "okButton")->isDefault());
        QCOMPARE(child<QPushButton>(&form, "cancelButton")->text(), QStringLiteral("Avbryt"));
    }

    void openingShowsRecordInItsFormatsWithEveryDecimal() {
        settingsRecord().setDesigner(QStringLiteral("Åsa"));
        // Three decimals show that the text is not cut to two: 1234.565 appears in full, while 0.6
        // is padded to two decimals and eight characters.
        settingsRecord().setLampChange(1234.565);
        DefaultValuesDialog form;
        form.setValues(defaultValuesOf(settingsRecord()));
        QCOMPARE(edit(form, "energyPriceEdit")->text(), QStringLiteral("    0.60"));
        QCOMPARE(edit(form, "burningTimeEdit")->text(), QStringLiteral("2000"));
        QCOMPARE(edit(form, "writeOffEdit")->text(), QStringLiteral("20"));
        QCOMPARE(edit(form, "rateEdit")->text(), QStringLiteral("    8.00"));
        QCOMPARE(edit(form, "lampChangeEdit")->text(), QStringLiteral("1234.565"));
        QCOMPARE(edit(form, "cleaningEdit")->text(), QStringLiteral("   75.00"));
        QCOMPARE(edit(form, "cleaningIntervalEdit")->text(), QStringLiteral("24"));
        QCOMPARE(edit(form, "designerEdit")->text(), QStringLiteral("Åsa"));
    }

    void energyPriceFilterBeepsOnRefusedKeys() {
        ScopedTestServices services;
        DefaultValuesDialog form;
        QVERIFY(open(form));
        // Key by key: 1 is taken, the comma becomes a point, 2 is taken, a is refused, 5 is taken,
        // and blank, minus and x are refused. That leaves 1.25 and four beeps.
        QVERIFY(typeInto(edit(form, "energyPriceEdit"), "1,2a5 -x"));
        QCOMPARE(edit(form, "energyPriceEdit")->text(), QStringLiteral("1.25"));
        QCOMPARE(services.beeper.count, 4); // a, blank, minus, x
        // Backspace must pass the filter. It removes the 5, and the unchanged beep count further
        // down shows that it was not refused.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(edit(form, "energyPriceEdit")->text(), QStringLiteral("1.2"));
        // The other fields take any character.
        QVERIFY(typeInto(edit(form, "rateEdit"), "7,5x"));
        QCOMPARE(edit(form, "rateEdit")->text(), QStringLiteral("7,5x"));
        QCOMPARE(services.beeper.count, 4);
        form.reject();
    }

    void okStoresValuesAndInvalidNumbersAsZeroWithOneMessage_data() {
        QTest::addColumn<QString>("burning");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("storedBurning");
        QTest::addColumn<double>("storedRate");
        QTest::addColumn<bool>("message");
        // A leading blank is accepted, so " 3000" reads as 3000, but the next row shows that a
        // blank between digits makes the whole value 0 instead of 1 or 1500.
        QTest::newRow("valid") << " 3000"
                               << "6.5" << 3000 << 6.5 << false;
        QTest::newRow("blank inside") << "1 500"
                                      << "6.5" << 0 << 6.5 << true;
        QTest::newRow("two bad fields, one message") << "x"
                                                     << "" << 0 << 0.0 << true;
        // Only the energy price field turns a typed comma into a point, so here "6,5" is no number
        // and 0 is stored.
        QTest::newRow("comma in rate") << "3000"
                                       << "6,5" << 3000 << 0.0 << true;
        // Exponent notation counts as a valid number: "1e1" is 10, without a message.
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
        form.setValues(defaultValuesOf(settingsRecord()));
        // The text is set directly and the form is never shown, so this covers reading and storing
        // alone, without key filters or the checks made on OK.
        edit(form, "burningTimeEdit")->setText(burning);
        edit(form, "rateEdit")->setText(rate);
        edit(form, "designerEdit")->clear();
        store(form);
        QCOMPARE(int(settingsRecord().BurningTime()), storedBurning);
        QCOMPARE(settingsRecord().Rate(), storedRate);
        QCOMPARE(settingsRecord().Designer(), QString());
        QCOMPARE(settingsRecord().WriteOff(), 20); // untouched fields read back as shown
        QCOMPARE(settingsRecord().EnergyPrice(), 0.6);
        QCOMPARE(services.messages.texts, message ? QStringList{kInvalidMessage} : QStringList{});
    }

    void cancelLeavesRecordAndNextOpeningShowsIt() {
        ScopedTestServices services;
        // A full copy of the record, so the byte comparison below also notices a change in a field
        // that the dialog does not show.
        const SettingsRecord before = settingsRecord();
        DefaultValuesDialog form;
        QVERIFY(open(form));
        QVERIFY(typeInto(edit(form, "writeOffEdit"), "35"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(settingsRecord().bytes(), before.bytes());
        // The same form object is opened again. The typed 35 must be gone, because open() fills
        // the fields from the untouched record.
        QVERIFY(open(form));
        QCOMPARE(edit(form, "writeOffEdit")->text(), QStringLiteral("20"));
        form.reject();
    }

    // The whole number fields hold 0 to 65535. The rows cover values just above, far above and
    // below that range, each with the field name that the message must contain.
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
                                << "65536" << QStringLiteral("Rengöringsterminen");
        // Too long to read at all: still a whole number outside the range.
        QTest::newRow("burning time past 64 bits") << "burningTimeEdit"
                                                   << "99999999999999999999"
                                                   << "Brinntiden";
        QTest::newRow("termin past 64 bits, negative")
            << "cleaningIntervalEdit"
            << "-99999999999999999999" << QStringLiteral("Rengöringsterminen");
    }
    void okRefusesWholeNumbersOutside16Bits() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, name);
        ScopedTestServices services;
        const SettingsRecord before = settingsRecord();
        DefaultValuesDialog form;
        QVERIFY(open(form));
        auto* edit = form.findChild<QLineEdit*>(field);
        QVERIFY(typeInto(edit, text));
        // Return in a line edit presses the default button. The refusal must leave the form open,
        // give one message, put the focus back in the field and leave the record alone.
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
        store(form);
        // Still the one message from the refusal: neither the second OK nor store() added another.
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
        form.setValues(defaultValuesOf(settingsRecord()));
        // 65537 - 65536 = 1, so a plain cut to 16 bits would store a believable but wrong value.
        // No OK is pressed here, so the range check made there does not help, and the stored value
        // must be 0 with the usual message.
        edit(form, "burningTimeEdit")->setText("65537"); // would wrap to 1
        store(form);
        QCOMPARE(int(settingsRecord().BurningTime()), 0);
        QCOMPARE(services.messages.texts, QStringList{kInvalidMessage});
    }

    void helpButtonAndF1OpenContext300() {
        ScopedTestServices services;
        DefaultValuesDialog form;
        QVERIFY(open(form));
        QTest::mouseClick(child<QPushButton>(&form, "helpButton"), Qt::LeftButton);
        // The button click and F1 in an ordinary field are separate ways to the same topic, hence
        // 300 twice in the list.
        edit(form, "rateEdit")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(services.help.contexts, (std::vector<int>{300, 300}));
        QVERIFY(form.isVisible());
        form.reject();
    }

    // Opened and confirmed without a change, by every way of OK, the defaults stay exactly as
    // they were: a price of 0.625 kr/kWh is not rounded to 0.63.
    void confirmedUnchangedKeepsEveryByte() {
        ScopedTestServices services;
        // The fixed seed gives the same values in every run, so a failing round can be repeated.
        std::mt19937_64 random(414);
        // One form serves all rounds, so anything it kept from an earlier round would show as a
        // difference in the record.
        DefaultValuesDialog form;
        for (int round = 0; round < 12; ++round) {
            for (const char* name : {"EnergyPrice", "BurningTime", "WriteOff", "Rate", "LampChange",
                                     "LumCleaning", "MaintTermin", "Designer"})
                lumora::testing::randomFieldBytes(settingsRecord().bytes().data(),
                                                  fieldNamed(settingsFields(), name), random);
            // Set after the random bytes, which would otherwise overwrite it, and before the copy
            // that the result is compared with.
            if (round == 0)
                settingsRecord().setEnergyPrice(0.625);
            const SettingsRecord before = settingsRecord();
            QVERIFY(open(form));
            // The index runs 0, 1, 2, 3 and starts again, so twelve rounds use each of these four
            // ways of OK three times.
            lumora::testing::pressOk(
                form, lumora::testing::kEveryOkWay[static_cast<std::size_t>(round % 4)]);
            QCOMPARE(form.result(), int(QDialog::Accepted));
            store(form);
            // Bytes are compared instead of shown values, since a rounded price could look the
            // same in the field. The round number is printed on failure.
            QVERIFY2(settingsRecord().bytes() == before.bytes(),
                     qPrintable(QString::number(round)));
        }
        QCOMPARE(services.messages.texts, QStringList());
    }
};

QTEST_MAIN(DefaultValuesDialogTest)
#include "DefaultValuesDialogTest.moc"
