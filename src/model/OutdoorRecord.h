// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outdoor installation's inputs and cost arithmetic: pole geometry, pole, foundation and
// cable prices and their labour, turned into a material and a labour cost per pole that the
// system input dialog takes over as luminaire price and mounting. Plain functions over the
// field texts, so that they can be checked without widgets.

#include <QString>
#include <cstdint>

namespace lumora {

inline constexpr int kGeometryCount = 6;

// Pole geometries by index (the items of geometryGroup).
enum Geometry : int {
    SinglePole = 0,
    SingleSided = 1,
    Staggered = 2,
    DoubleSided = 3,
    CentralReserve = 4,
    SpanWire = 5,
};

// The item text in the dialog ("Enkelsidig placering"); RangeError outside 0..5.
QString geometryText(int geometry);
// Print code and legend for the printed outdoor page ("EP  Enkelsidig stolpplacering").
QString geometryLegend(int geometry);
// Road length divisor: 2000 where poles stand on both sides (2, 3), else 1000.
int roadLengthDivisor(int geometry);
// Lamps per pole: the luminaires per pole for a single mast and a span wire, 2 for a central
// reserve, 1 otherwise.
std::int32_t lampsPerPole(int geometry, std::int32_t lumPerPole);

// Outdoor inputs of one system; only the printed outdoor page reads them.
struct OutdoorRecord {
    std::int32_t Geometry = 0;
    std::int32_t Poles = 0;
    std::int32_t LumPerPole = 0;
    double Spacing = 0;
    double RoadKm = 0;
    double LumCost = 0;
    double PoleCost = 0;
    double FoundationCost = 0;
    double CablePerM = 0;
    double MountCost = 0;
    double ErectCost = 0;
    double FoundationSetCost = 0;
    double CableLayPerM = 0;
};

// The outdoor record of system n, 1..6 (RangeError otherwise). Kept for the whole run,
// never saved.
OutdoorRecord& outdoorRecord(int n);

// The result of one use of the outdoor dialog, overwritten at every close.
struct OutdoorResult {
    QString Description;
    std::int32_t Poles = 0;
    double MaterialCost = 0;
    double LabourCost = 0;
    std::int32_t LampsPerPole = 0;
};
OutdoorResult& outdoorResult();

// The dialog's field texts and selected geometry, as the dialog holds them.
struct OutdoorFields {
    int geometry = SingleSided;
    QString poles = QStringLiteral("0");             // poles (spans)
    QString luminairesPerPole = QStringLiteral("1"); // luminaires per pole
    QString spacing = QStringLiteral("0");           // spacing, m
    QString luminairePrice = QStringLiteral("0");    // luminaire price
    QString polePrice = QStringLiteral("0");         // pole price
    QString foundationPrice = QStringLiteral("0");   // foundation price
    QString cablePrice = QStringLiteral("0");        // cable per metre
    QString mounting = QStringLiteral("0");          // mounting
    QString erection = QStringLiteral("0");          // erection
    QString foundationSetting = QStringLiteral("0"); // foundation setting
    QString cableLaying = QStringLiteral("0");       // cable laying per metre
    QString description;                             // description
};

// The costs per pole from the fields. `Description` is written first; a pole or luminaire
// count that is not a whole number then throws ConversionError and leaves the rest of `out` as
// it was.
void computeOutdoorCosts(const OutdoorFields& fields, OutdoorResult& out);
// Copies the fields into an outdoor record. The geometry is written first; the strict
// conversions of the two counts may then throw ConversionError.
void fillOutdoorRecord(const OutdoorFields& fields, OutdoorRecord& rec);

} // namespace lumora
