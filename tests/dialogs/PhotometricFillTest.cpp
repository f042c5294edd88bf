// SPDX-License-Identifier: GPL-3.0-or-later
// The system input dialog filled from a photometric file ("Hämta från fotometrisk fil...",
// Alt+F): what is filled and marked, what is emptied for the user to give, what stays, the
// checks run as if typed, and refused or cancelled files that fill nothing.
#include "PhotometricFixtures.h"
#include "TestDocument.h"
#include "WidgetTestSupport.h"

#include "dialogs/SystemInputDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;
using lumora::testing::GlobalsGuard;
using lumora::testing::inputEdit;
using lumora::testutil::joined;
using lumora::testutil::Ldt;
using lumora::testutil::writeFile;

namespace {

// A new system of a normal annuity project, its light source price and life already given.
struct Env {
    GlobalsGuard guard;
    ScopedTestServices services;
    LampChoiceDialog choice;
    OutdoorDialog outdoor;
    SystemInputDialog dlg{choice, outdoor, testDocument().state()};
    QTemporaryDir dir;
    SystemInput before;

    Env() {
        testDocument().record() = ProjectRecord();
        settingsRecord().setBuiltInDefaults();
        testDocument().state() = SessionState();
        ProjectHeaderRef h = testDocument().record().header();
        h.setCalcMethod(1);
        h.setAltNo(1);
        h.setSystNo(1);
        AltNumbering numbering;
        before = newSystemInput(testDocument().record(), settingsRecord(), 1, numbering);
        before.luminaireType = QStringLiteral("gammal armatur");
        before.luminaireCount = QStringLiteral("12");
        before.lampType = QStringLiteral("gammal lampa");
        before.lampPrice = QStringLiteral("40.00");
        before.lampLife = QStringLiteral("15000");
        dlg.setValues(before);
    }
    // The file dialog will answer `name` in the scratch folder, holding `bytes`.
    void answerFile(const char* name, const QByteArray& bytes) {
        services.files.openAnswers.push_back(writeFile(dir.filePath(name), bytes));
    }
    // Alt+F, as the user presses it; the button clicks a moment later.
    void pressFetch() {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto* button = child<QPushButton>(&dlg, "photometricFileButton");
        QCOMPARE(button->text(), QStringLiteral("Hämta från &fotometrisk fil..."));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &dlg, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(!button->isDown());
    }
    bool marked(QString SystemInput::*text) const {
        return inputEdit(dlg, text)->property("filledFromFile").toBool();
    }
    QString note() const {
        auto* label = child<QLabel>(&dlg, "photometricNoteLabel");
        return label->isVisible() ? label->text() : QString();
    }
};

const QString kGapNote =
    QStringLiteral("Ljuskällans pris och livslängd finns inte i filen: ange dem.");

// A luminaire file with a single lamp set and the defaults of Ldt for the rest. The wattage is
// that of the whole set: "2" and "72" fill in 2 lamps of 36.00 W.
QByteArray ldtOf(const char* count, const char* watts) {
    Ldt ldt;
    ldt.sets = {{count, "T8 36W/840", "6700", watts}};
    return joined(ldt.lines());
}

} // namespace

class PhotometricFillTest : public QObject {
    Q_OBJECT
private slots:
    void fillsOnlyTheLuminaireAndLampFields_data();
    void fillsOnlyTheLuminaireAndLampFields();
    void okRefusesTheEmptiedFieldsUntilGiven();
    void lightDataComeWithTheFileAndAFluxThatDisagreesIsNoted();
    void anotherValueTakesTheMarkAway();
    void refusedOrCancelledFileFillsNothing();
};

void PhotometricFillTest::fillsOnlyTheLuminaireAndLampFields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("luminaire");
    QTest::addColumn<QString>("lampCount");
    QTest::addColumn<QString>("lampType");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");

    const QString pendel = QStringLiteral("Pendel 2x36");
    const QString t8 = QStringLiteral("T8 36W/840");
    QTest::newRow("two lamps") << "a.ldt" << ldtOf("2", "72") << pendel << "2" << t8 << "36.00"
                               << QStringList() << "lampPriceEdit";
    // Each lamp set whole before the next, as makers write them: the first fills.
    Ldt twoSets;
    twoSets.sets = {{"2", "T8 36W/840", "6700", "72"}, {"2", "T8 36W/830", "6500", "72"}};
    QTest::newRow("two lamp sets") << "g.ldt" << joined(twoSets.lines()) << pendel << "2" << t8
                                   << "36.00" << QStringList() << "lampPriceEdit";
    QTest::newRow("IES") << "b.IES" << QByteArray(lumora::testutil::kIes2002) << "Ljusbana 2x36 W"
                         << "2" << t8 << "36.25" << QStringList() << "lampPriceEdit";
    QTest::newRow("absolute") << "c.ldt" << ldtOf("-1", "28,5") << pendel << "1" << t8 << "28.50"
                              << QStringList() << "lampPriceEdit";
    // Checked as if typed: a warning, or a refusal that keeps the focus in its field.
    QTest::newRow("five lamps") << "d.ldt" << ldtOf("5", "90") << pendel << "5" << t8 << "18.00"
                                << QStringList{"Troligen fel antal ljuskällor i armaturen!"}
                                << "lampPriceEdit";
    QTest::newRow("no wattage")
        << "e.ldt" << ldtOf("1", "0") << pendel << "1" << t8 << "0.00"
        << QStringList{"Ljuskällans effekt skall ligga mellan 1 och 10000 W!"} << "lampPowerEdit";
    // The lamp field takes one digit: one lamp of the whole wattage.
    QTest::newRow("twelve lamps")
        << "f.ldt" << ldtOf("12", "1234,5") << pendel << "1" << t8 << "1234.50"
        << QStringList{QStringLiteral("Armaturen har 12 ljuskällor, fler än Lampantal rymmer. 1 "
                                      "ljuskälla med armaturens hela effekt, 1_234,50 W, har "
                                      "fyllts i.")
                           .replace(u'_', QChar(0x00A0))}
        << "lampPriceEdit";
}

void PhotometricFillTest::fillsOnlyTheLuminaireAndLampFields() {
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    Env env;
    env.answerFile(qPrintable(name), file);
    env.pressFetch();

    QCOMPARE(env.services.files.lastOpen.filter,
             QStringLiteral("Fotometriska filer (*.ldt *.ies)"));
    SystemInput expected = env.before;
    QFETCH(QString, luminaire);
    QFETCH(QString, lampCount);
    QFETCH(QString, lampType);
    QFETCH(QString, power);
    expected.luminaireType = luminaire;
    expected.lampCount = lampCount;
    expected.lampType = lampType;
    expected.lampPower = power;
    expected.ballast = QStringLiteral("0.00");
    // The earlier lamp's price and life are not this one's.
    expected.lampPrice.clear();
    expected.lampLife.clear();
    const SystemInput shown = env.dlg.values();
    for (const SystemInputField& f : systemInputFields()) {
        QCOMPARE(shown.*f.text, expected.*f.text);
        const bool filled = f.text == &SystemInput::luminaireType ||
                            f.text == &SystemInput::lampCount || f.text == &SystemInput::lampType ||
                            f.text == &SystemInput::lampPower || f.text == &SystemInput::ballast;
        QVERIFY2(env.marked(f.text) == filled, qPrintable(f.objectName));
    }
    // The file the system came from, for the project to keep.
    QVERIFY(shown.photometricFile);
    QCOMPARE(shown.photometricFile->name, name);
    QCOMPARE(shown.photometricFile->format,
             name.endsWith(QStringLiteral(".ies"), Qt::CaseInsensitive)
                 ? QStringLiteral("IES")
                 : QStringLiteral("EULUMDAT"));
    QCOMPARE(shown.photometricFile->read, QDate::currentDate().toString(Qt::ISODate));
    if (name == QStringLiteral("a.ldt")) {
        QCOMPARE(shown.photometricFile->manufacturer, QStringLiteral("Ljusfabriken AB"));
        QCOMPARE(shown.photometricFile->luminaire, QStringLiteral("Pendel 2x36"));
        QCOMPARE(shown.photometricFile->catalogue, QStringLiteral("PX-236"));
    }
    QFETCH(QStringList, messages);
    QCOMPARE(env.services.messages.texts, messages);
    QFETCH(QString, focus);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(env.note(), kGapNote);
}

// The file's light data go with the system: the first lamp set's flux per lamp and the stated
// ratio. A file whose intensities give another flux than its stated ratio does says so in the
// note under the fields (here the table gives 85,5 % and the file states 60 %).
void PhotometricFillTest::lightDataComeWithTheFileAndAFluxThatDisagreesIsNoted() {
    Env env;
    env.answerFile("a.ldt", ldtOf("2", "72"));
    env.pressFetch();
    QCOMPARE(env.dlg.values().light, (std::optional<LightInput>(LightInput{3350.0, 85.5, {}})));
    QVERIFY(!env.note().contains(QStringLiteral("skiljer sig")));

    Ldt stated;
    stated.sets = {{"2", "T8 36W/840", "6700", "72"}};
    stated.ratio = QStringLiteral("60");
    env.answerFile("b.ldt", joined(stated.lines()));
    env.pressFetch();
    QCOMPARE(env.dlg.values().light->lightOutputRatio, 60.0);
    QVERIFY(env.note().contains(QStringLiteral("skiljer sig mer än 2 %")));
    QVERIFY(
        env.note().contains(QStringLiteral("Ljuskällans pris och livslängd finns inte i filen")));
}

void PhotometricFillTest::okRefusesTheEmptiedFieldsUntilGiven() {
    Env env;
    env.answerFile("a.ldt", ldtOf("2", "72"));
    env.pressFetch();
    FilteredEdit* price = inputEdit(env.dlg, &SystemInput::lampPrice);
    FilteredEdit* life = inputEdit(env.dlg, &SystemInput::lampLife);
    QCOMPARE(QApplication::focusWidget(), price);
    const QString refusal = QStringLiteral("Felaktig eller ingen inmatning!");

    // Enter in the empty price field, then with the price given and the life still empty: each
    // empty field is refused as leaving it would be, and the focus goes to it.
    QTest::keyClick(price, Qt::Key_Return);
    QVERIFY(env.dlg.isVisible());
    QCOMPARE(env.services.messages.texts, QStringList{refusal});
    QCOMPARE(QApplication::focusWidget(), price);
    QTest::keyClicks(price, "55");
    QTest::keyClick(price, Qt::Key_Return);
    QVERIFY(env.dlg.isVisible());
    QCOMPARE(env.services.messages.texts, (QStringList{refusal, refusal}));
    QCOMPARE(QApplication::focusWidget(), life);

    QTest::keyClicks(life, "25000");
    QTest::keyClick(life, Qt::Key_Return);
    QVERIFY(!env.dlg.isVisible());
    QCOMPARE(env.dlg.result(), int(QDialog::Accepted));
    QCOMPARE(env.dlg.values().lampPrice, QStringLiteral("55"));
    QCOMPARE(env.dlg.values().lampLife, QStringLiteral("25000"));

    // The next system starts without the note.
    env.dlg.setValues(env.before);
    QCOMPARE(env.note(), QString());
}

// Takes marks away in two steps after one fetch: typing clears the mark of the typed field alone,
// and choosing a lamp clears those of the fields the lamp fills.
void PhotometricFillTest::anotherValueTakesTheMarkAway() {
    Env env;
    LampItem lamp;
    lamp.Type = QStringLiteral("T8 36W/840 konv. don");
    lamp.Power = 36;
    lamp.Ballast = 9;
    lamp.Price = 40;
    lamp.Life = 15000;
    // The list must hold just this lamp, because the script below chooses by row number.
    lampList().clear();
    lampList().append(lamp);
    env.answerFile("a.ldt", ldtOf("2", "72"));
    env.pressFetch();
    QVERIFY(env.marked(&SystemInput::lampPower));
    FilteredEdit* power = inputEdit(env.dlg, &SystemInput::lampPower);
    power->setFocus(Qt::OtherFocusReason);
    // One typed character is enough to make the value the user's own; the lamp type next to it
    // keeps its mark.
    QTest::keyClick(power, Qt::Key_5);
    QVERIFY(!env.marked(&SystemInput::lampPower));
    QVERIFY(env.marked(&SystemInput::lampType));

    // F4: the light source from the database, whose fields are no longer the file's.
    env.services.dialogs.scripts.push_back([](QDialog& d) {
        // The cast relies on F4 in a lamp field opening the lamp choice dialog. refill() comes
        // first, so that the list has a row 0 to select.
        static_cast<LampChoiceDialog&>(d).refill();
        child<QListWidget>(&d, "lampListWidget")->setCurrentRow(0);
        return int(QDialog::Accepted);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QCOMPARE(inputEdit(env.dlg, &SystemInput::lampType)->text(), lamp.Type);
    QVERIFY(!env.marked(&SystemInput::lampType));
    QVERIFY(!env.marked(&SystemInput::ballast));
    // The luminaire type and the lamp count are not part of a LampItem, so they still come from
    // the file and stay marked.
    QVERIFY(env.marked(&SystemInput::luminaireType));
    QVERIFY(env.marked(&SystemInput::lampCount));
    // The next system starts unmarked.
    env.dlg.setValues(env.before);
    QVERIFY(!env.marked(&SystemInput::lampType));
}

void PhotometricFillTest::refusedOrCancelledFileFillsNothing() {
    Env env;
    QStringList lines = Ldt().lines();
    // Index 3 is the fourth line of the file, which the message counts from 1 as "rad 4".
    lines[3] = QStringLiteral("NaN");
    env.answerFile("trasig.ldt", joined(lines));
    env.pressFetch();
    // The message names the file without its folder, so the text is the same wherever the scratch
    // folder lies.
    QCOMPARE(env.services.messages.texts,
             QStringList{QStringLiteral("Filen trasig.ldt kan inte läsas, rad 4: antalet C-plan "
                                        "(Mc) är inte ett ändligt tal: \"NaN\"\rInget har fyllts "
                                        "i.")});
    QVERIFY(env.dlg.values() == env.before);
    QVERIFY(!env.marked(&SystemInput::lampType));

    env.pressFetch(); // no answer: the file dialog was cancelled
    // Still the one message from the refused file: cancelling says nothing.
    QCOMPARE(env.services.messages.texts.size(), 1);
    QVERIFY(env.dlg.values() == env.before);
}

QTEST_MAIN(PhotometricFillTest)
#include "PhotometricFillTest.moc"
