// SPDX-License-Identifier: GPL-3.0-or-later
// The system input dialog's field table and the conversions between its texts and the records.
#include "model/SystemInput.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "core/SettingsRecord.h"

#include <array>

namespace lumora {

namespace {

using F = DisplayFormat;
constexpr F kText{F::Text, 0, 0};
// Width 0 is handed on to formatInt, while the fixed formats below carry a width of their own.
constexpr F kWhole{F::Whole, 0, 0};
// Builds a number format; formatted passes the width and the decimals on to formatExact.
constexpr F fixed(int width, int decimals) {
    return {F::Fixed, width, decimals};
}
constexpr auto kDecimal = KeyFilter::Decimal;
constexpr auto kDigits = KeyFilter::Digits;
constexpr auto kEmpty = NewValue::Empty;
// The start value is looked up in the settings under the row's record field name, so a row marked
// this way needs a field of that name in both the settings and the system layout.
constexpr auto kSettings = NewValue::Settings;
using IF = InputField;

// In tab order. A new system's lamp change and cleaning costs are narrower than stored ones.
const std::array<SystemInputField, kSystemInputFieldCount>& fieldTable() {
    // Built on the first call and kept for the life of the program, so spans and references to it
    // stay valid. Rows are filled by position; of the two formats in a row the first is for stored
    // values and the second for new ones. A row short of kSystemInputFieldCount would leave an
    // entry with a null member pointer, which the loops below would follow.
    static const std::array<SystemInputField, kSystemInputFieldCount> fields{{
        {&SystemInput::description, QStringLiteral("descriptionEdit"), 0,
         QStringLiteral("Beskrivning:"), QString(), QString(),
         QStringLiteral("Beskriv armatursystemet (T.ex allmänbelysning) 20 tecken "), 20,
         KeyFilter::None, std::nullopt, kText, kText, kEmpty, "Descr"},
        {&SystemInput::saveFactor, QStringLiteral("saveFactorEdit"), 0,
         QStringLiteral("Besparingsfaktor:"), QString(), QString(),
         QStringLiteral("Ange ett värde  mellan 0 och 0.99"), 4, kDecimal, IF::SaveFactor,
         fixed(4, 2), fixed(4, 2), NewValue::Zero, "SaveFactor"},
        {&SystemInput::energyPrice, QStringLiteral("energyPriceEdit"), 0,
         QStringLiteral("&Energipris ( Kr/kWh )"), QString(), QString(),
         QStringLiteral("Mata in energipris"), 4, kDecimal, IF::EnergyPrice, fixed(4, 2),
         fixed(4, 2), kSettings, "EnergyPrice"},
        {&SystemInput::burningTime, QStringLiteral("burningTimeEdit"), 0,
         QStringLiteral("Brinntid ( tim )"), QString(), QString(),
         QStringLiteral("Ange årlig brinntid i timmar"), 4, kDigits, IF::BurningTime, kWhole,
         kWhole, kSettings, "BurningTime"},
        {&SystemInput::writeOff, QStringLiteral("writeOffEdit"), 0,
         QStringLiteral("Avskrivningstid ( år )"), QString(), QString(),
         QStringLiteral("Ange avskrivningstid i år"), 2, kDigits, IF::WriteOff, kWhole, kWhole,
         kSettings, "WriteOff"},
        // Label and hint follow the calculation method; these are what the dialog starts with.
        {&SystemInput::rate, QStringLiteral("rateEdit"), 0, QStringLiteral("Ränta ( % )"),
         QStringLiteral("rateLabel"), QString(),
         QStringLiteral("Ange kalkylräntan i procent, större än 0 och mindre än 100"), 4, kDecimal,
         IF::Rate, fixed(4, 2), fixed(4, 2), kSettings, "Rate"},
        {&SystemInput::luminaireType, QStringLiteral("luminaireTypeEdit"), 1,
         QStringLiteral("Typ:"), QString(), QString(),
         QStringLiteral("Ange armaturtyp, fabrikat, katalognummer etc.\rF6 för utomhusdialog"), 20,
         KeyFilter::None, std::nullopt, kText, kText, kEmpty, "LumType"},
        {&SystemInput::luminaireCount, QStringLiteral("luminaireCountEdit"), 1,
         QStringLiteral("Antal ( st )"), QStringLiteral("luminaireCountLabel"),
         QStringLiteral("Antal stolpar/linspänn ( st )"),
         QStringLiteral("Ange antal av ovanstående armatyrtyp."), 4, kDigits, IF::LumNo, kWhole,
         kWhole, kEmpty, "LumNo"},
        {&SystemInput::luminairePrice, QStringLiteral("luminairePriceEdit"), 1,
         QStringLiteral("Pris ( kr/st )"), QStringLiteral("luminairePriceLabel"),
         QStringLiteral("Materialkostnad / mast ( Kr )"), QStringLiteral("Ange pris per armatur."),
         8, kDecimal, IF::LumPrice, fixed(8, 2), fixed(8, 2), kEmpty, "LumPrice"},
        {&SystemInput::mounting, QStringLiteral("mountingEdit"), 1,
         QStringLiteral("Montage ( kr/st )"), QStringLiteral("mountingLabel"),
         QStringLiteral("Arbetskostnad / mast ( kr )"),
         QStringLiteral("Ange kostnad för armaturmontage inkl kablage."), 8, kDecimal, IF::LumMont,
         fixed(8, 2), fixed(8, 2), kEmpty, "LumMont"},
        {&SystemInput::lampCount, QStringLiteral("lampCountEdit"), 1,
         QStringLiteral("Lampantal ( st )"), QStringLiteral("lampCountLabel"),
         QStringLiteral("Lampantal / mast ( st )"),
         QStringLiteral("Ange antal ljuskällor i varje armatur."), 1, kDigits, IF::LampNo, kWhole,
         kWhole, kEmpty, "LampNo"},
        {&SystemInput::lampType, QStringLiteral("lampTypeEdit"), 2, QStringLiteral("Typ:"),
         QString(), QString(), QStringLiteral("Beskrivning av ljuskällan"), 20, KeyFilter::None,
         std::nullopt, kText, kText, kEmpty, "LampType"},
        {&SystemInput::lampPower, QStringLiteral("lampPowerEdit"), 2,
         QStringLiteral("Effekt/st ( W )"), QString(), QString(),
         QStringLiteral("Ljuskällans märkeffekt"), 0, kDecimal, IF::LampPower, fixed(8, 0),
         fixed(8, 0), kEmpty, "LampPower"},
        {&SystemInput::lampPrice, QStringLiteral("lampPriceEdit"), 2,
         QStringLiteral("Pris/st ( kr )"), QString(), QString(),
         QStringLiteral("Pris per lampa inkl ev starter och lagerpåslag"), 0, kDecimal,
         IF::LampPrice, fixed(8, 2), fixed(8, 2), kEmpty, "LampPrice"},
        {&SystemInput::lampLife, QStringLiteral("lampLifeEdit"), 2,
         QStringLiteral("Livslängd ( tim )"), QString(), QString(),
         QStringLiteral("Lampans livslängd = Tid mellan byten i timmar"), 0, kDigits, IF::LampLife,
         kWhole, kWhole, kEmpty, "LampLife"},
        {&SystemInput::ballast, QStringLiteral("ballastEdit"), 2,
         QStringLiteral("Egenförbrukning ( W )"), QString(), QString(),
         QStringLiteral("Driftdonets egenförbrukning"), 0, kDecimal, IF::Ballast, fixed(8, 2),
         fixed(8, 2), kEmpty, "Ballast"},
        {&SystemInput::lampChange, QStringLiteral("lampChangeEdit"), 3,
         QStringLiteral("Lampbyte ( Kr/st )"), QString(), QString(),
         QStringLiteral("Ange kostnaden för byte av lampa (/st)"), 5, kDecimal, IF::LampChange,
         fixed(8, 2), fixed(6, 2), kSettings, "LampChange"},
        {&SystemInput::cleaning, QStringLiteral("cleaningEdit"), 3,
         QStringLiteral("Rengöring ( Kr/st )"), QString(), QString(),
         QStringLiteral("Rengöring av en armatur (Inkl lampbyten)"), 5, kDecimal, IF::LumCleaning,
         fixed(8, 2), fixed(6, 2), kSettings, "LumCleaning"},
        {&SystemInput::cleaningInterval, QStringLiteral("cleaningIntervalEdit"), 3,
         QStringLiteral("Termin ( mån )"), QString(), QString(),
         QStringLiteral("Ange antal månader mellan varje rengöring."), 4, kDigits, IF::MaintTermin,
         kWhole, kWhole, kSettings, "MaintTermin"},
    }};
    return fields;
}

// A whole format drops any fraction through the cast before formatting, so 2000.9 would show as
// 2000. Other numbers go to formatExact.
QString formatted(double value, const DisplayFormat& format) {
    if (format.kind == DisplayFormat::Whole)
        return formatInt(static_cast<std::int64_t>(value), format.width);
    return formatExact(value, format.width, format.decimals);
}

// The text a stored field shows (the rate field of another calculation method aside).
QString storedText(const std::uint8_t* base, const SystemInputField& f) {
    // The row names the record field, and its descriptor gives the offset, capacity and type.
    // storeSystemInput uses this same function to tell whether a text was changed, so showing and
    // comparing must keep using one formatting.
    const FieldDesc& desc = fieldNamed(systemFields(), f.recordField);
    if (f.stored.kind == DisplayFormat::Text)
        return raw::getText(base + desc.offset, desc.capacity);
    return formatted(numberAt(base, desc), f.stored);
}

// The whole-number record fields are 16 and 8 bits wide: a value that does not fit is refused
// rather than wrapped.
std::int64_t fitting(std::int64_t value, FieldType type) {
    // Without the test, 300 would become 44 in an 8-bit field and 65536 would become 0 in a 16-bit
    // one. Every type other than U8 is held to 65535, I32 included.
    const std::int64_t limit = type == FieldType::U8 ? 255 : 65535;
    if (value < 0 || value > limit)
        throw RangeError();
    return value;
}

// Points into the record's own buffer, so writing through it changes the record. Systems count
// from 1: system 1 lies at kSystemOffset and system 3 two kSystemSize further on.
std::uint8_t* systemBytes(ProjectRecord& record, int n) {
    record.syst(n); // range check
    return record.bytes().data() + kSystemOffset + (n - 1) * kSystemSize;
}
// The read-only twin for a const record; here too syst is called only for its range check.
const std::uint8_t* systemBytes(const ProjectRecord& record, int n) {
    record.syst(n);
    return record.bytes().data() + kSystemOffset + (n - 1) * kSystemSize;
}

// The captions around the fields, the same for a new and a stored system.
SystemInput framed(const ProjectRecord& record, int n, int position) {
    const ConstProjectHeaderRef header = record.header();
    SystemInput in;
    in.project = header.Project();
    // More than one alternative makes the project comparative. The system then shows its
    // alternative's name and its position there; otherwise it shows its plain number n and
    // position is not used.
    in.comparative = header.AltNo() > 1;
    if (in.comparative) {
        in.alternativeName = record.syst(n).AltName();
        in.systemNumber = position;
    } else {
        in.systemNumber = n;
    }
    // Set here, before the callers fill the fields, because showsPriceRise reads it to decide what
    // the rate field shows.
    in.annuity = header.CalcMethod() == 1;
    return in;
}

// Another calculation method shows the energy price rise from the settings in the rate field.
bool showsPriceRise(const SystemInput& in, const SystemInputField& f) {
    // The field is recognised by its member pointer, so this holds wherever the row stands in the
    // table.
    return f.text == &SystemInput::rate && !in.annuity;
}

} // namespace

std::span<const SystemInputField> systemInputFields() {
    return fieldTable();
}

// A linear search by member pointer. A QString member of SystemInput that has no row in the table
// raises RangeError.
const SystemInputField& systemInputField(QString SystemInput::*text) {
    for (const SystemInputField& f : fieldTable())
        if (f.text == text)
            return f;
    throw RangeError();
}

SystemInput newSystemInput(const ProjectRecord& record, const SettingsRecord& settings, int n,
                           AltNumbering& numbering) {
    const bool comparative = record.header().AltNo() > 1;
    // Numbering is asked once per call, and only in a comparative project. It is taken by
    // non-const reference, so the call may change it, and a second call for the same system could
    // give another position.
    const int position = comparative ? numbering.next(n, record.syst(n).Alternative()) : n;
    SystemInput in = framed(record, n, position);
    for (const SystemInputField& f : fieldTable()) {
        QString& text = in.*f.text;
        // Must come before the switch: the rate row is marked as taken from the settings, which
        // would put the interest rate in a field that now stands for the price rise.
        if (showsPriceRise(in, f)) {
            text = formatted(settings.EnergyPriceRise(), f.fresh);
            continue;
        }
        switch (f.newValue) {
        case NewValue::Empty:
            text.clear();
            break;
        case NewValue::Zero:
            // Zero is formatted like any other new value, so the field starts with a number rather
            // than empty.
            text = formatted(0, f.fresh);
            break;
        case NewValue::Settings:
            // The offset comes from the settings' own field table, since the same name lies
            // elsewhere in a system's bytes.
            text = formatted(
                numberAt(settings.bytes().data(), fieldNamed(settingsFields(), f.recordField)),
                f.fresh);
            break;
        }
    }
    return in;
}

SystemInput storedSystemInput(const ProjectRecord& record, const SettingsRecord& settings, int n) {
    // The position is worked out from the record by positionInAlternative, so opening a stored
    // system needs no running AltNumbering.
    const int position = record.header().AltNo() > 1 ? positionInAlternative(record, n) : n;
    SystemInput in = framed(record, n, position);
    const std::uint8_t* base = systemBytes(record, n);
    for (const SystemInputField& f : fieldTable()) {
        QString& text = in.*f.text;
        // The price rise comes from the settings even for a stored system, but in the stored
        // format rather than the one for new systems.
        if (showsPriceRise(in, f))
            text = formatted(settings.EnergyPriceRise(), f.stored);
        else
            text = storedText(base, f);
    }
    return in;
}

// Runs over the field table three times: to find the unchanged fields, to convert the whole
// numbers, and to write. The arrays of the first two passes are indexed by table row, so all three
// must walk the table in the same order.
void storeSystemInput(const SystemInput& input, ProjectRecord& record, int n) {
    // Taken from the record being written, not from the input's own annuity flag.
    const bool annuity = record.header().CalcMethod() == 1;
    std::uint8_t* base = systemBytes(record, n);
    // A field that shows what the record holds keeps the record's bytes: a system opened and
    // confirmed unchanged stays exactly as it was, even a value no text reads back to (a NAN
    // or a damaged text from a foreign file).
    std::array<bool, kSystemInputFieldCount> unchanged{};
    for (std::size_t i = 0; i < unchanged.size(); ++i) {
        const SystemInputField& f = fieldTable()[i];
        // For the rate field under another calculation method this compares a price rise with the
        // stored rate. The result says nothing useful there, which is why the write pass tests
        // that field separately.
        unchanged[i] = input.*f.text == storedText(base, f);
    }
    // Converted before anything is written, so a value that does not fit changes nothing.
    std::array<std::int64_t, kSystemInputFieldCount> whole{};
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const SystemInputField& f = fieldTable()[i];
        // Only rows with a whole stored format are converted. A row whose record field is U8, U16
        // or I32 therefore needs that format, or the write pass would store the 0 that whole
        // starts with.
        if (f.stored.kind == DisplayFormat::Whole && !unchanged[i])
            whole[i] = fitting(readInt(input.*f.text).value,
                               fieldNamed(systemFields(), f.recordField).type);
    }
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const SystemInputField& f = fieldTable()[i];
        const FieldDesc& desc = fieldNamed(systemFields(), f.recordField);
        // The address is computed for skipped fields too, but nothing is written through it until
        // the test below has passed.
        std::uint8_t* p = base + desc.offset;
        const QString& text = input.*f.text;
        // With another calculation method the field shows the energy price rise, not a rate.
        if ((f.text == &SystemInput::rate && !annuity) || unchanged[i])
            continue;
        // The record's type decides how the bytes are written, not the format on screen: a number
        // shown without decimals may still be stored as F64.
        switch (desc.type) {
        case FieldType::Text:
            raw::setText(p, desc.capacity, text);
            break;
        case FieldType::F64:
            raw::setF64(p, readReal(text).value);
            break;
        case FieldType::U16:
            // The casts here and below lose nothing, because fitting has already held the value to
            // 255 for U8 and to 65535 for the rest.
            raw::setU16(p, static_cast<std::uint16_t>(whole[i]));
            break;
        case FieldType::U8:
            *p = static_cast<std::uint8_t>(whole[i]);
            break;
        case FieldType::I32:
            raw::setI32(p, static_cast<std::int32_t>(whole[i]));
            break;
        }
    }
}

std::span<QString SystemInput::*const> runningDataFields() {
    // Static, so the returned span still points at living storage after the call.
    static constexpr std::array<QString SystemInput::*, 5> fields{
        &SystemInput::saveFactor, &SystemInput::energyPrice, &SystemInput::burningTime,
        &SystemInput::writeOff, &SystemInput::rate};
    return fields;
}

// Copies the five texts as they are shown and leaves the rest of the target alone. The rate text
// means a rate or a price rise depending on the calculation method, so both inputs should come
// from projects with the same method.
void takeRunningData(SystemInput& to, const SystemInput& from) {
    for (QString SystemInput::*text : runningDataFields())
        to.*text = from.*text;
}

SystemInput storedSystemInput(const ProjectRecord& record, const ProjectData& data,
                              const SettingsRecord& settings, int n) {
    // Everything the record knows is filled in first; the project data then replaces the lamp life
    // where needed and adds the parts below.
    SystemInput in = storedSystemInput(record, settings, n);
    // The record's 65 535 h stands for the life kept beside it; another life in the record
    // was set by a program that knows no other, and wins.
    if (const auto life = data.lampLife(n);
        life && record.syst(n).LampLife() == kRecordLampLifeLimit)
        in.lampLife = QString::number(*life);
    // These three come from the project data alone; the overload without it leaves them at their
    // defaults.
    in.photometricFile = data.photometricFile(n);
    in.light = data.light(n);
    in.room = data.room(n);
    return in;
}

void storeSystemInput(const SystemInput& input, ProjectRecord& record, ProjectData& data, int n) {
    SystemInput forRecord = input;
    const IntReading life = readInt(input.lampLife);
    // True only for a life too long for the record but within the project's limit. A still longer
    // one is left as typed, and fitting then refuses it with RangeError.
    const bool above =
        life.ok() && life.value > kRecordLampLifeLimit && life.value <= kMaxProjectLampLife;
    // A life of 100000 is written to the record as 65535 while the project data keeps 100000, and
    // opening the system again shows 100000. When the record already holds 65535, the text matches
    // and its bytes stay untouched.
    if (above)
        forRecord.lampLife = QString::number(kRecordLampLifeLimit);
    // Comes before the project data is touched: if a value is refused here, the exception leaves
    // both the record and the data as they were.
    storeSystemInput(forRecord, record, n);
    // A life that fits the record clears the one kept beside it. Changing 100000 to 50000 thus
    // leaves 50000 in the record and nothing in the data to override it.
    data.setLampLife(n, above ? std::optional(int(life.value)) : std::nullopt);
    data.setPhotometricFile(n, input.photometricFile);
    data.setLight(n, input.light);
    data.setRoom(n, input.room);
}

} // namespace lumora
