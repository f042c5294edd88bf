// SPDX-License-Identifier: GPL-3.0-or-later
// The light source editor and its delete question, headless, driven through real keys.
#include "PhotometricFixtures.h"
#include "WidgetTestSupport.h"

#include "core/Errors.h"
#include "lamps/DeleteLampDialog.h"
#include "lamps/LampEditorDialog.h"
#include "model/LampList.h"
#include "platform/testing/Doubles.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;

namespace {

// The caption text is read as UTF-8, so Swedish letters in the literals come through intact.
// Fields of LampItem that are not set here keep whatever a new item starts with.
LampItem lamp(const char* type, double power, double price, std::uint16_t life, double ballast) {
    LampItem item;
    item.Type = QString::fromUtf8(type);
    item.Power = power;
    item.Price = price;
    item.Life = life;
    item.Ballast = ballast;
    return item;
}

// Replaces the shared list that the editor works on with the first entries of a fixed table. The
// table has three rows, so entries must lie between 0 and 3. The order is fixed as well: index 2
// is T8 58W in any test that calls fill(3), and the tests count on that.
void fill(int entries) {
    const LampItem lamps[] = {lamp("T8 18W", 18, 35, 15000, 8), lamp("T8 36W", 36, 40, 15000, 9),
                              lamp("T8 58W", 58, 45.5, 15000, 12)};
    lampList().clear();
    for (int i = 0; i < entries; ++i)
        lampList().append(lamps[i]);
}

// A file that cannot be opened yields the text "<missing>", not an empty array. A test can
// therefore tell an empty file, which compares equal to QByteArray(), from one that was never
// written.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Sends keys where the user's keys go: to the focused control, else to the window.
QWidget* keyTarget(QWidget* window) {
    // The focus is null when no widget of the application has it, for example while every button
    // that held it is hidden. The lookup is repeated for each key, because the key before may have
    // moved the focus.
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window;
}

} // namespace

// Qt Test runs init(), one test or one data row, then cleanup(), so each case starts with its own
// services, folder and editor. The light source list is shared by the whole process and is put
// back afterwards. A test fills that list first, then calls open(), then sends keys through key(),
// alt() and type(), and finally checks controls(), the fields, the list, the recorded messages and
// the file.
class LampEditorDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void emptyDatabaseOffersOnlyNewAndClose();
    void everyAcceleratorLetterIsItsOwn();
    void browsingFollowsTheArrowsAndTheMoveRule_data();
    void browsingFollowsTheArrowsAndTheMoveRule();
    void enterAndSpacePressTheFocusedButton();
    void browsedEntryIsReadOnlyReachableAndAnnounced();
    void commaInPriceBecomesAPoint();
    void cursorKeysMoveInTheFieldsOtherKeysDoNothing();
    void changeAndSaveWithoutTypingKeepsTheValues();
    void cancelAfterAChangeShowsTheStoredPrice();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void eraseDeclinedThenConfirmedOnTheLastOfThree();
    void erasingTheOnlyEntryThenClosingWritesAnEmptyFile();
    void browsingOnlyLeavesTheFileUntouched();
    void failedWriteKeepsTheEditorOpenAndClosingAgainRetries();
    void anotherCopysChangeIsKeptAndTheEditorSaysSo();
    void unreadableDatabaseIsNeverWrittenOverAndTheEditorSaysWhy();
    void closeBoxWhileAddingAbandonsTheEntry();
    void restoreFromMinimisedKeepsEntryWorkAndChanges();
    void newFromFileProposesTypePowerAndBallast();
    void deleteQuestionAnswersByKey();
    void deleteQuestionRestoreKeepsTheFocus();

private:
    // An empty path stands for filePath. A later call within the same test shows the existing
    // editor again, and the path is then ignored.
    void open(const QString& path = QString());
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The target is looked up at the moment of sending, so a sequence such as Tab followed by
        // text lands in the newly focused field.
        QTest::keyClick(keyTarget(editor.get()), k, mods);
    }
    // Alt and a button's accelerator letter; the button clicks a moment later, so this waits
    // until no button is held down any more.
    void alt(Qt::Key k) {
        key(k, Qt::AltModifier);
        // The editor object outlives its window: after Stäng it is hidden but still owned by the
        // test, so its buttons can be examined here.
        const auto buttons = editor->findChildren<QPushButton*>();
        // The macro runs the event loop while it polls, and that gives the delayed click its
        // chance to happen. A timeout records a failure but returns from this helper alone; the
        // calling test goes on to its next line.
        QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(),
                                 [](QPushButton* b) { return b->isDown(); }));
    }
    // Types each character as its key (Swedish letters too), wherever the focus is then.
    void type(const QString& text) {
        // The key code is the code point of the capital letter, while the text keeps the case as
        // written. For 'ä' (U+00E4) the capital is U+00C4, which is the value of
        // Qt::Key_Adiaeresis, and the field still receives a small 'ä'.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, keyTarget(editor.get()),
                                Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    // Ny, the five fields typed, Spara.
    void addMyLamp() {
        // Relies on Ny putting the focus in the type field and on Tab going through type, power,
        // price, life and ballast in that order. The last Tab leaves the ballast field, which does
        // no harm, since Alt+S reaches Spara from wherever the focus is.
        alt(Qt::Key_Y);
        for (const char* text : {"Min lampa", "10", "20", "3000", "1"}) {
            type(QString::fromUtf8(text));
            key(Qt::Key_Tab);
        }
        alt(Qt::Key_S);
    }
    QLineEdit* field(const char* name) { return child<QLineEdit>(editor.get(), name); }
    QPushButton* button(const char* name) { return child<QPushButton>(editor.get(), name); }
    // Usable controls in the order fields (editable), Upp, Ned, Ny, Ändra, Spara, Ångra, Radera,
    // Stäng.
    QString controls();
    QString shownType() { return field("typeEdit")->text(); }

    // Stands in for the platform's messages, file and modal dialogs, help and beeper, and records
    // what the editor asks of them. It has to exist before the editor is opened and must outlive
    // it.
    std::unique_ptr<ScopedTestServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    // Stays null until the first open(). It is then kept through closing and reopening, so tests
    // with several sessions exercise one and the same object.
    std::unique_ptr<LampEditorDialog> editor;
    // Copy of the shared list as it was before the test, given back in cleanup().
    LampList saved;
    // Names a file in the temporary folder that does not exist until a test or the editor writes
    // it. That a file is absent can therefore prove that nothing was saved.
    QString filePath;
};

void LampEditorDialogTest::init() {
    saved = lampList();
    services = std::make_unique<ScopedTestServices>();
    dir = std::make_unique<QTemporaryDir>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs against a
    // folder that was never created.
    QVERIFY(dir->isValid());
    filePath = dir->filePath(QString::fromLatin1(kLampFileName));
}

// The editor goes first, while the services it reports to and the folder holding its file still
// exist. Qt Test calls this after a failed test too, so a failure does not leak its list into the
// next case.
void LampEditorDialogTest::cleanup() {
    editor.reset();
    services.reset();
    dir.reset();
    lampList() = saved;
}

void LampEditorDialogTest::open(const QString& path) {
    if (!editor)
        editor = std::make_unique<LampEditorDialog>(nullptr, path.isEmpty() ? filePath : path);
    // Showing a closed editor begins a new session on the first entry. The reopening tests depend
    // on that.
    editor->show();
    // Until the window is active there is no dependable focus widget, and the keys that follow
    // would miss the control they are meant for.
    QVERIFY(QTest::qWaitForWindowActive(editor.get()));
}

// Packs the state of the whole editor into one string with a fixed place for each control, so one
// comparison covers them all. With a single entry it is "---NC--RX": fields read-only, no
// neighbour in either direction, Ny and Ändra usable, Spara and Ångra not, Radera and Stäng
// usable. If the five fields disagree, extra text is added, which no expected string contains, so
// the comparison fails and shows why.
QString LampEditorDialogTest::controls() {
    const struct {
        QWidget* w;
        char letter;
    } parts[] = {
        {field("typeEdit"), 'F'},      {button("upButton"), 'U'},     {button("downButton"), 'D'},
        {button("newButton"), 'N'},    {button("changeButton"), 'C'}, {button("saveButton"), 'S'},
        {button("cancelButton"), 'A'}, {button("eraseButton"), 'R'},  {button("closeButton"), 'X'}};
    // An enabled field that is read-only counts as not usable. For a button the cast gives null,
    // so being enabled decides alone.
    const auto usable = [](QWidget* w) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        return w->isEnabled() && !(edit && edit->isReadOnly());
    };
    QString s;
    for (const auto& p : parts)
        s += usable(p.w) ? QChar::fromLatin1(p.letter) : QChar(u'-');
    // The five fields always share one state, and are never disabled: read-only, they can
    // still be reached and read.
    for (const char* name : {"typeEdit", "powerEdit", "priceEdit", "lifeEdit", "ballastEdit"})
        if (usable(field(name)) != usable(field("typeEdit")) || !field(name)->isEnabled())
            s += QStringLiteral("!fields differ");
    return s;
}

void LampEditorDialogTest::emptyDatabaseOffersOnlyNewAndClose() {
    fill(0);
    open();
    QCOMPARE(editor->windowTitle(), QStringLiteral("Underhåll av databas för ljuskällor"));
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {
        {"upButton", "&Upp"},       {"downButton", "&Ned"},    {"newButton", "N&y"},
        {"changeButton", "Än&dra"}, {"saveButton", "&Spara"},  {"eraseButton", "&Radera"},
        {"cancelButton", "&Ångra"}, {"closeButton", "St&äng"}, {"helpButton", "&Hjälp"}};
    for (const auto& c : captions)
        QCOMPARE(button(c.name)->text(), QString::fromUtf8(c.caption));
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {{"typeEditLabel", "&Typ:"},
                  {"powerEditLabel", "&Effekt:"},
                  {"priceEditLabel", "&Pris:"},
                  {"lifeEditLabel", "Livslängd:"},
                  {"ballastEditLabel", "Egen&förbrukning:"}};
    for (const auto& l : labels)
        QCOMPARE(child<QLabel>(editor.get(), l.name)->text(), QString::fromUtf8(l.caption));

    QCOMPARE(controls(), QStringLiteral("---N----X"));
    QCOMPARE(QApplication::focusWidget(), button("newButton"));
    key(Qt::Key_F1);
    QTest::mouseClick(button("helpButton"), Qt::LeftButton);
    // One entry comes from F1 and one from the mouse click, so both ways must lead to the same
    // help context.
    QCOMPARE(services->help.contexts, (std::vector<int>{400, 400}));

    key(Qt::Key_Escape); // Ångra is disabled: nothing happens, the editor stays
    QVERIFY(editor->isVisible());
    alt(Qt::Key_Y); // Ny
    QCOMPARE(controls(), QStringLiteral("F----SA--"));
    QCOMPARE(QApplication::focusWidget(), field("typeEdit"));
    // Text is left in the field on purpose, so that Ångra has something to throw away. With no
    // stored entry to go back to, the field must end up empty.
    type(QStringLiteral("halvfärdig"));
    key(Qt::Key_Escape); // Ångra
    QCOMPARE(controls(), QStringLiteral("---N----X"));
    QCOMPARE(QApplication::focusWidget(), button("newButton"));
    QCOMPARE(shownType(), QString());
    QCOMPARE(lampList().count(), 0);
}

void LampEditorDialogTest::everyAcceleratorLetterIsItsOwn() {
    // A letter two controls share presses neither (Spara and Stäng both had S).
    fill(1);
    open();
    QStringList letters;
    // A caption without an ampersand, such as "Livslängd:", gives an empty key sequence and is
    // passed over. A repeated letter makes QVERIFY2 leave the lambda alone; the failure is still
    // recorded and the remaining captions are examined.
    const auto take = [&letters](const QString& caption) {
        const QString letter = QKeySequence::mnemonic(caption).toString();
        if (letter.isEmpty())
            return;
        QVERIFY2(!letters.contains(letter), qPrintable(caption));
        letters << letter;
    };
    for (QPushButton* b : editor->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        take(b->text());
    for (QLabel* l : editor->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        take(l->text());
    // Guards against passing because the searches found nothing. The captions checked in this file
    // carry fourteen marks, ten on buttons and four on labels, so twelve is a floor and not an
    // exact count.
    QVERIFY(letters.size() >= 12);
    // Ends with a real key press, to show that a letter of its own does press its button.
    alt(Qt::Key_Adiaeresis); // Stäng
    QVERIFY(!editor->isVisible());
}

void LampEditorDialogTest::browsingFollowsTheArrowsAndTheMoveRule_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("arrows"); // U up, D down
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("controls");
    // With one entry there is nowhere to go, so both arrows leave it on show and neither Upp nor
    // Ned is usable. Qt Test turns the plain literals into QString, which is what the columns
    // require.
    QTest::newRow("one entry") << 1 << "DU"
                               << "T8 18W"
                               << "---NC--RX";
    QTest::newRow("three at the first") << 3 << "U"
                                        << "T8 18W"
                                        << "--DNC--RX";
    QTest::newRow("three, down once") << 3 << "D"
                                      << "T8 36W"
                                      << "-UDNC--RX";
    QTest::newRow("three, down to the last") << 3 << "DD"
                                             << "T8 58W"
                                             << "-U-NC--RX";
    // The third Down must be ignored. If browsing wrapped round, T8 18W would be shown here
    // instead of T8 58W.
    QTest::newRow("down past the last") << 3 << "DDD"
                                        << "T8 58W"
                                        << "-U-NC--RX";
    // From the third entry Up leads back to the second, where both neighbours exist and both
    // buttons are usable again.
    QTest::newRow("down, down, up") << 3 << "DDU"
                                    << "T8 36W"
                                    << "-UDNC--RX";
}

void LampEditorDialogTest::browsingFollowsTheArrowsAndTheMoveRule() {
    QFETCH(int, entries);
    QFETCH(QString, arrows);
    QFETCH(QString, shown);
    // This local hides the member function of the same name, which is why the comparison below
    // calls this->controls().
    QFETCH(QString, controls);
    fill(entries);
    open();
    for (QChar a : arrows)
        key(a == u'U' ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(shownType(), shown);
    QCOMPARE(this->controls(), controls);
    // The rows that end on the third entry also check how numbers are shown. Power is padded to
    // four characters without decimals, and price and ballast to six with two decimals, so 45.5
    // becomes " 45.50" with a leading space.
    if (shown == QStringLiteral("T8 58W")) {
        QCOMPARE(field("powerEdit")->text(), QStringLiteral("  58"));
        QCOMPARE(field("priceEdit")->text(), QStringLiteral(" 45.50"));
        QCOMPARE(field("lifeEdit")->text(), QStringLiteral("15000"));
        QCOMPARE(field("ballastEdit")->text(), QStringLiteral(" 12.00"));
    }
}

void LampEditorDialogTest::enterAndSpacePressTheFocusedButton() {
    fill(3);
    open();
    QCOMPARE(QApplication::focusWidget(), button("downButton")); // Upp is disabled
    key(Qt::Key_Space);
    QCOMPARE(shownType(), QStringLiteral("T8 36W"));
    // Key_Enter is the key on the numeric keypad and Key_Return the one on the main keyboard. The
    // test uses both, since Qt reports them as different keys.
    key(Qt::Key_Enter);
    QCOMPARE(shownType(), QStringLiteral("T8 58W"));
    QVERIFY(!button("downButton")->isEnabled());
    // Ned is disabled on the last entry, and the arrow key must respect the same limit as the
    // button.
    key(Qt::Key_Down);
    QCOMPARE(shownType(), QStringLiteral("T8 58W"));
    // Tab moves on as usual; Enter on Ny starts adding.
    while (QApplication::focusWidget() != button("newButton"))
        key(Qt::Key_Tab);
    key(Qt::Key_Return);
    QCOMPARE(controls(), QStringLiteral("F----SA--"));
    QVERIFY(services->dialogs.shown.isEmpty());
}

void LampEditorDialogTest::commaInPriceBecomesAPoint() {
    fill(0);
    open();
    alt(Qt::Key_Y);
    type(QStringLiteral("Lysrör 36W"));
    key(Qt::Key_Tab);
    type(QStringLiteral("36"));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field("priceEdit"));
    // The comma is replaced as it is typed, not when the entry is saved, and it counts as accepted
    // input, so there is no beep.
    type(QStringLiteral("12,5"));
    QCOMPARE(field("priceEdit")->text(), QStringLiteral("12.5"));
    QCOMPARE(services->beeper.count, 0);
    // Each refused character beeps once, which makes two for "x-", and the text already typed
    // stays as it was.
    type(QStringLiteral("x-"));
    QCOMPARE(field("priceEdit")->text(), QStringLiteral("12.5"));
    QCOMPARE(services->beeper.count, 2);
    key(Qt::Key_Tab);
    type(QStringLiteral("15000"));
    key(Qt::Key_Tab);
    type(QStringLiteral("8"));
    // The focus is still in the ballast field, so this also shows that a value is stored without
    // the field being left first.
    alt(Qt::Key_S); // Spara
    QVERIFY(editor->isVisible());
    QCOMPARE(lampList().count(), 1);
    const LampItem& stored = lampList().item(0);
    QCOMPARE(stored.Type, QStringLiteral("Lysrör 36W"));
    QCOMPARE(stored.Power, 36.0);
    QCOMPARE(stored.Price, 12.5);
    QCOMPARE(stored.Life, std::uint16_t(15000));
    QCOMPARE(stored.Ballast, 8.0);
    QCOMPARE(controls(), QStringLiteral("---NC--RX"));
    // After saving, the field shows the stored number in its padded form, not the text that was
    // typed.
    QCOMPARE(field("priceEdit")->text(), QStringLiteral(" 12.50"));
}

void LampEditorDialogTest::browsedEntryIsReadOnlyReachableAndAnnounced() {
    fill(3);
    open();
    // Tab reaches the entry's fields; they show it but take nothing typed.
    while (QApplication::focusWidget() != field("priceEdit"))
        key(Qt::Key_Tab);
    QVERIFY(field("priceEdit")->isReadOnly());
    // An editable field beeps at a character it refuses. A read-only one ignores typing silently,
    // hence the beep count of 0.
    type(QStringLiteral("9x"));
    key(Qt::Key_Backspace);
    QCOMPARE(field("priceEdit")->text(), QStringLiteral(" 35.00"));
    QCOMPARE(services->beeper.count, 0);
    // The cursor keys still work in a read-only field, so its text can be selected. The selection
    // includes the padding space.
    key(Qt::Key_Home);
    key(Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(field("priceEdit")->selectedText(), QStringLiteral(" 35.00"));
    // Down from a field shows the next entry, and Upp and Ned say which one it is.
    key(Qt::Key_Down);
    QCOMPARE(field("priceEdit")->text(), QStringLiteral(" 40.00"));
    // The announcement is made for reading aloud: it uses a decimal comma and units, "40,00 kr",
    // where the field itself shows " 40.00".
    const QString announced =
        QStringLiteral("Ljuskälla 2 av 3: T8 36W, effekt 36 W, pris 40,00 kr, "
                       "livslängd 15000 h, egenförbrukning 9,00 W");
    for (const char* name : {"upButton", "downButton"}) {
        // Asks through the accessibility interface, the way a screen reader does, and not through
        // the widget's property. Qt's accessibility cache owns the interface, so it is not deleted
        // here.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(button(name));
        QCOMPARE(read->text(QAccessible::Description), announced);
    }
    // Adding: nothing to announce, and the fields take input.
    alt(Qt::Key_Y);
    QVERIFY(!field("typeEdit")->isReadOnly());
    QVERIFY(button("downButton")->accessibleDescription().isEmpty());
}

void LampEditorDialogTest::cursorKeysMoveInTheFieldsOtherKeysDoNothing() {
    fill(0);
    open();
    alt(Qt::Key_Y);
    type(QStringLiteral("abc"));
    key(Qt::Key_Home);
    QCOMPARE(field("typeEdit")->cursorPosition(), 0);
    key(Qt::Key_End);
    // End puts the cursor at 3 and Left at 2. Delete changes nothing, Backspace then removes the
    // 'b' to give "ac" with the cursor at 1, and Right brings it back to 2.
    key(Qt::Key_Left);
    QCOMPARE(field("typeEdit")->cursorPosition(), 2);
    key(Qt::Key_Delete); // Delete does nothing
    QCOMPARE(shownType(), QStringLiteral("abc"));
    key(Qt::Key_Backspace);
    QCOMPARE(shownType(), QStringLiteral("ac"));
    key(Qt::Key_Right);
    QCOMPARE(field("typeEdit")->cursorPosition(), 2);
    key(Qt::Key_Tab);
    type(QStringLiteral("12"));
    key(Qt::Key_Left);
    key(Qt::Key_Delete);
    key(Qt::Key_A, Qt::ControlModifier); // a control character: refused with a beep
    QCOMPARE(services->beeper.count, 1);
    type(QStringLiteral("3"));
    // The result rules out two other behaviours. Had Delete worked, the 2 would be gone and the
    // text would be "13"; had Ctrl+A selected everything, the 3 would have replaced it all. Left
    // put the cursor between 1 and 2, so the 3 lands there.
    QCOMPARE(field("powerEdit")->text(), QStringLiteral("132"));
}

void LampEditorDialogTest::changeAndSaveWithoutTypingKeepsTheValues() {
    fill(3);
    open();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    alt(Qt::Key_D); // Ändra
    QCOMPARE(controls(), QStringLiteral("F----SA--"));
    QCOMPARE(QApplication::focusWidget(), field("priceEdit"));
    // The values pass from numbers to padded text and back, " 45.50" to 45.5, and must come out
    // unchanged.
    alt(Qt::Key_S); // Spara
    QCOMPARE(lampList().count(), 3);
    const LampItem& same = lampList().item(2);
    QCOMPARE(same.Type, QStringLiteral("T8 58W"));
    QCOMPARE(same.Power, 58.0);
    QCOMPARE(same.Price, 45.5);
    QCOMPARE(same.Life, std::uint16_t(15000));
    QCOMPARE(same.Ballast, 12.0);
    QCOMPARE(controls(), QStringLiteral("-U-NC--RX"));
    // Stored is stored: closing writes the list.
    alt(Qt::Key_Adiaeresis); // Stäng
    QVERIFY(!editor->isVisible());
    // Records have a fixed size and nothing else is in the file, so its length gives the number of
    // entries. Spara counts as a change even when nothing was typed; otherwise no file would exist
    // here.
    QCOMPARE(readAll(filePath).size(), 3 * kLampRecordSize);
}

void LampEditorDialogTest::cancelAfterAChangeShowsTheStoredPrice() {
    fill(2);
    open();
    alt(Qt::Key_D);
    // Clears the shown price, six characters with its leading space, so that the next digits stand
    // alone.
    for (int i = 0; i < 6; ++i) // " 35.00"
        key(Qt::Key_Backspace);
    type(QStringLiteral("50"));
    alt(Qt::Key_S);
    QCOMPARE(lampList().item(0).Price, 50.0);
    alt(Qt::Key_D);
    type(QStringLiteral("9"));
    key(Qt::Key_Escape);
    // Ångra goes back to the value last stored, 50, and neither to the 35 the entry began with nor
    // to the text with the extra 9.
    QCOMPARE(field("priceEdit")->text(), QStringLiteral(" 50.00"));
    QCOMPARE(lampList().item(0).Price, 50.0);
    QCOMPARE(controls(), QStringLiteral("--DNC--RX"));
}

void LampEditorDialogTest::saveChecksInOrder_data() {
    QTest::addColumn<QStringList>("typed"); // type, power, price, life, ballast
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing") << QStringList{"", "", "", "", ""} << "Typ av ljuskälla måste anges !"
                             << "typeEdit";
    QTest::newRow("no power") << QStringList{"A", "", "2", "3", "4"}
                              << "Ljuskällans effekt måste anges !"
                              << "powerEdit";
    // Price, life and ballast are all empty, yet the message is about the price, the first of them
    // in the order of checking.
    QTest::newRow("no price") << QStringList{"A", "1", "", "", ""}
                              << "Ljuskällans pris måste anges !"
                              << "priceEdit";
    QTest::newRow("no life") << QStringList{"A", "1", "2", "", "4"}
                             << "Ljuskällans livslängd måste anges !"
                             << "lifeEdit";
    // One above the limit, the smallest whole number that must be refused.
    QTest::newRow("life too long") << QStringList{"A", "1", "2", "1000001", ""}
                                   << "Ljuskällans livslängd får vara högst 1000000 timmar !"
                                   << "lifeEdit";
    // The sixth value goes into the flux field, one Tab beyond ballast. The empty ballast in this
    // row draws no message of its own ahead of the one about flux.
    QTest::newRow("flux too large") << QStringList{"A", "1", "2", "3", "", "10000001"}
                                    << "Ljuskällans ljusflöde får vara högst 10000000 lm !"
                                    << "fluxEdit";
}

void LampEditorDialogTest::saveChecksInOrder() {
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    fill(1);
    open();
    alt(Qt::Key_Y);
    // Tab is sent between values and not after the last, so the number of values in the row
    // decides how many fields are visited.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (i > 0)
            key(Qt::Key_Tab);
        type(typed[i]);
    }
    alt(Qt::Key_S);
    // Comparing the whole list of messages also proves that just one is shown, however many fields
    // are wrong.
    QCOMPARE(services->messages.texts, QStringList{message});
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // A refused save leaves the editor in its adding state, so the user can correct the field and
    // try again.
    QCOMPARE(controls(), QStringLiteral("F----SA--"));
    QCOMPARE(lampList().count(), 1);
}

void LampEditorDialogTest::eraseDeclinedThenConfirmedOnTheLastOfThree() {
    fill(3);
    open();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    bool legible = false;
    // The script runs in place of the user while the question is up, so it can look at the editor
    // behind it. Its return value becomes the dialog's result.
    services->dialogs.scripts.push_back([&](QDialog&) {
        legible = field("typeEdit")->isEnabled() && field("ballastEdit")->isEnabled();
        return int(QDialog::Rejected);
    });
    alt(Qt::Key_R);
    // The flag starts out false, so this proves both that the question was asked and that the
    // fields stayed enabled, and so legible, behind it.
    QVERIFY(legible);
    QCOMPARE(lampList().count(), 3);
    QCOMPARE(shownType(), QStringLiteral("T8 58W"));
    QCOMPARE(controls(), QStringLiteral("-U-NC--RX"));

    services->dialogs.answer(QDialog::Accepted);
    alt(Qt::Key_R);
    QCOMPARE(services->dialogs.shown, (QStringList{"DeleteLampDialog", "DeleteLampDialog"}));
    QCOMPARE(lampList().count(), 2);
    QCOMPARE(lampList().item(1).Type, QStringLiteral("T8 36W"));
    // The erased entry had no successor, so the one before it is shown. It is now the last of two,
    // which leaves Upp usable and Ned not.
    QCOMPARE(shownType(), QStringLiteral("T8 36W"));
    QCOMPARE(controls(), QStringLiteral("-U-NC--RX"));
    QVERIFY(services->messages.texts.isEmpty());
}

void LampEditorDialogTest::erasingTheOnlyEntryThenClosingWritesAnEmptyFile() {
    fill(1);
    // A full record is put on disk first, so the empty file at the end can come from nothing but
    // the editor's own write.
    lampList().saveToFile(filePath);
    QCOMPARE(readAll(filePath).size(), kLampRecordSize);
    open();
    services->dialogs.answer(QDialog::Accepted);
    alt(Qt::Key_R);
    QCOMPARE(services->messages.texts, QStringList{"Lampdatabasen raderad"});
    QCOMPARE(controls(), QStringLiteral("---N----X"));
    // Radera held no entry to act on any more and is disabled, so the focus has to move to a
    // button that still works.
    QCOMPARE(QApplication::focusWidget(), button("newButton"));
    QCOMPARE(shownType(), QString());
    QCOMPARE(field("priceEdit")->text(), QString());
    alt(Qt::Key_Adiaeresis); // Stäng
    QVERIFY(!editor->isVisible());
    QCOMPARE(readAll(filePath), QByteArray());
}

void LampEditorDialogTest::browsingOnlyLeavesTheFileUntouched() {
    // Junk in the filler bytes: a rewrite would clear it.
    QByteArray image = QByteArray(2 * kLampRecordSize, '\x5A');
    image[0] = 3;
    // Records lie back to back, so the second one begins kLampRecordSize bytes into the image.
    image[kLampRecordSize] = 2;
    {
        // The inner block closes the file, and so flushes it, before the list reads it.
        QFile f(filePath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(image);
    }
    lampList().loadFromFile(filePath);
    QCOMPARE(lampList().count(), 2);
    open();
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    // An entry begun and abandoned, and an erase that is declined below, must no more count as
    // changes than browsing does.
    alt(Qt::Key_Y);
    type(QStringLiteral("ny"));
    key(Qt::Key_Escape);
    services->dialogs.answer(QDialog::Rejected);
    alt(Qt::Key_R);
    alt(Qt::Key_Adiaeresis); // Stäng
    QVERIFY(!editor->isVisible());
    QCOMPARE(readAll(filePath), image);

    // A change in an earlier session does not count in the next one.
    open();
    alt(Qt::Key_D);
    alt(Qt::Key_S);
    editor->close();
    QVERIFY(!editor->isVisible());
    QCOMPARE(readAll(filePath).size(), 2 * kLampRecordSize);
    // The size is the same but the filler bytes have been rewritten, which shows that a write took
    // place even though the values were left alone.
    QVERIFY(readAll(filePath) != image);
    {
        QFile f(filePath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(image);
    }
    // The same editor object is in its third session. If the change noted in the second had
    // survived closing, this close would not leave the restored image in peace.
    open();
    key(Qt::Key_Down);
    editor->close();
    QCOMPARE(readAll(filePath), image);
}

void LampEditorDialogTest::failedWriteKeepsTheEditorOpenAndClosingAgainRetries() {
    // A plain file stands where the path needs a folder, so the write fails whatever rights the
    // user running the test has.
    const QString blocker = dir->filePath(QStringLiteral("plain"));
    {
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString path = blocker + QStringLiteral("/QXLAMPS.DAT");
    fill(0);
    open(path);
    alt(Qt::Key_Y);
    for (const char* text : {"Ny lampa", "10", "20", "3000", "1"}) {
        type(QString::fromUtf8(text));
        key(Qt::Key_Tab);
    }
    alt(Qt::Key_S); // Spara
    QCOMPARE(lampList().count(), 1);
    alt(Qt::Key_Adiaeresis); // Stäng: the write fails
    // The editor stays open after a failed write, because the list with the new entry exists in
    // memory alone at this point.
    QVERIFY(editor->isVisible());
    QCOMPARE(services->messages.texts.size(), 1);
    QVERIFY2(services->messages.texts[0].startsWith(path + QStringLiteral(": ")),
             qPrintable(services->messages.texts[0]));
    // The 2 is the length of ": ", so the message must hold something after the path and
    // separator.
    QVERIFY(services->messages.texts[0].size() > path.size() + 2); // with the system's reason
    editor->close(); // the close box fails the same way
    QVERIFY(editor->isVisible());
    QCOMPARE(services->messages.texts.size(), 2);

    QVERIFY(QFile::remove(blocker));
    // A folder of the same name makes the very same path writable, and the retry can then succeed
    // without the editor being told of a new one.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("plain")));
    alt(Qt::Key_Adiaeresis); // Stäng again
    QVERIFY(!editor->isVisible());
    QCOMPARE(readAll(path).size(), kLampRecordSize);
    QCOMPARE(services->messages.texts.size(), 2);
}

void LampEditorDialogTest::anotherCopysChangeIsKeptAndTheEditorSaysSo() {
    fill(2);
    QVERIFY(lampList().saveToFile(filePath));
    open();
    addMyLamp();
    // Meanwhile a second copy adds a light source of its own and closes its editor.
    LampList second;
    // A separate list object plays the second program copy. It reads and writes the file without
    // touching the shared list the editor uses.
    QVERIFY(second.readFile(filePath));
    second.append(lamp("Annan lampa", 5, 6, 7000, 1));
    QVERIFY(second.saveToFile(filePath));
    const QByteArray theirs = readAll(filePath);

    alt(Qt::Key_Adiaeresis); // Stäng
    // Unlike after a failed write, the editor does close: trying again could not succeed without
    // overwriting the other copy's change.
    QVERIFY(!editor->isVisible());
    QCOMPARE(services->messages.texts, QStringList{lampFileChangedText()});
    QCOMPARE(readAll(filePath), theirs);
    // The list is the file's now, the other copy's light source with it.
    QCOMPARE(lampList().count(), 3);
    // The count alone would not settle it, since two entries and "Min lampa" also make three. The
    // name shows that the file's third entry replaced the one added here.
    QCOMPARE(lampList().item(2).Type, QStringLiteral("Annan lampa"));
}

void LampEditorDialogTest::unreadableDatabaseIsNeverWrittenOverAndTheEditorSaysWhy() {
    // A folder stands in for a file without read permission (root reads every file).
    QVERIFY(QDir(dir->path()).mkdir(kLampFileName));
    fill(0);
    // The failed load is remembered with the shared list. The later calls to fill() clear and
    // refill the list without lifting that mark.
    QVERIFY_THROWS_EXCEPTION(IoError, lampList().loadFromFile(filePath));
    // Readable again by the time the user closes the editor: still not written over.
    QVERIFY(QDir(dir->path()).rmdir(kLampFileName));
    fill(3);
    {
        // The file is written through another list object, so the shared list's record of its
        // failed load is left alone.
        LampList other;
        other.append(lampList().item(2));
        QVERIFY(other.saveToFile(filePath));
    }
    fill(0);
    const QByteArray onDisk = readAll(filePath);
    open();
    // Gives the editor something to save; without a change, closing would not get as far as
    // refusing.
    addMyLamp();
    alt(Qt::Key_Adiaeresis); // Stäng: refused, and closing again would not help
    QVERIFY(!editor->isVisible());
    QCOMPARE(services->messages.texts.size(), 1);
    const QString& text = services->messages.texts[0];
    // The reason stands in parentheses and depends on the system, so the text is checked before
    // and after it but not within.
    QVERIFY2(text.startsWith(filePath + ": Ljuskälledatabasen kunde inte läsas ("),
             qPrintable(text));
    QVERIFY2(text.endsWith(") och skrivs därför inte över.\rDina ändringar sparas inte."),
             qPrintable(text));
    QCOMPARE(readAll(filePath), onDisk);
    QCOMPARE(lampList().count(), 1);
    // Both the added light source and the file's content make a count of one, so the type is what
    // shows that the list now holds the file's entry.
    QCOMPARE(lampList().item(0).Type, QStringLiteral("T8 58W"));
}

void LampEditorDialogTest::closeBoxWhileAddingAbandonsTheEntry() {
    fill(1);
    open();
    alt(Qt::Key_Y);
    type(QStringLiteral("överges"));
    editor->close();
    QVERIFY(!editor->isVisible());
    QCOMPARE(lampList().count(), 1);
    // An abandoned entry is no change, so closing must not even create the file.
    QVERIFY(!QFile::exists(filePath));
    // The next opening starts afresh on the first entry.
    open();
    QCOMPARE(shownType(), QStringLiteral("T8 18W"));
    QCOMPARE(controls(), QStringLiteral("---NC--RX"));
}

void LampEditorDialogTest::restoreFromMinimisedKeepsEntryWorkAndChanges() {
    fill(3);
    open();
    key(Qt::Key_Down);
    alt(Qt::Key_Y); // Ny
    for (const char* text : {"Ny lampa", "10", "20", "3000", "1"}) {
        type(QString::fromUtf8(text));
        key(Qt::Key_Tab);
    }
    alt(Qt::Key_S); // Spara: stored, so closing must write
    QCOMPARE(lampList().count(), 4);
    // The state is noted, not spelled out, because what matters is that minimising and restoring
    // leaves it as it was.
    const QString stored = shownType();
    const QString storedControls = controls();
    lumora::testing::minimiseAndRestore(*editor);
    QCOMPARE(shownType(), stored);
    QCOMPARE(controls(), storedControls);

    alt(Qt::Key_D); // Ändra, left unfinished over a minimise
    type(QStringLiteral("9"));
    // Includes the unsaved digit, so a restore that reloaded the entry from the list would be
    // noticed.
    const QString typedPrice = field("priceEdit")->text();
    lumora::testing::minimiseAndRestore(*editor);
    QCOMPARE(controls(), QStringLiteral("F----SA--"));
    QCOMPARE(field("priceEdit")->text(), typedPrice);
    key(Qt::Key_Escape); // Ångra

    editor->close();
    QVERIFY(!editor->isVisible());
    // Four records show that the change noted at Spara outlived two restores and a cancelled edit.
    // Had a restore begun a new session as reopening does, closing would have written nothing.
    QCOMPARE(readAll(filePath).size(), 4 * kLampRecordSize);
}

void LampEditorDialogTest::deleteQuestionRestoreKeepsTheFocus() {
    DeleteLampDialog question;
    question.show();
    QVERIFY(QTest::qWaitForWindowActive(&question));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(&question, "noButton"));
    lumora::testing::minimiseAndRestore(question);
    QVERIFY(QTest::qWaitForWindowActive(&question));
    // Asks the dialog for its own focus widget, which must still be Nej and not have gone back to
    // Ja, where a fresh showing starts.
    QCOMPARE(question.focusWidget(), child<QPushButton>(&question, "noButton"));
    question.reject();
}

void LampEditorDialogTest::deleteQuestionAnswersByKey() {
    DeleteLampDialog question;
    QCOMPARE(question.windowTitle(), QStringLiteral("Radera ljuskälledata"));
    QCOMPARE(child<QLabel>(&question, "questionLabel")->text(),
             QStringLiteral("Bekräfta att visad armaturdatapost skall raderas. "));
    QCOMPARE(child<QPushButton>(&question, "yesButton")->text(), QStringLiteral("&Ja"));
    QCOMPARE(child<QPushButton>(&question, "noButton")->text(), QStringLiteral("&Nej"));
    // Each case holds a way of answering and the result it must give. All of them run on the one
    // dialog, so they also check that it can be shown again.
    const struct {
        const char* name;
        std::function<void()> answer;
        int result;
    } cases[] = {
        {"Enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
         QDialog::Accepted},
        {"Esc", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
         QDialog::Rejected},
        {"Tab, Enter",
         [] {
             // Tab moves the focus to Nej, and Enter must then press the focused button and not
             // Ja.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         QDialog::Rejected},
        {"Alt+J", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::AltModifier); },
         QDialog::Accepted},
        {"Alt+N", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier); },
         QDialog::Rejected},
        {"close box", [&question] { question.close(); }, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        // The value -1 is neither Accepted nor Rejected, so a result left over from the case
        // before cannot pass for this one's answer.
        question.setResult(-1);
        question.show();
        QVERIFY(QTest::qWaitForWindowActive(&question));
        // Holds after the "Tab, Enter" case too, which left the focus on Nej: each new showing
        // starts on Ja.
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(&question, "yesButton"));
        c.answer();
        // The buttons reached by Alt click a moment later, so the closing is waited for before the
        // result is read.
        QTRY_VERIFY2(!question.isVisible(), c.name);
        QCOMPARE(question.result(), c.result);
    }
}

void LampEditorDialogTest::newFromFileProposesTypePowerAndBallast() {
    using lumora::testutil::joined;
    using lumora::testutil::Ldt;
    using lumora::testutil::writeFile;
    fill(1);
    open();
    QCOMPARE(button("newFromFileButton")->text(), QStringLiteral("Ny från f&il..."));
    // A refused file, then a cancelled file dialog: the entry on show stays.
    QStringList lines = Ldt().lines();
    lines[25] = QStringLiteral("0"); // no lamp sets
    services->files.openAnswers.push_back(writeFile(dir->filePath("tom.ldt"), joined(lines)));
    alt(Qt::Key_I);
    QCOMPARE(services->messages.texts,
             QStringList{QStringLiteral("Filen tom.ldt kan inte läsas, rad 26: filen anger inga "
                                        "lampor\rInget har fyllts i.")});
    // No file is queued this time, so the file dialog ends as if cancelled: no entry is begun and
    // the one on show stays.
    alt(Qt::Key_I);
    QCOMPARE(controls(), QStringLiteral("---NC--RX"));
    QCOMPARE(shownType(), QStringLiteral("T8 18W"));

    Ldt ldt;
    ldt.sets = {{"3", QStringLiteral("T5 24W/830 med ett långt namn"), "5250", "80"}};
    // The extension is in capitals here, although the dialog's filter lists it in small letters;
    // the file must be accepted all the same.
    services->files.openAnswers.push_back(writeFile(dir->filePath("ny.LDT"), joined(ldt.lines())));
    alt(Qt::Key_I);
    QCOMPARE(services->files.lastOpen.filter, QStringLiteral("Fotometriska filer (*.ldt *.ies)"));
    QCOMPARE(controls(), QStringLiteral("F----SA--"));
    QVERIFY(!button("newFromFileButton")->isEnabled());
    // The type a project keeps, the wattage shared by the 3 lamps, no ballast loss.
    QCOMPARE(shownType(), QStringLiteral("T5 24W/830 med ett l"));
    // 80 W divided by 3 lamps is 26.666..., shown with two decimals. The type above is cut after
    // its 20th character, the "l" of "långt".
    QCOMPARE(field("powerEdit")->text(), QStringLiteral("26.67"));
    QCOMPARE(field("priceEdit")->text(), QString());
    QCOMPARE(field("lifeEdit")->text(), QString());
    QCOMPARE(field("ballastEdit")->text(), QStringLiteral("0.00"));
    // The file gives no price or life, so those fields are empty, and the focus goes to the first
    // of them.
    QCOMPARE(QApplication::focusWidget(), field("priceEdit"));
    type(QStringLiteral("42"));
    key(Qt::Key_Tab);
    type(QStringLiteral("20000"));
    alt(Qt::Key_S);
    QCOMPARE(lampList().count(), 2);
    const LampItem& added = lampList().item(1);
    QCOMPARE(added.Type, QStringLiteral("T5 24W/830 med ett l"));
    // The stored power is the rounded 26.67, as it stood in the field, and not the exact quotient.
    QCOMPARE(added.Power, 26.67);
    QCOMPARE(added.Price, 42.0);
    QCOMPARE(added.Life, std::uint16_t(20000));
    QCOMPARE(added.Ballast, 0.0);
}

QTEST_MAIN(LampEditorDialogTest)
#include "LampEditorDialogTest.moc"
