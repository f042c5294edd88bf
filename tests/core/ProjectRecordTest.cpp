// SPDX-License-Identifier: GPL-3.0-or-later
// The project record: field layout, texts in code page 1252, index checks.
#include "CoreTestUtil.h"
#include "core/Cp1252.h"
#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/SettingsRecord.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

using namespace lumora;

namespace {

// Pins the byte layout of the project record from both sides: values set through the accessors are
// looked up as raw bytes, and raw bytes planted in the record are read back through the accessors.
// The field tables are checked against the same layout, so table, accessor and file image cannot
// drift apart unnoticed. Systems and alternatives count from 1, which is why offsets use the index
// minus one. Texts are a length byte followed by code page 1252 characters. What a view of a const
// record may do is settled at compile time by static assertions.
const std::uint8_t* systemBytes(const ProjectRecord& rec, int i) {
    return rec.bytes().data() + kSystemOffset + (i - 1) * kSystemSize;
}

TEST(ProjectRecord, StartsZeroAndHasTheFileSize) {
    ProjectRecord rec;
    EXPECT_EQ(sizeof(ProjectRecord::Bytes), 2560u);
    for (auto b : rec.bytes())
        ASSERT_EQ(b, 0);
}

TEST(ProjectRecord, HeaderFieldsAtTheirOffsetsLittleEndian) {
    ProjectRecord rec;
    auto h = rec.header();
    h.setCalcMethod(1);
    h.setArea(2.5);
    // Four different bytes make the byte order visible: the lowest, 04, must come first at 152 and
    // the highest, 01, last at 155.
    h.setSystNo(0x01020304);
    // In two's complement -2 is FFFFFFFE, so the field starts with FE at 156 and ends with FF at
    // 159.
    h.setAltNo(-2);
    const auto& b = rec.bytes();
    EXPECT_EQ(b[140], 1);
    EXPECT_EQ(raw::getF64(b.data() + 144), 2.5);
    EXPECT_EQ(b[152], 0x04);
    EXPECT_EQ(b[155], 0x01);
    EXPECT_EQ(b[156], 0xFE);
    EXPECT_EQ(b[159], 0xFF);
}

// Every system field of the field table is the field the accessor reads: the JSON report walks
// the table, the calculation uses the accessors.
TEST(ProjectRecord, SystemFieldTableMatchesAccessors) {
    ProjectRecord rec;
    // A system in the middle also tests the stride: system 3 starts two system sizes after the
    // first, at 160 + 2 * 312 = 784.
    std::uint8_t* base = rec.bytes().data() + kSystemOffset + 2 * kSystemSize; // system 3
    using Get = std::function<double(const SystemRecordRef&)>;
    // All getters return double so that one map can hold fields of every number type; the small
    // whole numbers used below are exact in a double.
    const std::map<std::string, Get> getters = {
        {"SaveFactor", [](auto& s) { return s.SaveFactor(); }},
        {"EnergyPrice", [](auto& s) { return s.EnergyPrice(); }},
        {"BurningTime", [](auto& s) { return s.BurningTime(); }},
        {"WriteOff", [](auto& s) { return s.WriteOff(); }},
        {"Rate", [](auto& s) { return s.Rate(); }},
        {"AnnuityFactor", [](auto& s) { return s.AnnuityFactor(); }},
        {"LumNo", [](auto& s) { return s.LumNo(); }},
        {"LumPrice", [](auto& s) { return s.LumPrice(); }},
        {"LumMont", [](auto& s) { return s.LumMont(); }},
        {"LampNo", [](auto& s) { return s.LampNo(); }},
        {"Common", [](auto& s) { return s.Common(); }},
        {"LampPower", [](auto& s) { return s.LampPower(); }},
        {"LampPrice", [](auto& s) { return s.LampPrice(); }},
        {"LampLife", [](auto& s) { return s.LampLife(); }},
        {"Ballast", [](auto& s) { return s.Ballast(); }},
        {"LampChange", [](auto& s) { return s.LampChange(); }},
        {"LumCleaning", [](auto& s) { return s.LumCleaning(); }},
        {"MaintTermin", [](auto& s) { return s.MaintTermin(); }},
        {"InstPower", [](auto& s) { return s.InstPower(); }},
        {"EnergyUse", [](auto& s) { return s.EnergyUse(); }},
        {"Alternative", [](auto& s) { return s.Alternative(); }},
        {"InstallCost", [](auto& s) { return s.InstallCost(); }},
        {"CapitalCost", [](auto& s) { return s.CapitalCost(); }},
        {"EnergyCost", [](auto& s) { return s.EnergyCost(); }},
        {"LampCost", [](auto& s) { return s.LampCost(); }},
        {"MaintCost", [](auto& s) { return s.MaintCost(); }},
        {"TotalCost", [](auto& s) { return s.TotalCost(); }},
    };
    int checked = 0;
    int value = 1;
    for (const auto& f : systemFields()) {
        if (f.type == FieldType::Text)
            continue;
        SCOPED_TRACE(f.name);
        // Each field gets its own number, 2 for the first, so an accessor that reads a
        // neighbouring field returns a different value. The 27 numbers end at 28 and fit even the
        // one-byte fields.
        ++value;
        switch (f.type) {
        case FieldType::F64:
            raw::setF64(base + f.offset, value);
            break;
        case FieldType::I32:
            raw::setI32(base + f.offset, value);
            break;
        case FieldType::U16:
            raw::setU16(base + f.offset, static_cast<std::uint16_t>(value));
            break;
        case FieldType::U8:
            base[f.offset] = static_cast<std::uint8_t>(value);
            break;
        case FieldType::Text:
            break;
        }
        // Stops with the field name in the trace when the table has a field without a getter; at()
        // would throw instead.
        ASSERT_TRUE(getters.count(f.name));
        EXPECT_EQ(getters.at(f.name)(rec.syst(3)), value);
        ++checked;
    }
    // The opposite direction: a getter whose field is missing from the table leaves the count too
    // low.
    EXPECT_EQ(checked, static_cast<int>(getters.size()));
    // Text fields.
    auto s = rec.syst(3);
    // One different letter per text, so that two swapped text offsets cannot pass.
    s.setDescr("D");
    s.setAltName("A");
    s.setLumType("L");
    s.setLampType("T");
    std::map<std::string, char> texts = {
        {"Descr", 'D'}, {"AltName", 'A'}, {"LumType", 'L'}, {"LampType", 'T'}};
    for (const auto& f : systemFields())
        if (f.type == FieldType::Text) {
            SCOPED_TRACE(f.name);
            // The table offset points at the length byte, and the characters start one byte later.
            EXPECT_EQ(base[f.offset], 1);
            EXPECT_EQ(base[f.offset + 1], texts.at(f.name));
        }
}

TEST(ProjectRecord, FieldTablesStayInsideTheirRecords) {
    // A text takes one byte more than its capacity, for the length: ten characters need 11 bytes.
    auto size = [](const FieldDesc& f) {
        switch (f.type) {
        case FieldType::Text:
            return f.capacity + 1;
        case FieldType::F64:
            return 8;
        case FieldType::I32:
            return 4;
        case FieldType::U16:
            return 2;
        case FieldType::U8:
            return 1;
        }
        return 0;
    };
    // The settings record ends in six reserved bytes.
    const std::pair<std::span<const FieldDesc>, int> tables[] = {
        {headerFields(), kHeaderSize},
        {systemFields(), kSystemSize},
        {alternativeFields(), kAltSize},
        {settingsFields(), kSettingsRecordSize - 6}};
    for (const auto& [fields, recordSize] : tables) {
        int end = 0;
        for (const auto& f : fields) {
            SCOPED_TRACE(f.name);
            // Gaps between fields are allowed, as alignment needs them; only a step back into the
            // previous field fails.
            EXPECT_GE(f.offset, end); // ascending, no overlap
            end = f.offset + size(f);
        }
        // The last field must end exactly at the record size, so a missing last entry or a wrong
        // size constant is caught.
        EXPECT_EQ(end, recordSize);
    }
}

// Views of a const record cannot write; a writable view hands itself on as a read-only one.
template <typename View>
concept WritableSystem = requires(View v) {
    // A view without this setter makes the concept false instead of breaking the build, which lets
    // the assertions below demand that the setter is absent.
    v.setRate(1.0);
};
template <typename View>
concept WritableHeader = requires(View v) {
    v.setProject(QString());
};
template <typename View>
concept WritableTotals = requires(View v) {
    v.setPayOff(1.0);
};
static_assert(WritableSystem<SystemRecordRef> && !WritableSystem<ConstSystemRecordRef>);
static_assert(WritableHeader<ProjectHeaderRef> && !WritableHeader<ConstProjectHeaderRef>);
static_assert(WritableTotals<AlternativeTotalsRef> && !WritableTotals<ConstAlternativeTotalsRef>);
// declval stands in for a const record without creating one; only the return type of the overload
// chosen for const is examined.
static_assert(
    std::is_same_v<decltype(std::declval<const ProjectRecord&>().syst(1)), ConstSystemRecordRef>);
static_assert(
    std::is_same_v<decltype(std::declval<const ProjectRecord&>().header()), ConstProjectHeaderRef>);
static_assert(std::is_same_v<decltype(std::declval<const ProjectRecord&>().alt(1)),
                             ConstAlternativeTotalsRef>);
// Conversion goes one way only. The reverse would turn the view of a const record into one that
// can write to it.
static_assert(std::is_convertible_v<SystemRecordRef, ConstSystemRecordRef> &&
              !std::is_convertible_v<ConstSystemRecordRef, SystemRecordRef>);

TEST(ProjectRecord, ReadOnlyViewsReadTheSameBytes) {
    ProjectRecord rec;
    rec.header().setProject("P");
    rec.syst(2).setRate(8.5);
    rec.alt(3).setPayOff(4.25);
    // A reference, not a copy: it selects the const overloads while the bytes stay those written
    // above.
    const ProjectRecord& constRec = rec;
    EXPECT_EQ(constRec.header().Project(), "P");
    EXPECT_EQ(constRec.syst(2).Rate(), 8.5);
    EXPECT_EQ(constRec.alt(3).PayOff(), 4.25);
    const ConstSystemRecordRef handedOn = rec.syst(2);
    EXPECT_EQ(handedOn.Rate(), 8.5);
    EXPECT_THROW(constRec.syst(7), RangeError);
    EXPECT_THROW(constRec.alt(0), RangeError);
}

TEST(ProjectRecord, SystemsAndAlternativesAtTheirOffsets) {
    ProjectRecord rec;
    rec.syst(6).setTotalCost(1.5);
    rec.alt(6).setArea(7.5);
    rec.alt(1).setInstallCost(3);
    // 160 + 5 * 312 + 304 is 2024, so this eight-byte field ends at 2032, exactly where the
    // alternatives begin.
    EXPECT_EQ(raw::getF64(rec.bytes().data() + 160 + 5 * 312 + 304), 1.5);
    // 2032 + 5 * 88 + 80 is 2552, which makes this the last eight bytes of the 2560-byte record.
    EXPECT_EQ(raw::getF64(rec.bytes().data() + 2032 + 5 * 88 + 80), 7.5);
    EXPECT_EQ(raw::getF64(rec.bytes().data() + 2032), 3);
}

TEST(ProjectRecord, IndexOutsideOneToSixIsRangeError) {
    ProjectRecord rec;
    const ProjectRecord& crec = rec;
    // 0 and 7 are the nearest indexes outside the range. With the index minus one, 0 would point
    // into the bytes before the first element.
    for (int bad : {0, 7, -1, 1000}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(rec.syst(bad), RangeError);
        EXPECT_THROW(crec.syst(bad), RangeError);
        EXPECT_THROW(rec.alt(bad), RangeError);
        EXPECT_THROW(crec.alt(bad), RangeError);
    }
    try {
        rec.syst(7);
    } catch (const RangeError& e) {
        EXPECT_EQ(e.message(), "Range check error");
    }
}

TEST(RecordText, SwedishLettersAreSingleCodePage1252Bytes) {
    ProjectRecord rec;
    rec.header().setProject(QString::fromUtf8("åäöÅÄÖ é€"));
    const auto* p = rec.bytes().data();
    // Nine characters give a length of nine, although the same text takes more bytes in UTF-8.
    EXPECT_EQ(p[0], 9);
    // The euro sign tells code page 1252 from Latin-1: it is 0x80 here and does not exist in
    // Latin-1.
    const std::uint8_t expected[] = {0xE5, 0xE4, 0xF6, 0xC5, 0xC4, 0xD6, 0x20, 0xE9, 0x80};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(p[1 + k], expected[k]) << k;
    EXPECT_EQ(rec.header().Project(), QString::fromUtf8("åäöÅÄÖ é€"));
}

TEST(RecordText, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    ProjectRecord rec;
    // One character outside the basic plane is one character, not two.
    rec.header().setDate(QString::fromUtf8("a\u4E2Db\U0001F600c"));
    EXPECT_EQ(rec.header().Date(), "a?b?c");
}

TEST(RecordText, LongTextIsCutAtCapacity) {
    ProjectRecord rec;
    const QString name = QString::fromUtf8("Alternativ med ett mycket långt namn"); // 36
    // Makes sure that the 35 characters taken below really exist, five more than the field holds.
    ASSERT_GE(name.size(), 35);
    rec.syst(2).setAltName(name.left(35));
    // The length byte is at 31 and the 30 characters fill 32 to 61, so 62 is the first byte
    // outside the field.
    EXPECT_EQ(systemBytes(rec, 2)[31], 30);
    EXPECT_EQ(rec.syst(2).AltName(), name.left(30));
    EXPECT_EQ(systemBytes(rec, 2)[62], 0); // the byte after the field is not touched
}

TEST(RecordText, StaleBytesPastTheLengthAreKept) {
    ProjectRecord rec;
    auto s = rec.syst(1);
    s.setLumType("ABCDEFGH");
    // The setter writes the length and the two new characters only; the six letters from C to H
    // remain behind them.
    s.setLumType("xy");
    const auto* p = systemBytes(rec, 1) + 104;
    EXPECT_EQ(p[0], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 1), 8), "xyCDEFGH");
    EXPECT_EQ(s.LumType(), "xy");
}

TEST(RecordText, DamagedLengthByteReadsAtMostTheCapacity) {
    ProjectRecord rec;
    // The length claims 255 characters in a field of ten. Reading must stop at the capacity, or
    // the text would run on into the bytes of later fields.
    rec.bytes()[82] = 255; // Date, string[10]
    for (int k = 0; k < 10; ++k)
        rec.bytes()[83 + k] = static_cast<std::uint8_t>('0' + k);
    EXPECT_EQ(rec.header().Date(), "0123456789");
}

TEST(Cp1252, UndefinedBytesRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        // The explicit length matters for byte 0, which would otherwise end the string before its
        // first character.
        const QString s = fromCp1252(&c, 1);
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(toCp1252(s), QByteArray(1, c)) << b;
    }
}

} // namespace
