// SPDX-License-Identifier: GPL-3.0-or-later
// The outdoor installation's cost arithmetic.
#include "model/OutdoorRecord.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"

#include <array>

namespace lumora {

namespace {

struct GeometryInfo {
    QString text;
    QString legend;
};

// Serves as the range check for the other geometry functions as well as the lookup. The table is
// built on the first call and lives for the whole run, so the returned reference stays valid.
const GeometryInfo& info(int geometry) {
    static const std::array<GeometryInfo, kGeometryCount> geometries{{
        {QStringLiteral("Enstaka stolpe / mast"), QStringLiteral("ES  Enstaka stolpe/mast")},
        {QStringLiteral("Enkelsidig placering"), QStringLiteral("EP  Enkelsidig stolpplacering")},
        {QStringLiteral("Sicksack placering"), QStringLiteral("SS  Sicksack placering")},
        {QStringLiteral("Dubbelsidig placering"), QStringLiteral("DS  Dubbelsidig placering")},
        {QStringLiteral("Mittremse placering"), QStringLiteral("MP  Mittremseplacering")},
        {QStringLiteral("Linspänn"), QStringLiteral("LS  Linspänn")},
    }};
    // Must come before the cast to size_t, which would turn a negative index into a huge one.
    if (geometry < 0 || geometry >= kGeometryCount)
        throw RangeError();
    return geometries[static_cast<size_t>(geometry)];
}

// Prices and lengths: an empty or bad field counts as what the lenient reading gives.
double lenient(const QString& text) {
    // The reading's success flag is deliberately not looked at, unlike for the counts of poles and
    // luminaires, which go through toIntStrict and throw.
    return readReal(text).value;
}

} // namespace

QString geometryText(int geometry) {
    return info(geometry).text;
}
QString geometryLegend(int geometry) {
    return info(geometry).legend;
}

// The call to info is made for its RangeError alone. Poles times spacing counts both sides of the
// road where poles stand on both, so 40 poles at 25 m make 1000 m and 0.5 km of road when
// double-sided, but 1 km when single-sided.
int roadLengthDivisor(int geometry) {
    info(geometry);
    return geometry == Staggered || geometry == DoubleSided ? 2000 : 1000;
}

std::int32_t lampsPerPole(int geometry, std::int32_t lumPerPole) {
    // Having passed the range check, the default below is reached by the single-sided, staggered
    // and double-sided geometries alone.
    info(geometry);
    switch (geometry) {
    case SinglePole:
    case SpanWire:
        return lumPerPole;
    case CentralReserve:
        return 2;
    default:
        return 1;
    }
}

// Returns a reference to shared storage: what a caller writes is seen by later calls for the same
// n. The check on n must precede the shift to a zero-based index.
OutdoorRecord& outdoorRecord(int n) {
    static std::array<OutdoorRecord, 6> records;
    if (n < 1 || n > 6)
        throw RangeError();
    return records[static_cast<size_t>(n - 1)];
}

OutdoorResult& outdoorResult() {
    static OutdoorResult result;
    return result;
}

void computeOutdoorCosts(const OutdoorFields& f, OutdoorResult& out) {
    out.Description = f.description;
    const std::int32_t poles = toIntStrict(f.poles);
    const std::int32_t lumPerPole = toIntStrict(f.luminairesPerPole);
    const double spacing = lenient(f.spacing);
    const double lumPrice = lenient(f.luminairePrice);
    const double polePrice = lenient(f.polePrice);
    const double foundationPrice = lenient(f.foundationPrice);
    const double cablePerM = lenient(f.cablePrice);
    // A span wire needs a pole and a foundation at both ends.
    const double factor = f.geometry == SpanWire ? 2 : 1;

    // The cost is for one pole, or for one span with a wire. Two luminaires at 1500, a pole at
    // 4000 and a foundation at 1000 give 8000; with a span wire the pole and foundation count
    // twice, giving 13000.
    double material = lumPerPole * lumPrice + factor * (polePrice + foundationPrice);
    // The cable of one spacing plus 4 m up each pole.
    if (spacing > 0)
        material += (spacing + 4) * cablePerM;

    const double mounting = lenient(f.mounting);
    const double erection = lenient(f.erection);
    const double foundationSetting = lenient(f.foundationSetting);
    const double cableLayPerM = lenient(f.cableLaying);
    // Laying is charged on the spacing alone, without the 4 m that the material cost adds, so a
    // spacing of 0 needs no test here.
    const double labour =
        lumPerPole * mounting + factor * (erection + foundationSetting) + cableLayPerM * spacing;

    // A geometry outside 0..5 throws RangeError here, before any of the four numeric results below
    // is assigned.
    const std::int32_t lamps = lampsPerPole(f.geometry, lumPerPole);
    out.Poles = poles;
    out.MaterialCost = material;
    out.LabourCost = labour;
    out.LampsPerPole = lamps;
}

void fillOutdoorRecord(const OutdoorFields& f, OutdoorRecord& rec) {
    rec.Geometry = f.geometry;
    rec.Poles = toIntStrict(f.poles);
    rec.LumPerPole = toIntStrict(f.luminairesPerPole);
    rec.Spacing = lenient(f.spacing);
    // Uses the pole count and spacing just stored, so it must follow both. The spacing is a
    // double, which makes the product a double too and keeps it from overflowing as an integer.
    rec.RoadKm = rec.Poles * rec.Spacing / roadLengthDivisor(f.geometry);
    rec.LumCost = lenient(f.luminairePrice);
    rec.PoleCost = lenient(f.polePrice);
    rec.FoundationCost = lenient(f.foundationPrice);
    rec.CablePerM = lenient(f.cablePrice);
    rec.MountCost = lenient(f.mounting);
    rec.ErectCost = lenient(f.erection);
    rec.FoundationSetCost = lenient(f.foundationSetting);
    rec.CableLayPerM = lenient(f.cableLaying);
}

} // namespace lumora
