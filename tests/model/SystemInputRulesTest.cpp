// SPDX-License-Identifier: GPL-3.0-or-later
// Field checks, derived maintenance interval and system numbering of the system input dialog.
#include "model/SystemInputRules.h"

#include "core/Errors.h"
#include "core/ProjectRecord.h"

#include <cctype>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

using namespace lumora;

namespace {

// Checks the rules behind the system input dialog, mostly through one table: each CheckCase
// becomes a test of its own, in which checkField gets a field, its text and a CheckContext and
// must give the expected outcome and exact message. caseName builds the test names from the same
// rows. Separate tests cover what the table does not: fitMessage, the maintenance interval derived
// from lamp life and burning time, and the two ways of numbering systems within an alternative,
// one kept while systems are passed in turn and one read from a stored record.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// One row of the table. The outdoor flag comes last and defaults to false, so only rows that need
// the outdoor wording have to give it.
struct CheckCase {
    InputField field;
    const char* text;
    CheckOutcome outcome;
    const char* message; // UTF-8; empty for a pass
    bool outdoor = false;
};

// The same message serves every field, because a text that is no number is refused before any
// range is looked at.
const char* const kBad = "Felaktig eller ingen inmatning!";
const auto P = CheckOutcome::Pass;
const auto R = CheckOutcome::Refuse;
const auto W = CheckOutcome::Warn;

// Readable failures instead of a byte dump.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << "field " << static_cast<int>(c.field) << " text '" << c.text << "'";
}

// Holds no state; it only ties the rows to the test body.
class InputRulesCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(InputRulesCheck, BoundaryGivesOutcomeAndMessage) {
    // The context is the same for each row apart from the outdoor flag. With 2 lamps at 25.00 the
    // cleaning limit is 50, so "50" is refused and "50.01" passes.
    const CheckCase& c = GetParam();
    // Cleaning must cost more than 2 lamps at 25 each.
    const CheckContext context{c.outdoor, QStringLiteral("2"), QStringLiteral("25.00")};
    const CheckResult r = checkField(c.field, u8(c.text), context);
    EXPECT_EQ(r.outcome, c.outcome) << c.text;
    // A pass must carry no message, so its empty text is compared too. Neither check stops the
    // test, so a wrong outcome and a wrong message are both reported.
    EXPECT_EQ(r.message, u8(c.message)) << c.text;
}

// Field, text and place: "LampLife_65536", "EnergyPrice_0p09", "LumNo_0_outdoor".
std::string caseName(const ::testing::TestParamInfo<CheckCase>& info) {
    // Indexed by the numeric value of InputField, so the names must stand in the order of that
    // enumeration. A field added or moved there without a change here gives tests misleading
    // names.
    static const char* const fields[] = {"SaveFactor", "EnergyPrice", "BurningTime", "WriteOff",
                                         "Rate",       "LumNo",       "LumPrice",    "LumMont",
                                         "LampNo",     "LampPower",   "LampPrice",   "LampLife",
                                         "Ballast",    "LampChange",  "LumCleaning", "MaintTermin"};
    const auto field = static_cast<std::size_t>(info.param.field);
    // A value beyond the list becomes "Field16" and so on instead of reading past the end of the
    // array.
    std::string name =
        field < std::size(fields) ? std::string(fields[field]) : "Field" + std::to_string(field);
    name += '_';
    const std::string text = info.param.text;
    // Without this a row with an empty text would get a name ending in a bare underscore, which
    // says nothing of the case.
    if (text.empty())
        name += "empty";
    // GoogleTest takes only letters, digits and underscores in these names. A point becomes p, so
    // "1.2.3" gives 1p2p3, and other characters are dropped, so "     255" gives 255. Names must
    // be unique within the suite, so two rows for one field may not differ only in dropped
    // characters such as spaces or a minus sign.
    for (char ch : text) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for bytes outside ASCII.
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
        else if (ch == '.')
            name += 'p';
    }
    // Keeps the two LumNo rows with text "0" apart; they differ only in this flag.
    if (info.param.outdoor)
        name += "_outdoor";
    return name;
}

// Rows sit on both sides of a limit where they can, so a limit moved by one step, or a strict
// comparison made inclusive, fails a named test. Two fields have a band that only warns: a lamp
// count of 5 to 255, and a lamp life from 450 to 499 or from 200001 to 1000000 hours in the rows
// here. Beyond the band the answer is a refusal, as for 256 lamps or 1000001 hours. When adding a
// row, compare the message letter for letter with what the dialog shows, since the whole text is
// checked.
INSTANTIATE_TEST_SUITE_P(
    Table, InputRulesCheck,
    ::testing::Values(
        // Not a number at all, whatever the field.
        CheckCase{InputField::SaveFactor, "", R, kBad},
        CheckCase{InputField::LumPrice, "", R, kBad}, CheckCase{InputField::LampLife, "", R, kBad},
        CheckCase{InputField::EnergyPrice, ".", R, kBad},
        CheckCase{InputField::LumMont, "1.2.3", R, kBad},
        CheckCase{InputField::LumPrice, "0", P, ""},
        CheckCase{InputField::SaveFactor, "0.99", P, ""},
        CheckCase{InputField::SaveFactor, "1", R, "Besparingsfaktorn måste vara mindre än 1.00"},
        CheckCase{InputField::SaveFactor, "1.00", R, "Besparingsfaktorn måste vara mindre än 1.00"},
        CheckCase{InputField::EnergyPrice, "0.10", P, ""},
        CheckCase{InputField::EnergyPrice, "9.99", P, ""},
        CheckCase{InputField::EnergyPrice, "0.09", R,
                  "Energipriset skall ligga mellan 0.10 och 10 kr!"},
        CheckCase{InputField::EnergyPrice, "10", R,
                  "Energipriset skall ligga mellan 0.10 och 10 kr!"},
        CheckCase{InputField::BurningTime, "1", P, ""},
        CheckCase{InputField::BurningTime, "8760", P, ""},
        CheckCase{InputField::BurningTime, "0", R,
                  "Brinntiden skall vara större än 0 timmar och högst 8760 timmar"},
        CheckCase{InputField::BurningTime, "8761", R,
                  "Brinntiden skall vara större än 0 timmar och högst 8760 timmar"},
        CheckCase{InputField::WriteOff, "1", P, ""}, CheckCase{InputField::WriteOff, "50", P, ""},
        CheckCase{InputField::WriteOff, "0", R, "Avskrivningstiden skall vara mellan 1 och 50 år!"},
        CheckCase{InputField::WriteOff, "51", R,
                  "Avskrivningstiden skall vara mellan 1 och 50 år!"},
        CheckCase{InputField::Rate, "0.01", P, ""}, CheckCase{InputField::Rate, "99.99", P, ""},
        CheckCase{InputField::Rate, "0", R, "Räntan skall vara större än 0 och mindre än 100 %"},
        CheckCase{InputField::Rate, "100", R, "Räntan skall vara större än 0 och mindre än 100 %"},
        CheckCase{InputField::LumNo, "1", P, ""}, CheckCase{InputField::LumNo, "65535", P, ""},
        CheckCase{InputField::LumNo, "0", R, "Antal armaturer måste anges!"},
        CheckCase{InputField::LumNo, "0", R, "Antal stolpar/linspänn måste anges!", true},
        CheckCase{InputField::LumNo, "65536", R, "Antal armaturer får vara högst 65535!"},
        CheckCase{InputField::LumNo, "  100000", R, "Antal stolpar/linspänn får vara högst 65535!",
                  true},
        CheckCase{InputField::LampNo, "4", P, ""},
        CheckCase{InputField::LampNo, "0", R, "Det måste finnas ljuskällor i armaturen!"},
        CheckCase{InputField::LampNo, "5", W, "Troligen fel antal ljuskällor i armaturen!"},
        CheckCase{InputField::LampNo, "     255", W, "Troligen fel antal ljuskällor i armaturen!"},
        CheckCase{InputField::LampNo, "     256", R,
                  "Antalet ljuskällor i armaturen får vara högst 255!"},
        CheckCase{InputField::LampPower, "1", P, ""},
        CheckCase{InputField::LampPower, "10000", P, ""},
        CheckCase{InputField::LampPower, "0.99", R,
                  "Ljuskällans effekt skall ligga mellan 1 och 10000 W!"},
        CheckCase{InputField::LampPower, "10000.5", R,
                  "Ljuskällans effekt skall ligga mellan 1 och 10000 W!"},
        CheckCase{InputField::LampPrice, "0.01", P, ""},
        CheckCase{InputField::LampPrice, "0", R, "Ljuskällan måste ges ett pris!"},
        CheckCase{InputField::LampLife, "500", P, ""},
        CheckCase{InputField::LampLife, "60000", P, ""},
        // LED modules: above the record's 65 535 h, kept in the project's own data.
        CheckCase{InputField::LampLife, "65536", P, ""},
        CheckCase{InputField::LampLife, "200000", P, ""},
        CheckCase{InputField::LampLife, "0", R, "Ljuskällan måste ges en livslängd!"},
        CheckCase{InputField::LampLife, "450", W, "Troligen felaktigt angiven livslängd!"},
        CheckCase{InputField::LampLife, "499", W, "Troligen felaktigt angiven livslängd!"},
        CheckCase{InputField::LampLife, "200001", W, "Troligen felaktigt angiven livslängd!"},
        CheckCase{InputField::LampLife, "1000000", W, "Troligen felaktigt angiven livslängd!"},
        CheckCase{InputField::LampLife, "1000001", R, "Livslängden får vara högst 1000000 timmar!"},
        CheckCase{InputField::Ballast, "100", P, ""},
        CheckCase{InputField::Ballast, "100.1", R,
                  "Driftdonets egenförbrukning får vara max 100 W!"},
        CheckCase{InputField::LampChange, "0", P, ""},
        CheckCase{InputField::LumCleaning, "50.01", P, ""},
        CheckCase{InputField::LumCleaning, "50", R,
                  "Rengöringskostnaden måste vara större än kostnadenför att byta ljuskällorna i "
                  "armaturen!"},
        CheckCase{InputField::MaintTermin, "1", P, ""},
        CheckCase{InputField::MaintTermin, "0", R,
                  "Tid mellan rengöring av armaturerna måste anges!\rOm ingen rengöring sker "
                  "skall tiden sättas till 1000 månader"},
        CheckCase{InputField::MaintTermin, "65536", R,
                  "Tid mellan rengöring får vara högst 65535 månader!"}),
    caseName);

// The other two texts in the context are not checked themselves; they only enter the product that
// the cleaning cost must exceed. With 0 lamps that product is 0, and 0.01 is enough.
TEST(InputRules, CleaningCheckReadsLampsAndChangeCostAsTheyStand) {
    // Bad texts count with what the lenient reading gives: an empty lamp count is 0 lamps.
    const CheckContext noLamps{false, QString(), QStringLiteral("25")};
    EXPECT_EQ(checkField(InputField::LumCleaning, QStringLiteral("0.01"), noLamps).outcome,
              CheckOutcome::Pass);
    // Here the product is 3 * 25 = 75, and a cost of exactly 75 is refused because it must be
    // greater.
    const CheckContext three{false, QStringLiteral("3"), QStringLiteral("25")};
    EXPECT_EQ(checkField(InputField::LumCleaning, QStringLiteral("75"), three).outcome,
              CheckOutcome::Refuse);
}

// fitMessage answers only whether a whole number has room where it is stored, and gives no value
// when it does. The largest allowed value itself fits, as 1000000 hours does.
TEST(InputRules, FitMessageOnlyForWholeNumbersThatDoNotFit) {
    EXPECT_FALSE(fitMessage(InputField::LampLife, QStringLiteral("65536"), false));
    EXPECT_FALSE(fitMessage(InputField::LampLife, QStringLiteral("1000000"), false));
    EXPECT_EQ(fitMessage(InputField::LampLife, QStringLiteral("1000001"), false),
              u8("Livslängden får vara högst 1000000 timmar!"));
    EXPECT_EQ(fitMessage(InputField::MaintTermin, QStringLiteral("65536"), false),
              u8("Tid mellan rengöring får vara högst 65535 månader!"));
    // A bad text is judged by what its reading gives, so an overlong one cannot slip through.
    EXPECT_TRUE(fitMessage(InputField::MaintTermin, QStringLiteral("99999999999999999999"), false));
    // An empty count reads as 0, which fits, so there is no message here. Refusing 0 lamps is the
    // work of checkField.
    EXPECT_FALSE(fitMessage(InputField::LampNo, QString(), false));
    EXPECT_TRUE(fitMessage(InputField::LampNo, QStringLiteral("256"), false));
    // The lamp power is not one of the whole-number fields, so even this value gets no message,
    // although checkField refuses anything above 10000 W.
    EXPECT_FALSE(fitMessage(InputField::LampPower, QStringLiteral("99999999"), false));
}

// Lamp life in hours, burning time in hours per year and the expected interval in months.
struct IntervalCase {
    std::int32_t life, burningTime;
    std::int64_t months;
};

// The interval is life * 12 / burning time. 16000 and 4000 give 48 exactly, while 3000 and 8000
// give 4.5, which goes down to 4, and 1000 and 8000 give 1.5, which goes up to 2. The 4.5 row is
// the one that tells this rounding from rounding halves up, which would give 5.
TEST(InputRules, DerivedIntervalRoundsHalvesToEven) {
    for (const IntervalCase& c :
         {IntervalCase{16000, 4000, 48}, IntervalCase{10000, 4000, 30}, IntervalCase{3000, 8000, 4},
          IntervalCase{1000, 8000, 2}, IntervalCase{5000, 8000, 8}})
        EXPECT_EQ(derivedMaintTermin(c.life, c.burningTime), c.months)
            << c.life << "/" << c.burningTime;
}

// A burning time of 0 is not caught beforehand but ends in an exception, so a caller must be ready
// for it. The kind depends on the life: 16000 / 0 is a division by zero, while 0 / 0 has no
// defined result and counts as an invalid operation.
TEST(InputRules, DerivedIntervalWithoutBurningTimeFails) {
    EXPECT_THROW(derivedMaintTermin(16000, 0), DivisionByZero);
    EXPECT_THROW(derivedMaintTermin(0, 0), InvalidOperation);
}

TEST(InputRules, NumberingRestartsAtEachAlternative) {
    // One object is used for the whole test on purpose, since next remembers earlier calls. Its
    // arguments are the system number and its alternative, and systems are passed in rising order.
    AltNumbering numbering;
    EXPECT_EQ(numbering.next(1, 1), 1);
    EXPECT_EQ(numbering.next(2, 1), 2);
    EXPECT_EQ(numbering.next(3, 2), 1);
    // A new project starts over at system 1, whatever the previous one left.
    EXPECT_EQ(numbering.next(1, 1), 1);
    // System 2 opens alternative 2 and gets 1, system 3 follows in the same alternative and gets
    // 2, and system 4 starts again at 1 in alternative 3.
    EXPECT_EQ(numbering.next(2, 2), 1);
    EXPECT_EQ(numbering.next(3, 2), 2);
    EXPECT_EQ(numbering.next(4, 3), 1);
}

TEST(InputRules, StoredPositionCountsSystemsOfTheSameAlternative) {
    ProjectRecord rec;
    // Systems are numbered from 1 and arrays from 0, hence the i - 1 below.
    const int alternatives[] = {1, 1, 2, 2, 2, 3};
    for (int i = 1; i <= 6; ++i)
        rec.syst(i).setAlternative(alternatives[i - 1]);
    // System 5 is the third with alternative 2, after systems 3 and 4, so its position is 3.
    // Unlike AltNumbering, this needs no earlier calls, only the alternatives stored in the
    // record.
    const int expected[] = {1, 2, 1, 2, 3, 1};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(positionInAlternative(rec, i), expected[i - 1]) << i;
}

} // namespace
