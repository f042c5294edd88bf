// SPDX-License-Identifier: GPL-3.0-or-later
// The room dialog's texts over a system's room: filled with every decimal, stored back exactly,
// the field checks, the rule that a room type needs its group and a control, and the limit line.
#include "model/RoomInputTexts.h"

#include "CoreTestUtil.h"
#include "core/Errors.h"
#include "core/Leni.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace lumora;

namespace {

// Checks the path between a stored room and the dialog's texts in both directions: roomInputTexts
// fills the texts, roomInputRefusal judges them and roomInputOf turns them back into a room, with
// the room shown as its second argument. What roomInputOf returns is also put through blockTakes,
// which writes it into project data and reads it back, so the dialog's rules are held against the
// project's own. Fixed tables cover limits and messages, while two seeded random loops look for
// combinations the tables miss. The last tests pin the choices offered, their captions and the
// limit line.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// A room a user could have stored: any group with any of its types (or parts missing), any
// control, numbers within their ranges of few decimals or any bits.
std::optional<RoomInput> randomRoom(std::mt19937_64& random) {
    // About one room in six is absent altogether, so the no-room path is drawn too.
    if (random() % 6 == 0)
        return std::nullopt;
    // Draws one of four kinds with equal chance: no value, a double with arbitrary bits, a value
    // with at most one decimal, or exactly one of the two limits.
    const auto within = [&random](double lo, double hi) -> std::optional<double> {
        switch (random() % 4) {
        case 0:
            return std::nullopt;
        case 1:
            return std::uniform_real_distribution<double>(lo, hi)(random);
        case 2:
            // The quotient runs from 0 to 999.9 in steps of 0.1 before clamping. For an area, 0 is
            // lifted to 0.1; for a power, 250.0 becomes 100, so nine in ten draws of this kind
            // land on the upper limit.
            return std::clamp(double(random() % 10000) / 10, lo, hi);
        default:
            return random() % 2 ? lo : hi;
        }
    };
    RoomInput r;
    const QStringList groups = roomGroupNames();
    if (random() % 5 != 0) {
        // The remainder is taken unsigned, so the index stays between 0 and size - 1. The list
        // must not be empty, or this divides by zero.
        r.group = groups[qsizetype(random() % std::uint64_t(groups.size()))];
        const QStringList types = roomTypeNames(r.group);
        // A type is drawn only inside a chosen group and from that group's own list. One grouped
        // room in three is left with its group alone.
        if (random() % 3 != 0)
            r.type = types[qsizetype(random() % std::uint64_t(types.size()))];
    }
    // A type without a control is refused by the project's check, so a typed room gets a control
    // every time. Without a type the control is optional and drawn half the time.
    if (!r.type.isEmpty() || random() % 2)
        r.control = roomControlNames()[qsizetype(random() % 3)];
    r.area = within(0.1, 1000000);
    r.standbyPower = within(0, 100);
    r.emergencyPower = within(0, 100);
    return r;
}

// Whether the project's own check, on reading the block back, takes the room.
bool blockTakes(const std::optional<RoomInput>& room) {
    ProjectData data;
    data.setRoom(1, room);
    const DataBlockReading reading = readDataBlock(dataBlockBytes(data), 1);
    // A block that reads as None is right only when no room was set. If a room was set and got
    // lost on the way, None counts as a refusal.
    return reading.kind == DataBlockReading::Kind::Read ||
           (reading.kind == DataBlockReading::Kind::None && !room);
}

} // namespace

TEST(RoomInputTextsFill, NumbersWithEveryDecimalTheyHave) {
    // The sum 0.1 + 0.2 is not the double 0.3. It takes 17 significant digits to write it so that
    // it reads back to the same bits.
    const RoomInput room{"KONTOR", u8("Cellkontor >10 m²"), "daylight", 0.1 + 0.2, 0.5, 100.0};
    const RoomInputTexts t = roomInputTexts(room);
    EXPECT_EQ(t.group, QStringLiteral("KONTOR"));
    EXPECT_EQ(t.type, u8("Cellkontor >10 m²"));
    EXPECT_EQ(t.control, QStringLiteral("daylight"));
    EXPECT_EQ(t.area, QStringLiteral("0.30000000000000004"));
    EXPECT_EQ(t.standbyPower, QStringLiteral("0.5"));
    EXPECT_EQ(t.emergencyPower, QStringLiteral("100"));
    // A million must come out as plain digits, not in exponent form such as 1e+06.
    EXPECT_EQ(roomInputTexts(RoomInput{"SKOLOR", {}, {}, 1000000.0, {}, {}}).area,
              QStringLiteral("1000000"));
    EXPECT_EQ(roomInputTexts(std::nullopt), RoomInputTexts{});
}

// Shown and confirmed unchanged, a room comes back exactly; read from its texts as if typed
// anew, too; and the project's check takes it.
TEST(RoomInputTextsStore, UnchangedAndRetypedGiveTheSameRoom) {
    // The fixed seed repeats the same sequence of draws, so the round number printed on a failure
    // leads back to its room.
    std::mt19937_64 random(1193);
    for (int i = 0; i < 2000; ++i) {
        const std::optional<RoomInput> room = randomRoom(random);
        const RoomInputTexts t = roomInputTexts(room);
        // The comparison is exact, with no tolerance for the numbers. A mismatch ends the test
        // here, since the checks below build on the same texts.
        ASSERT_EQ(roomInputOf(t, room), room) << i;
        EXPECT_EQ(roomInputRefusal(t), std::nullopt) << i;
        // With no room passed as shown there is no stored value to fall back on, so every number
        // has to be recovered from its text alone.
        const std::optional<RoomInput> retyped = roomInputOf(t, std::nullopt);
        // Empty texts are no room at all, whatever was shown.
        if (t == RoomInputTexts{})
            EXPECT_EQ(retyped, std::nullopt);
        else
            EXPECT_EQ(retyped, room) << i;
        EXPECT_TRUE(blockTakes(retyped)) << i;
    }
}

TEST(RoomInputTextsStore, ChangedFieldIsReadAndTheOthersKeepTheirValue) {
    // Neither 0.1 + 0.2 nor 1.0 / 3 has a short decimal form, so a value rounded on its way
    // through the texts would differ below.
    const RoomInput shown{"SJUKHUS", "Kulvert", "presence", 0.1 + 0.2, 1.0 / 3, {}};
    RoomInputTexts t = roomInputTexts(shown);
    t.emergencyPower = QStringLiteral("2.5");
    t.control = QStringLiteral("daylight");
    const std::optional<RoomInput> stored = roomInputOf(t, shown);
    // The lines below dereference the result, so the test must stop here if there is none.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->area, shown.area);
    EXPECT_EQ(stored->standbyPower, shown.standbyPower);
    EXPECT_EQ(stored->emergencyPower, 2.5);
    EXPECT_EQ(stored->control, QStringLiteral("daylight"));
    // A field emptied is no value; every field emptied, no room.
    t.area.clear();
    // Group, type and control are still filled in, so a room does come back and can be
    // dereferenced.
    EXPECT_EQ(roomInputOf(t, shown)->area, std::nullopt);
    EXPECT_EQ(roomInputOf(RoomInputTexts{}, shown), std::nullopt);
    // A group alone, or a control alone, is a room.
    EXPECT_EQ(roomInputOf(RoomInputTexts{"SKOLOR", {}, {}, {}, {}, {}}, std::nullopt),
              (RoomInput{"SKOLOR", {}, {}, {}, {}, {}}));
}

TEST(RoomInputTextsCheck, NumberFieldsOnLeaving) {
    const QString area = u8("Golvytan skall ligga mellan 0.1 och 1000000 m²!");
    const QString power = u8("Effekten skall ligga mellan 0 och 100 W!");
    const QString bad = u8("Felaktig eller ingen inmatning!");
    // Both limits of each range pass: 0.1 and 1000000 for the area, 0 and 100 for a power. A point
    // may start or end the number, but a text without digits is bad input. "1e400" is too large
    // for a double and still gets the range message, not the one for bad input.
    const struct {
        RoomField field;
        const char* text;
        QString refusal; // empty: passes
    } cases[] = {
        {RoomField::Area, "", {}},
        {RoomField::Area, "0.1", {}},
        {RoomField::Area, "0.09", area},
        {RoomField::Area, "0", area},
        {RoomField::Area, "1000000", {}},
        {RoomField::Area, "1000000.01", area},
        {RoomField::Area, "45.", {}},
        {RoomField::Area, ".", bad},
        {RoomField::Area, "1.2.3", bad},
        {RoomField::StandbyPower, "0", {}},
        {RoomField::StandbyPower, "100", {}},
        {RoomField::StandbyPower, "100.5", power},
        {RoomField::EmergencyPower, ".5", {}},
        {RoomField::EmergencyPower, "101", power},
        {RoomField::EmergencyPower, "1e400", power},
        {RoomField::EmergencyPower, "..", bad},
    };
    for (const auto& c : cases) {
        const std::optional<QString> refusal =
            roomNumberRefusal(c.field, QString::fromUtf8(c.text));
        // A pass returns no value, which becomes an empty string here and matches the empty
        // refusal in the table.
        EXPECT_EQ(refusal.value_or(QString()), c.refusal) << c.text;
    }
}

TEST(RoomInputTextsCheck, TypeNeedsGroupAndControlAndNamesMustBeKnown) {
    // The texts stand in the order group, type, control, area, standby power, emergency power.
    // "Klassrum" is a known type under SKOLOR, yet under KONTOR it is refused, because a type
    // counts only within its group. The row with 200 W also has -1 W and a missing control, but
    // only the first refusal is reported.
    const struct {
        RoomInputTexts texts;
        std::optional<RoomRefusal> refusal;
    } cases[] = {
        {{"SKOLOR", "Klassrum", "", "", "", ""},
         RoomRefusal{RoomField::Control, u8("Styrning måste anges för rumstypen!")}},
        {{"", "Klassrum", "manual", "", "", ""},
         RoomRefusal{RoomField::Group, u8("Lokaltyp måste anges för rumstypen!")}},
        {{"KONTOR", "Klassrum", "manual", "", "", ""},
         RoomRefusal{RoomField::Type, u8("Okänd rumstyp för lokaltypen!")}},
        {{"SKOLA", "", "", "", "", ""}, RoomRefusal{RoomField::Group, u8("Okänd lokaltyp!")}},
        {{"", "", "timer", "", "", ""}, RoomRefusal{RoomField::Control, u8("Okänd styrning!")}},
        // The numbers first, in the dialog's order.
        {{"SKOLOR", "Klassrum", "", "60", "200", "-1"},
         RoomRefusal{RoomField::StandbyPower, u8("Effekten skall ligga mellan 0 och 100 W!")}},
        {{"SKOLOR", "", "", "", "", ""}, std::nullopt},
        {{"", "", "presence", "", "", ""}, std::nullopt},
        {{"SKOLOR", "Klassrum", "presence", "60", "0.5", "1"}, std::nullopt},
    };
    // The project's check is no formality: it refuses a type without its control.
    EXPECT_FALSE(blockTakes(RoomInput{"SKOLOR", "Klassrum", {}, {}, {}, {}}));
    for (const auto& c : cases) {
        EXPECT_EQ(roomInputRefusal(c.texts), c.refusal) << c.texts.type.toStdString();
        // Refused texts must also make roomInputOf throw, so a caller that skips the check cannot
        // store them. Accepted texts must give something the project's check takes.
        if (c.refusal)
            EXPECT_THROW(roomInputOf(c.texts, std::nullopt), RangeError);
        else
            EXPECT_TRUE(blockTakes(roomInputOf(c.texts, std::nullopt)));
    }
}

// Whatever the user makes of the texts, what is stored is what the project's check takes.
TEST(RoomInputTextsCheck, EveryStorableInputPassesTheProjectsCheck) {
    // Some entries suit one field and not another: "100.5" is a valid area but too much power,
    // while "0" is a valid power but too small an area.
    const QStringList numbers = {"",      "0",       "0.05", "0.1",        "12.5", "100",
                                 "100.5", "1000000", ".",    "1000000.01", "45.",  "007"};
    QStringList groups = roomGroupNames();
    groups << QString();
    std::mt19937_64 random(77);
    int stored = 0;
    for (int i = 0; i < 3000; ++i) {
        // An empty list gives an empty text, which avoids a remainder by zero.
        const auto pick = [&random](const QStringList& list) {
            return list.isEmpty() ? QString()
                                  : list[qsizetype(random() % std::uint64_t(list.size()))];
        };
        RoomInputTexts t;
        t.group = pick(groups);
        // Now and then a type of another group than the one chosen.
        t.type = random() % 3 ? QString() : pick(roomTypeNames(pick(roomGroupNames())));
        QStringList controls = roomControlNames();
        controls << QString();
        t.control = pick(controls);
        t.area = pick(numbers);
        t.standbyPower = pick(numbers);
        t.emergencyPower = pick(numbers);
        // Refused texts are passed over; the claim is only about those the dialog would let
        // through.
        if (roomInputRefusal(t))
            continue;
        ++stored;
        EXPECT_TRUE(blockTakes(roomInputOf(t, std::nullopt))) << i;
    }
    // Guards against an empty proof: if nearly every draw were refused, the loop above would pass
    // without having checked much.
    EXPECT_GT(stored, 100);
}

// The lists are compared whole, so order matters as well as content. Each type offered must also
// be found by criterionRoomType under its own group, and an empty group offers no types.
TEST(RoomInputTextsChoices, TypesAreExactlyTheCriterionsAndCaptionsSwedish) {
    EXPECT_EQ(roomTypeNames(QStringLiteral("SKOLOR")),
              (QStringList{"Klassrum", "Grupprum", "Korridor", "Aula", u8("Uppehållsrum")}));
    EXPECT_EQ(roomTypeNames(QStringLiteral("SPORTHALLAR")).last(),
              u8("Kommunikationsytor >3 m höjd"));
    EXPECT_EQ(roomTypeNames(QStringLiteral("SJUKHUS")).size(), 8);
    EXPECT_EQ(roomTypeNames(QString()), QStringList());
    for (const QString& g : roomGroupNames())
        for (const QString& t : roomTypeNames(g))
            EXPECT_TRUE(criterionRoomType(g, t)) << t.toStdString();
    EXPECT_EQ(roomGroupNames(),
              (QStringList{"KONTOR", "SKOLOR", "SPORTHALLAR", "RESTAURANG", "SJUKHUS"}));
    QStringList captions;
    for (const QString& g : roomGroupNames())
        captions << roomGroupCaption(g);
    EXPECT_EQ(captions, (QStringList{"Kontor", "Skolor", "Sporthallar", "Restaurang", "Sjukhus"}));
    // The same list is reused, so the group captions must go before the control captions are
    // gathered.
    captions.clear();
    for (const QString& c : roomControlNames())
        captions << roomControlCaption(c);
    EXPECT_EQ(captions, (QStringList{"Manuell", u8("Närvarostyrning"), "Dagsljusstyrning"}));
}

// The hours follow from the group alone and are shown as soon as it is known, as in 4000 h/år for
// RESTAURANG. The limit itself needs group, type and control; until then the line names just the
// choices still to be made.
TEST(RoomInputTextsLimit, TheTypesLimitAtTheGroupsTime) {
    const struct {
        const char *group, *type, *control, *line;
    } cases[] = {
        {"SKOLOR", "Klassrum", "presence", "15 kWh/m²/år vid 2000 h/år"},
        {"KONTOR", "Cellkontor >10 m²", "daylight", "7 kWh/m²/år vid 2500 h/år"},
        {"SJUKHUS", "Vård/patientrum, multifunktion", "manual", "100 kWh/m²/år vid 5000 h/år"},
        {"SPORTHALLAR", "", "", "Välj rumstyp och styrning (4000 h/år)"},
        {"RESTAURANG", "Kök", "", "Välj styrning (4000 h/år)"},
        {"RESTAURANG", "", "manual", "Välj rumstyp (4000 h/år)"},
        {"", "", "manual", "Välj lokaltyp, rumstyp och styrning"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roomLimitText(u8(c.group), u8(c.type), u8(c.control)), u8(c.line)) << c.line;
}
