// SPDX-License-Identifier: GPL-3.0-or-later
// The light source editor without its window: field texts, the checks before storing, the
// numeric filter and the states.
#include "model/LampEditor.h"
#include "model/LampFields.h"
#include "model/LampList.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace lumora;

namespace {

// Life is a 16-bit parameter here, so an entry above 65535 hours has to be built by setting
// LampItem::Life directly. Flux is left as LampItem's constructor sets it.
LampItem lamp(const char* type, double power, double price, std::uint16_t life, double ballast) {
    LampItem item;
    item.Type = QString::fromUtf8(type);
    item.Power = power;
    item.Price = price;
    item.Life = life;
    item.Ballast = ballast;
    return item;
}

// The arguments go into LampFields by position, so their order (type, power, price, life, ballast,
// flux) must follow the member order of that struct. Leaving out flux gives a field with no text,
// which the checks accept.
LampFields fields(const char* type, const char* power, const char* price, const char* life,
                  const char* ballast, const char* flux = "") {
    return {QString::fromUtf8(type), QString::fromUtf8(power),   QString::fromUtf8(price),
            QString::fromUtf8(life), QString::fromUtf8(ballast), QString::fromUtf8(flux)};
}

// The widths are minimums: short numbers are padded on the left, long ones grow instead of being
// cut. A price of 0.125 is five characters and gets one blank, while 1234567.891 keeps its eleven.
// Price and ballast show at least two decimals (39.9 becomes 39.90), and life gets no padding.
TEST(LampFields, ShowPowerInFourPriceAndBallastInSixWithEveryDecimal) {
    const struct {
        LampItem item;
        LampFields shown;
    } cases[] = {
        {lamp("T8 58W", 58, 45, 15000, 12), fields("T8 58W", "  58", " 45.00", "15000", " 12.00")},
        {lamp("HQI", 1500.5, 0.125, 0, 0.5), fields("HQI", "1500.5", " 0.125", "0", "  0.50")},
        {lamp("T8", 17.25, 39.9, 12000, 8.75), fields("T8", "17.25", " 39.90", "12000", "  8.75")},
        {lamp("Stor", 12345, 1234567.891, 65535, 100),
         fields("Stor", "12345", "1234567.891", "65535", "100.00")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lampFields(c.item), c.shown) << c.item.Type.toStdString();
}

// Rows leave later fields bad too, so the expected field also proves the order: type, power,
// price, life, then flux. The row with ballast "3" and no life must still stop at life. The limit
// itself passes and one more is refused (1000000 against 1000001), and a number too long for an
// integer type must count as too high, not as unreadable.
TEST(LampFields, ChecksRunInOrderAndNameTheirField) {
    const struct {
        LampFields typed;
        LampField field;
        const char* message;
    } cases[] = {
        {fields("", "", "", "", ""), LampField::Type, "Typ av ljuskälla måste anges !"},
        {fields("A", "", "", "", ""), LampField::Power, "Ljuskällans effekt måste anges !"},
        {fields("A", "1", "", "", ""), LampField::Price, "Ljuskällans pris måste anges !"},
        {fields("A", "1", "2", "", "3"), LampField::Life, "Ljuskällans livslängd måste anges !"},
        {fields("A", "1", "2", "1000001", ""), LampField::Life,
         "Ljuskällans livslängd får vara högst 1000000 timmar !"},
        {fields("A", "1", "2", " 99999999999999999999999", ""), LampField::Life,
         "Ljuskällans livslängd får vara högst 1000000 timmar !"},
        {fields("A", "1", "2", "3", "", "10000001"), LampField::Flux,
         "Ljuskällans ljusflöde får vara högst 10000000 lm !"},
    };
    for (const auto& c : cases) {
        const auto refusal = checkLampFields(c.typed);
        // This has to be an ASSERT, since the next two lines dereference the optional.
        ASSERT_TRUE(refusal.has_value()) << c.message;
        EXPECT_EQ(refusal->field, c.field);
        EXPECT_EQ(refusal->message, QString::fromUtf8(c.message));
    }
    // Blanks are not empty, the ballast may be empty, and a life that is no whole number is
    // no range question (it reads as 0).
    for (const LampFields& good :
         {fields(" ", " ", " ", " ", ""), fields("A", "1", "2", "1000000", "", "10000000"),
          fields("A", "1", "2", "70000.5", "")})
        EXPECT_FALSE(checkLampFields(good).has_value()) << good.life.toStdString();
}

// The whole text must be a number or the result is 0; a valid beginning is not enough, so "12x"
// gives 0 and not 12. Blanks are accepted in front, where the shown fields are padded, but not
// behind. Signs and exponents also give 0.
TEST(LampFields, ReadingTakesDigitsWithOnePointElseZero) {
    const struct {
        const char* text;
        double value;
    } decimals[] = {{"12.5", 12.5}, {"  58", 58}, {" 45.00", 45}, {".5", 0.5}, {"7.", 7},
                    {"", 0},        {".", 0},     {"1.2.3", 0},   {"-5", 0},   {"1e3", 0},
                    {"12 ", 0},     {"12x", 0},   {"0012", 12}};
    for (const auto& c : decimals) {
        SCOPED_TRACE(c.text);
        // The same text goes into power, price and ballast, so one row proves that the three share
        // one reading rule.
        const LampItem item = lampFromFields(fields("A", c.text, c.text, "1", c.text));
        EXPECT_EQ(item.Power, c.value);
        EXPECT_EQ(item.Price, c.value);
        EXPECT_EQ(item.Ballast, c.value);
    }
    // Life takes whole numbers only: "1.5" becomes 0 and is not rounded or cut to 1.
    const struct {
        const char* text;
        int life;
    } lives[] = {{"15000", 15000}, {" 8000", 8000}, {"65535", 65535}, {"1.5", 0},
                 {"", 0},          {"12a", 0},      {"-3", 0}};
    for (const auto& c : lives)
        EXPECT_EQ(lampFromFields(fields("A", "1", "1", c.text, "1")).Life, c.life) << c.text;
}

// Characters the file's code page 1252 lacks are replaced at once, so the list shows what a later
// reading of the file would give. "Ż" turns into "?", while "ó", "ö" and "€" exist there and stay.
TEST(LampFields, TypeIsCutToThirtyAndKeptAsTheFileHoldsIt) {
    const QString thirty = QStringLiteral("123456789012345678901234567890");
    const struct {
        QString typed;
        QString stored;
    } cases[] = {{thirty, thirty},
                 {thirty + QStringLiteral("XYZ"), thirty},
                 {QStringLiteral("Lysrör €"), QStringLiteral("Lysrör €")},
                 {QStringLiteral("Żarówka"), QStringLiteral("?arówka")}};
    for (const auto& c : cases)
        EXPECT_EQ(lampFromFields({c.typed, "1", "1", "1", "1", ""}).Type, c.stored);
}

// Ties the two directions together: the padding and decimals that lampFields writes must be text
// that lampFromFields accepts. The comparison is exact, so 129.95 must come back as the same
// double. Flux is not compared here.
TEST(LampFields, ShownEntryReadsBackToTheSameValues) {
    for (const LampItem& item : {lamp("T8 58W", 58, 45, 15000, 12),
                                 lamp("LED", 7, 129.95, 50000, 0.25), lamp("", 0, 0, 0, 0)}) {
        const LampItem back = lampFromFields(lampFields(item));
        EXPECT_EQ(back.Type, item.Type);
        EXPECT_EQ(back.Power, item.Power);
        EXPECT_EQ(back.Price, item.Price);
        EXPECT_EQ(back.Life, item.Life);
        EXPECT_EQ(back.Ballast, item.Ballast);
    }
}

TEST(LampFields, NumericKeyTakesDigitsAndPointsAndTurnsCommaIntoPoint) {
    for (char16_t c = u'0'; c <= u'9'; ++c)
        EXPECT_EQ(numericKey(QChar(c)), QChar(c));
    EXPECT_EQ(numericKey(u'.'), QChar(u'.'));
    EXPECT_EQ(numericKey(u','), QChar(u'.'));
    // The last two are a fraction sign and an Arabic-Indic digit. Unicode counts both as numbers,
    // so a general digit test could let them in; the filter must keep to 0 to 9.
    for (char16_t c : {u'-', u'+', u'e', u' ', u'a', u'½', u'٣'})
        EXPECT_FALSE(numericKey(QChar(c)).has_value()) << int(c);
}

// The states, driven by a script of user actions over a list of a given length:
//   u Upp, d Ned, n Ny, c Ändra, s Spara (good fields), b Spara (empty type), x Ångra,
//   e Radera confirmed.
// Controls are written as a pattern in the order fields, Upp, Ned, Ny, Ändra, Spara, Ångra,
// Radera, Stäng: a letter when enabled, "-" when not.
std::string pattern(const LampEditor::Controls& c) {
    std::string s;
    // The first element is spelled out as a pair so that the list gets its element type from it;
    // the bare braces after it are then converted to the same type. The order here fixes the
    // positions in every expected pattern of the table below.
    for (auto [on, letter] : {std::pair{c.fields, 'F'},
                              {c.up, 'U'},
                              {c.down, 'D'},
                              {c.add, 'N'},
                              {c.change, 'C'},
                              {c.save, 'S'},
                              {c.cancel, 'A'},
                              {c.erase, 'R'},
                              {c.close, 'X'}})
        s += on ? letter : '-';
    return s;
}

TEST(LampEditorStates, FollowTheScript) {
    using Mode = LampEditor::Mode;
    using Focus = LampEditor::Focus;
    const struct {
        int entries;
        const char* script;
        Mode mode;
        // Compared only when the expected mode is not Empty; with no entries the 0 in the table is
        // just a filler.
        int current;
        int count;
        bool changed;
        // Nine characters as written by pattern(). For example "-UDNC--RX" means that both moves,
        // Ny, Ändra, Radera and Stäng are enabled, with the fields, Spara and Ångra disabled.
        const char* controls;
        Focus focus;
    } cases[] = {
        {0, "", Mode::Empty, 0, 0, false, "---N----X", Focus::NewButton},
        {1, "", Mode::Browse, 0, 1, false, "---NC--RX", Focus::Unchanged},
        {3, "", Mode::Browse, 0, 3, false, "--DNC--RX", Focus::Unchanged},
        {3, "d", Mode::Browse, 1, 3, false, "-UDNC--RX", Focus::Unchanged},
        {3, "dd", Mode::Browse, 2, 3, false, "-U-NC--RX", Focus::Unchanged},
        {3, "ddd", Mode::Browse, 2, 3, false, "-U-NC--RX", Focus::Unchanged},
        {3, "ddu", Mode::Browse, 1, 3, false, "-UDNC--RX", Focus::Unchanged},
        {3, "u", Mode::Browse, 0, 3, false, "--DNC--RX", Focus::Unchanged},
        {0, "n", Mode::Adding, 0, 0, false, "F----SA--", Focus::TypeField},
        {0, "nx", Mode::Empty, 0, 0, false, "---N----X", Focus::NewButton},
        {0, "ns", Mode::Browse, 0, 1, true, "---NC--RX", Focus::Unchanged},
        {0, "nb", Mode::Adding, 0, 0, false, "F----SA--", Focus::TypeField},
        {3, "dn", Mode::Adding, 1, 3, false, "F----SA--", Focus::TypeField},
        {3, "dnx", Mode::Browse, 1, 3, false, "-UDNC--RX", Focus::Unchanged},
        {3, "dns", Mode::Browse, 3, 4, true, "-U-NC--RX", Focus::Unchanged},
        {3, "dc", Mode::Changing, 1, 3, false, "F----SA--", Focus::PriceField},
        {3, "dcs", Mode::Browse, 1, 3, true, "-UDNC--RX", Focus::Unchanged},
        {3, "dcx", Mode::Browse, 1, 3, false, "-UDNC--RX", Focus::Unchanged},
        {0, "c", Mode::Empty, 0, 0, false, "---N----X", Focus::NewButton},
        {3, "dde", Mode::Browse, 1, 2, true, "-U-NC--RX", Focus::Unchanged},
        {3, "e", Mode::Browse, 0, 2, true, "--DNC--RX", Focus::Unchanged},
        {1, "e", Mode::Empty, 0, 0, true, "---N----X", Focus::NewButton},
        {1, "ee", Mode::Empty, 0, 0, true, "---N----X", Focus::NewButton},
        {1, "nd", Mode::Adding, 0, 1, false, "F----SA--", Focus::TypeField},
        {1, "ne", Mode::Adding, 0, 1, false, "F----SA--", Focus::TypeField},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entries << " entries, script '" << c.script << "'");
        LampList list;
        for (int i = 0; i < c.entries; ++i)
            list.append(lamp("old", i, 1, 1, 1));
        // The editor works on this list itself, not on a copy, which is why list.count() below can
        // show what the script stored or erased.
        LampEditor editor(list);
        editor.open();
        // Return values of the moves and mode changes are dropped on purpose: several scripts use
        // an action where it must do nothing, such as "c" on an empty list or "d" while adding. A
        // letter without a case is skipped silently, so a typing error in a script would not be
        // reported.
        for (const char* a = c.script; *a; ++a) {
            switch (*a) {
            case 'u':
                editor.moveUp();
                break;
            case 'd':
                editor.moveDown();
                break;
            case 'n':
                editor.startAdding();
                break;
            case 'c':
                editor.startChanging();
                break;
            case 's':
                // save() returns the refusal, so false means that the entry was stored.
                EXPECT_FALSE(editor.save(fields("ny", "5", "6", "7", "8")));
                break;
            case 'b':
                // The refusal must leave the editor in the mode it was in, as the row "nb" expects
                // with Adding and an unchanged count.
                EXPECT_TRUE(editor.save(fields("", "5", "6", "7", "8")));
                break;
            case 'x':
                editor.cancel();
                break;
            case 'e':
                editor.erase();
                break;
            }
        }
        EXPECT_EQ(editor.mode(), c.mode);
        EXPECT_EQ(list.count(), c.count);
        if (c.mode != Mode::Empty) {
            EXPECT_EQ(editor.currentIndex(), c.current);
        }
        EXPECT_EQ(editor.changed(), c.changed);
        EXPECT_EQ(pattern(editor.controls()), c.controls);
        EXPECT_EQ(editor.controls().focus, c.focus);
    }
}

// Walks one editor through a change and then an addition on the same list, so the second save also
// shows that the first one left the editor in a usable browsing state.
TEST(LampEditorStates, SaveStoresInPlaceOrAtTheEndAndShowsTheEntry) {
    LampList list;
    for (const char* type : {"a", "b", "c"})
        list.append(lamp(type, 1, 1, 1, 1));
    LampEditor editor(list);
    editor.open();
    editor.moveDown();
    editor.startChanging();
    EXPECT_FALSE(editor.fieldsToShow().has_value()); // the shown values stay for editing
    ASSERT_FALSE(editor.save(fields("B", "36", "12.5", "15000", "")));
    // Still three entries: a save after startChanging() replaces the current one and does not
    // append.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(1).Type, QString("B"));
    EXPECT_EQ(list.item(1).Price, 12.5);
    EXPECT_EQ(list.item(1).Ballast, 0);
    // After the save the fields are built anew from the stored entry, so "36" comes back padded
    // and the ballast left out comes back as 0.00.
    EXPECT_EQ(editor.fieldsToShow(), fields("B", "  36", " 12.50", "15000", "  0.00"));

    editor.startAdding();
    EXPECT_EQ(editor.fieldsToShow(), LampFields{});
    ASSERT_FALSE(editor.save(fields("D", "1", "2", "3", "4")));
    EXPECT_EQ(list.item(3).Type, QString("D"));
    // The new entry went behind the three old ones and became the current one, although index 1
    // was current when adding began.
    EXPECT_EQ(editor.currentIndex(), 3);
    EXPECT_EQ(editor.fieldsToShow()->type, QString("D"));

    // Opening again starts on the first entry with nothing changed.
    editor.open();
    EXPECT_EQ(editor.currentIndex(), 0);
    EXPECT_FALSE(editor.changed());
    EXPECT_EQ(editor.fieldsToShow()->type, QString("a"));
}

TEST(LampEditorStates, NewFromAFileStartsWithItsProposalOnlyOnce) {
    LampList list;
    list.append(lamp("a", 1, 2, 3, 4));
    LampEditor editor(list);
    editor.open();
    const LampFields proposal = fields("LED", "36.25", "", "", "0.00");
    ASSERT_TRUE(editor.startAddingFrom(proposal));
    EXPECT_EQ(editor.mode(), LampEditor::Mode::Adding);
    // The proposal is shown as given, without the padding of a stored entry: "0.00" does not
    // become "  0.00".
    EXPECT_EQ(editor.fieldsToShow(), proposal);
    // The price is what the file never gives.
    EXPECT_EQ(editor.controls().focus, LampEditor::Focus::PriceField);
    EXPECT_FALSE(editor.startAddingFrom(proposal)); // not while adding

    // Ångra, then Ny: an empty entry again, the type first.
    editor.cancel();
    editor.startAdding();
    EXPECT_EQ(editor.fieldsToShow(), LampFields{});
    EXPECT_EQ(editor.controls().focus, LampEditor::Focus::TypeField);
}

// The type and power given are valid and only the price is missing, so a save that wrote field by
// field before checking would be caught by the old type "a" below. Staying in Changing lets the
// user correct the field and save again.
TEST(LampEditorStates, RefusedSaveChangesNothing) {
    LampList list;
    list.append(lamp("a", 1, 2, 3, 4));
    LampEditor editor(list);
    editor.open();
    editor.startChanging();
    const auto refusal = editor.save(fields("x", "1", "", "1", "1"));
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->field, LampField::Price);
    EXPECT_EQ(editor.mode(), LampEditor::Mode::Changing);
    EXPECT_EQ(list.item(0).Type, QString("a"));
    EXPECT_FALSE(editor.changed());
}

} // namespace

namespace {

// Comparing bits is stricter than ==: it tells -0.0 from 0.0, and it lets a NaN match itself.
// Random record bytes can produce both.
std::uint64_t bitsOf(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

} // namespace

// Ändra and Spara without a change leave the entry exactly as it was, whatever its record held:
// a power of 17.5 W is not stored as 18.
TEST(LampEditor, ChangedWithoutAChangeKeepsTheEntryExactly) {
    // The fixed seed gives the same 500 records on every run, so a failing round can be repeated.
    std::mt19937_64 random(4142);
    for (int round = 0; round < 500; ++round) {
        LampRecord record;
        for (auto& byte : record.bytes)
            byte = static_cast<std::uint8_t>(random());
        LampItem item(record);
        // Even rounds get an ordinary power from 0 to 1000 W in steps of 0.01, since eight random
        // bytes seldom make a realistic number.
        if (round % 2 == 0)
            item.Power = static_cast<double>(random() % 100001) / 100;
        if (round == 0)
            item.Power = 17.5;
        if (round % 3 == 0) { // Lumora's own additions: a flux and a life beyond the field
            // Set directly because a random record seldom carries the mark that makes its filler
            // bytes count as flux or long life. The + 1 lets the highest allowed value itself
            // occur.
            item.Flux = static_cast<int>(random() % (kMaxLampFlux + 1));
            item.Life = static_cast<int>(random() % (kMaxLampLife + 1));
        }
        LampList list;
        list.append(item);
        LampEditor editor(list);
        editor.open();
        // Must be fetched before startChanging(): while changing, fieldsToShow() is empty and
        // value() would throw.
        const LampFields shown = editor.fieldsToShow().value(); // browsing the entry
        ASSERT_TRUE(editor.startChanging());
        if (checkLampFields(shown))
            continue; // an entry the checks refuse (an empty type) cannot be stored as it is
        // Reading the texts back is not enough to pass here. lampFromFields turns text with a
        // minus sign into 0, and random records can hold negative numbers, so values whose text
        // was not touched must come from the old entry.
        ASSERT_FALSE(editor.save(shown));
        const LampItem& stored = list.item(0);
        ASSERT_EQ(stored.Type, item.Type) << round;
        ASSERT_EQ(bitsOf(stored.Power), bitsOf(item.Power)) << round << " " << item.Power;
        ASSERT_EQ(bitsOf(stored.Price), bitsOf(item.Price)) << round;
        ASSERT_EQ(bitsOf(stored.Ballast), bitsOf(item.Ballast)) << round;
        ASSERT_EQ(stored.Life, item.Life) << round;
        ASSERT_EQ(stored.Flux, item.Flux) << round;
        // And what is stored is what the file gives back.
        ASSERT_EQ(LampItem(stored.toRecord()).Life, item.Life) << round;
        // Flux, like a life above 65535, has no room in the record's ordinary fields, so this
        // fails if toRecord() or the reading constructor drops the filler bytes.
        ASSERT_EQ(LampItem(stored.toRecord()).Flux, item.Flux) << round;
    }
}
