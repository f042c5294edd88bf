// SPDX-License-Identifier: GPL-3.0-or-later
// The system input dialog's values without widgets: a new system from the settings, a stored
// system from the record, and the values written back.
#include "model/SystemInput.h"

#include "CoreTestUtil.h"
#include "RandomFields.h"
#include "core/Errors.h"
#include "core/ProjectRecord.h"
#include "core/SettingsRecord.h"

#include <gtest/gtest.h>
#include <random>

using namespace lumora;

namespace {

// Builds the smallest project the model accepts for these tests: calculation method 1, which the
// dialog values report as annuity, and one alternative, which makes them non-comparative. Tests
// that need the other branch overwrite the method or the alternative count afterwards.
ProjectRecord annuityProject(int systems) {
    ProjectRecord rec;
    rec.header().setProject(QStringLiteral("Kv. Hjorten"));
    rec.header().setCalcMethod(1);
    rec.header().setAltNo(1);
    rec.header().setSystNo(systems);
    return rec;
}

// The expected texts of a new system, such as price 0.60, 2000 hours and 24 for the cleaning
// interval, come from these defaults, so a changed default shows up as a failing text below.
SettingsRecord builtInSettings() {
    SettingsRecord settings;
    settings.setBuiltInDefaults();
    return settings;
}

// A stored system whose every value its texts show exactly.
void setStoredSystem(SystemRecordRef s) {
    s.setDescr(QStringLiteral("Allmänbelysning"));
    s.setSaveFactor(0.25);
    // Price, burning time, write-off, rate and cleaning interval differ from the built-in settings
    // (0.8 against 0.60, 3000 against 2000), so a stored system that wrongly showed the settings
    // would be noticed.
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
    s.setLampPower(58);
    s.setLampPrice(45);
    s.setLampLife(12000);
    s.setBallast(8);
    // These two percentages equal the built-in settings. What separates a new from a stored system
    // here is only the padding: " 25.00" is six characters wide, "   25.00" eight.
    s.setLampChange(25);
    s.setLumCleaning(75);
    s.setMaintTermin(36);
}

} // namespace

TEST(NewSystemInput, StartsFromTheSettingsInTheirNarrowerWidths) {
    const ProjectRecord rec = annuityProject(2);
    AltNumbering numbering;
    const SystemInput in = newSystemInput(rec, builtInSettings(), 2, numbering);
    EXPECT_EQ(in.project, QStringLiteral("Kv. Hjorten"));
    EXPECT_FALSE(in.comparative);
    // With a single alternative the number shown is the system's place in the project, here 2 of
    // 2.
    EXPECT_EQ(in.systemNumber, 2);
    EXPECT_TRUE(in.annuity);
    EXPECT_EQ(in.saveFactor, QStringLiteral("0.00"));
    EXPECT_EQ(in.energyPrice, QStringLiteral("0.60"));
    EXPECT_EQ(in.burningTime, QStringLiteral("2000"));
    EXPECT_EQ(in.writeOff, QStringLiteral("20"));
    EXPECT_EQ(in.rate, QStringLiteral("8.00"));
    EXPECT_EQ(in.lampChange, QStringLiteral(" 25.00"));
    EXPECT_EQ(in.cleaning, QStringLiteral(" 75.00"));
    EXPECT_EQ(in.cleaningInterval, QStringLiteral("24"));
    // Walks the texts through member pointers: no setting supplies them, so they must start empty
    // rather than as "0". The field's object name tells which one failed.
    for (QString SystemInput::*empty :
         {&SystemInput::description, &SystemInput::luminaireType, &SystemInput::luminaireCount,
          &SystemInput::luminairePrice, &SystemInput::mounting, &SystemInput::lampCount,
          &SystemInput::lampType, &SystemInput::lampPower, &SystemInput::lampPrice,
          &SystemInput::lampLife, &SystemInput::ballast})
        EXPECT_TRUE((in.*empty).isEmpty()) << systemInputField(empty).objectName.toStdString();
}

// The rate text has two sources. Under method 1 it is the interest rate, under method 2 the energy
// price rise from the settings, for a new and a stored system alike.
TEST(NewSystemInput, OtherMethodShowsThePriceRiseInTheRateField) {
    ProjectRecord rec = annuityProject(1);
    rec.header().setCalcMethod(2);
    SettingsRecord settings = builtInSettings();
    settings.setEnergyPriceRise(3);
    AltNumbering numbering;
    const SystemInput fresh = newSystemInput(rec, settings, 1, numbering);
    EXPECT_FALSE(fresh.annuity);
    EXPECT_EQ(fresh.rate, QStringLiteral("3.00"));

    // 7.5 differs from the price rise of 3, so both mistakes would show: displaying the stored
    // rate, or writing the displayed "3.00" into it.
    rec.syst(1).setRate(7.5);
    EXPECT_EQ(storedSystemInput(rec, settings, 1).rate, QStringLiteral("3.00"));
    // Written back, the field leaves the stored rate alone.
    storeSystemInput(fresh, rec, 1);
    // The fresh input also carries empty texts for the luminaire and lamp, so this shows in
    // passing that storing empty fields does not throw.
    EXPECT_EQ(rec.syst(1).Rate(), 7.5);
}

TEST(StoredSystemInput, ShowsTheRecordInItsWiderWidthsWithEveryDecimal) {
    ProjectRecord rec = annuityProject(2);
    setStoredSystem(rec.syst(2));
    // Replaces the whole 58 W by a value with a decimal. The power shows only the decimals it
    // needs, "58.6", while the ballast always keeps two, "8.00"; both are padded to eight
    // characters.
    rec.syst(2).setLampPower(58.6);
    const SystemInput in = storedSystemInput(rec, builtInSettings(), 2);
    EXPECT_EQ(in.systemNumber, 2);
    EXPECT_EQ(in.description, QStringLiteral("Allmänbelysning"));
    EXPECT_EQ(in.saveFactor, QStringLiteral("0.25"));
    EXPECT_EQ(in.luminaireCount, QStringLiteral("12"));
    EXPECT_EQ(in.luminairePrice, QStringLiteral("  995.50"));
    EXPECT_EQ(in.lampPower, QStringLiteral("    58.6"));
    EXPECT_EQ(in.ballast, QStringLiteral("    8.00"));
    EXPECT_EQ(in.lampChange, QStringLiteral("   25.00"));
    EXPECT_EQ(in.cleaning, QStringLiteral("   75.00"));
    EXPECT_EQ(in.cleaningInterval, QStringLiteral("36"));
}

// Uses the middle one of three systems, so that a write landing in either neighbour would make the
// whole-record comparison fail.
TEST(StoreSystemInput, WritesBackExactlyWhatWasShown) {
    ProjectRecord rec = annuityProject(3);
    setStoredSystem(rec.syst(2));
    const ProjectRecord before = rec;
    const SystemInput in = storedSystemInput(rec, builtInSettings(), 2);
    storeSystemInput(in, rec, 2);
    EXPECT_TRUE(rec == before); // nothing else touched, nothing changed

    // Into a cleared system every field is written: it then shows the same.
    ProjectRecord cleared = annuityProject(3);
    // Storing over identical values cannot reveal a field that was skipped. A cleared record can:
    // any field left out would read back as its cleared value and differ from the input.
    storeSystemInput(in, cleared, 2);
    EXPECT_EQ(storedSystemInput(cleared, builtInSettings(), 2), in);
    EXPECT_TRUE(cleared.syst(1).Descr().isEmpty());
}

// A light source life above the record's 16 bits: 65 535 h in the record and the true life in
// the project's data, shown again when the system is reopened; a lower life takes it away.
// The photometric file travels with the system the same way.
TEST(StoreSystemInput, LifeAboveTheRecordIsKeptInTheProjectsData) {
    ProjectRecord rec = annuityProject(2);
    setStoredSystem(rec.syst(2));
    ProjectData data;
    SystemInput in = storedSystemInput(rec, data, builtInSettings(), 2);
    // 100000 does not fit in 16 bits. The overload taking the project's data accepts it and splits
    // it: the record gets the limit, the data gets the true number.
    in.lampLife = QStringLiteral("100000");
    in.photometricFile =
        PhotometricSource{QStringLiteral("armatur.ldt"),     QStringLiteral("EULUMDAT"),
                          QStringLiteral("Ljusfabriken AB"), QStringLiteral("LP-600"),
                          QStringLiteral("LP-600-40"),       QStringLiteral("2027-01-05")};
    storeSystemInput(in, rec, data, 2);
    EXPECT_EQ(rec.syst(2).LampLife(), kRecordLampLifeLimit);
    EXPECT_EQ(data.lampLife(2), 100000);
    // The entry belongs to system 2 alone; system 1 must have none.
    EXPECT_EQ(data.lampLife(1), std::nullopt);
    EXPECT_EQ(storedSystemInput(rec, data, builtInSettings(), 2), in);
    // Read back from the block as the file holds it.
    const DataBlockReading back = readDataBlock(dataBlockBytes(data), 2);
    // Stops here if the block was not read, since the data compared next would then mean nothing.
    ASSERT_EQ(back.kind, DataBlockReading::Kind::Read);
    EXPECT_EQ(storedSystemInput(rec, back.data, builtInSettings(), 2), in);

    // Another program set the record's life: the record wins.
    ProjectRecord changed = rec;
    // The life in the data counts only while the record stands at its limit. With 12000 in the
    // record, the 100000 still held in the data must be ignored.
    changed.syst(2).setLampLife(12000);
    EXPECT_EQ(storedSystemInput(changed, data, builtInSettings(), 2).lampLife,
              QStringLiteral("12000"));

    // The boundary: 65535 fits the record exactly. The record then looks just as it did for
    // 100000, so the missing entry in the data is the only thing that tells the two lives apart.
    in.lampLife = QStringLiteral("65535");
    storeSystemInput(in, rec, data, 2);
    EXPECT_EQ(rec.syst(2).LampLife(), kRecordLampLifeLimit);
    EXPECT_EQ(data.lampLife(2), std::nullopt);
    in.lampLife = QStringLiteral("20000");
    // Both extras must go before the data can be empty: the long life went in the previous store,
    // the photometric file goes in this one.
    in.photometricFile.reset();
    storeSystemInput(in, rec, data, 2);
    EXPECT_EQ(rec.syst(2).LampLife(), 20000);
    EXPECT_TRUE(data.isEmpty());
}

// One case of a number too large for its record field: the text to overwrite, given as a member
// pointer, and the digits to put there.
struct TooLarge {
    QString SystemInput::*text;
    const char* value;
};

class StoreRefusesWrapping : public ::testing::TestWithParam<TooLarge> {};

// The description is changed as well, and validly. If storing wrote field by field and threw
// midway, "Ändrad" could already be in the record; the comparison therefore demands that all
// values are checked before any is written.
TEST_P(StoreRefusesWrapping, ThrowsAndChangesNothing) {
    ProjectRecord rec = annuityProject(1);
    setStoredSystem(rec.syst(1));
    SystemInput in = storedSystemInput(rec, builtInSettings(), 1);
    in.description = QStringLiteral("Ändrad");
    // The call and member access bind before .*, so this reads as in.*(GetParam().text).
    in.*GetParam().text = QString::fromLatin1(GetParam().value);
    const ProjectRecord before = rec;
    EXPECT_THROW(storeSystemInput(in, rec, 1), RangeError);
    EXPECT_TRUE(rec == before);
}

// Values that would pass unnoticed if simply cut to the field's width: 65536 in 16 bits becomes 0,
// 70000 becomes 4464, and 256 lamps in 8 bits become 0. The lamp life is refused here because this
// overload has no project data to hold the true number.
INSTANTIATE_TEST_SUITE_P(WholeFields, StoreRefusesWrapping,
                         ::testing::Values(TooLarge{&SystemInput::burningTime, "65536"},
                                           TooLarge{&SystemInput::writeOff, "70000"},
                                           TooLarge{&SystemInput::luminaireCount, "65536"},
                                           TooLarge{&SystemInput::lampCount, "256"},
                                           TooLarge{&SystemInput::lampLife, "70000"},
                                           TooLarge{&SystemInput::cleaningInterval, "99999"}));

// The accepted side of the same limits: 255 is one below the refused lamp count, and 65535 is the
// highest 16-bit number.
TEST(StoreSystemInput, LargestWholeNumbersFit) {
    ProjectRecord rec = annuityProject(1);
    SystemInput in = storedSystemInput(rec, builtInSettings(), 1);
    in.lampCount = QStringLiteral("255");
    in.lampLife = QStringLiteral("65535");
    storeSystemInput(in, rec, 1);
    EXPECT_EQ(rec.syst(1).LampNo(), 255);
    EXPECT_EQ(rec.syst(1).LampLife(), 65535);
}

TEST(SystemInputFields, NumberComparativeSystemsWithinTheirAlternative) {
    ProjectRecord rec = annuityProject(3);
    rec.header().setAltNo(2);
    // Systems 1 and 2 belong to alternative 1 and system 3 to alternative 2, so counting restarts
    // at the third: 1, 2, 1.
    const int alternatives[] = {1, 1, 2};
    for (int i = 1; i <= 3; ++i) {
        rec.syst(i).setAlternative(alternatives[i - 1]);
        rec.syst(i).setAltName(QStringLiteral("Alt %1").arg(alternatives[i - 1]));
    }
    const SettingsRecord settings = builtInSettings();
    // One object serves the whole loop, with the systems taken in ascending order. The stored
    // variant takes no such object and must reach the same numbers from the record alone.
    AltNumbering numbering;
    const int expected[] = {1, 2, 1};
    for (int i = 1; i <= 3; ++i) {
        const SystemInput fresh = newSystemInput(rec, settings, i, numbering);
        EXPECT_TRUE(fresh.comparative);
        EXPECT_EQ(fresh.alternativeName, QStringLiteral("Alt %1").arg(alternatives[i - 1]));
        EXPECT_EQ(fresh.systemNumber, expected[i - 1]);
        EXPECT_EQ(storedSystemInput(rec, settings, i).systemNumber, expected[i - 1]);
    }
}

namespace {

// Points at the first byte of system n inside the record itself, so writes through it change the
// record. Numbering starts at 1: system 1 lies at kSystemOffset, system 2 one kSystemSize further
// on.
std::uint8_t* systemBase(ProjectRecord& rec, int n) {
    return rec.bytes().data() + kSystemOffset + (n - 1) * kSystemSize;
}

} // namespace

// Opened and confirmed unchanged, a system keeps every byte of every field the dialog shows,
// whatever a file put there.
TEST(StoreSystemInput, StoredTextsUnchangedKeepEveryByte) {
    // The fixed seed gives the same generator sequence on every run, so the round number in a
    // failure message is enough to find the case again.
    std::mt19937_64 random(41);
    const SettingsRecord settings = builtInSettings();
    for (int round = 0; round < 400; ++round) {
        ProjectRecord rec = annuityProject(3);
        for (const SystemInputField& f : systemInputFields())
            lumora::testing::randomFieldBytes(systemBase(rec, 2),
                                              fieldNamed(systemFields(), f.recordField), random);
        // The copy must be taken after the random bytes are in place, as they are what has to
        // survive.
        const ProjectRecord before = rec;
        storeSystemInput(storedSystemInput(rec, settings, 2), rec, 2);
        ASSERT_TRUE(rec == before) << "round " << round;
    }
}

// The texts shown read back as exactly the values they were made from, also into another
// system: 17.5 W shows "17.5" and is stored as 17.5, not as 18.
TEST(StoreSystemInput, ShownTextsReadBackAsExactlyTheirValues) {
    std::mt19937_64 random(4117);
    const SettingsRecord settings = builtInSettings();
    for (int round = 0; round < 400; ++round) {
        ProjectRecord rec = annuityProject(3);
        for (const SystemInputField& f : systemInputFields())
            lumora::testing::randomFieldValue(systemBase(rec, 2),
                                              fieldNamed(systemFields(), f.recordField), random);
        // A fresh target holds none of the original bytes, so the texts alone must carry each
        // value across. That is why this test draws random values, where the previous one draws
        // random bytes.
        ProjectRecord other = annuityProject(3);
        storeSystemInput(storedSystemInput(rec, settings, 2), other, 2);
        for (const SystemInputField& f : systemInputFields()) {
            const FieldDesc& desc = fieldNamed(systemFields(), f.recordField);
            const int size = lumora::testing::fieldByteCount(desc);
            // Compares the stored bytes, not the decoded numbers, so a difference in the last bit
            // is also caught.
            ASSERT_EQ(
                QByteArray(reinterpret_cast<const char*>(systemBase(rec, 2) + desc.offset), size),
                QByteArray(reinterpret_cast<const char*>(systemBase(other, 2) + desc.offset), size))
                << "round " << round << " " << desc.name << " shown as \""
                << (storedSystemInput(rec, settings, 2).*f.text).toStdString() << "\"";
        }
    }
}

TEST(StoredSystemInput, PowersShowTheirDecimals) {
    ProjectRecord rec = annuityProject(1);
    const SettingsRecord settings = builtInSettings();
    // One decimal, two decimals, and none for a whole number; each text is padded to eight
    // characters.
    const struct {
        double power;
        const char* shown;
    } cases[] = {{17.5, "    17.5"}, {17.25, "   17.25"}, {58.6, "    58.6"}, {18, "      18"}};
    for (const auto& c : cases) {
        rec.syst(1).setLampPower(c.power);
        const SystemInput in = storedSystemInput(rec, settings, 1);
        EXPECT_EQ(in.lampPower, QString::fromLatin1(c.shown));
        ProjectRecord other = annuityProject(1);
        storeSystemInput(in, other, 1);
        EXPECT_EQ(other.syst(1).LampPower(), c.power);
    }
}
