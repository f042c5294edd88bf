// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DefaultValues.h"

#include "core/NumberFormat.h"
#include "core/SettingsRecord.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace lumora {

namespace {

// A whole-number field's value when it holds a number that fits 16 bits.
std::optional<std::uint16_t> readU16(const QString& text) {
    const IntReading v = readInt(text);
    if (!v.ok() || v.value < 0 || v.value > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    return static_cast<std::uint16_t>(v.value);
}

} // namespace

DefaultValues defaultValuesOf(const SettingsRecord& s) {
    DefaultValues v;
    v.energyPrice = formatExact(s.EnergyPrice(), 8, 2);
    v.burningTime = formatInt(s.BurningTime());
    v.writeOff = formatInt(s.WriteOff());
    v.rate = formatExact(s.Rate(), 8, 2);
    v.lampChange = formatExact(s.LampChange(), 8, 2);
    v.cleaning = formatExact(s.LumCleaning(), 8, 2);
    v.cleaningInterval = formatInt(s.MaintTermin());
    v.designer = s.Designer();
    return v;
}

bool storeDefaultValues(const DefaultValues& v, SettingsRecord& s) {
    // A value still showing what the settings hold keeps their bytes.
    const DefaultValues shown = defaultValuesOf(s);
    bool allValid = true;
    auto real = [&](const QString& text) {
        const RealReading r = readReal(text);
        allValid = allValid && r.ok();
        return r.ok() ? r.value : 0.0;
    };
    // A number that does not fit 16 bits counts as unreadable too, rather than wrapping: the
    // dialog's OK refuses such values, so only a caller that skips it meets this.
    auto whole = [&](const QString& text) {
        const auto r = readU16(text);
        allValid = allValid && r.has_value();
        return r.value_or(0);
    };
    if (v.energyPrice != shown.energyPrice)
        s.setEnergyPrice(real(v.energyPrice));
    if (v.burningTime != shown.burningTime)
        s.setBurningTime(whole(v.burningTime));
    if (v.writeOff != shown.writeOff)
        s.setWriteOff(whole(v.writeOff));
    if (v.rate != shown.rate)
        s.setRate(real(v.rate));
    if (v.lampChange != shown.lampChange)
        s.setLampChange(real(v.lampChange));
    if (v.cleaning != shown.cleaning)
        s.setLumCleaning(real(v.cleaning));
    if (v.cleaningInterval != shown.cleaningInterval)
        s.setMaintTermin(whole(v.cleaningInterval));
    if (v.designer != shown.designer)
        s.setDesigner(v.designer);
    return allValid;
}

QString invalidDefaultsMessage() {
    return QStringLiteral("Något värde är felaktigt angett.") + QChar(u'\r') +
           QStringLiteral("Det kommer att sättas till noll");
}

} // namespace lumora
