// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PhotometricInput.h"

#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"

#include <cmath>

namespace lumora {

// The fields are pushed in the order they are set here, which is the tab order the struct
// promises. All lamp values come from one photometricLightSource result, so count, type, power and
// ballast loss describe the same lamp arrangement.
PhotometricFill photometricFill(const PhotometricData& data) {
    PhotometricFill fill;
    // An empty text is skipped rather than stored, which is what lets the field keep its earlier
    // value.
    const auto set = [&fill](QString SystemInput::*field, const QString& text) {
        if (!text.isEmpty())
            fill.fields.emplace_back(field, text);
    };
    // The catalogue name steps in when the luminaire name is empty. Trimming comes after the cut,
    // since the cut may fall just behind a blank: at a capacity of 10, "Downlight 20W" becomes
    // "Downlight " and then "Downlight".
    const QString luminaire = data.luminaire.isEmpty() ? data.catalogue : data.luminaire;
    set(&SystemInput::luminaireType,
        luminaire.left(fieldNamed(systemFields(), "LumType").capacity).trimmed());

    const PhotometricLightSource source = photometricLightSource(data);
    if (source.folded)
        fill.note = QStringLiteral("Armaturen har %1 ljuskällor, fler än Lampantal rymmer. "
                                   "1 ljuskälla med armaturens hela effekt, %2 W, har fyllts i.")
                        .arg(data.lamps)
                        .arg(swedishNumber(source.lamp.power, 2));
    set(&SystemInput::lampCount, formatInt(source.lamps));
    set(&SystemInput::lampType, source.lamp.type);
    set(&SystemInput::lampPower, formatFixed(source.lamp.power, 0, 2));
    set(&SystemInput::ballast, formatFixed(source.lamp.ballast, 0, 2));
    // These fields need a list of their own, because `set` drops empty texts and so could not
    // clear a field.
    fill.emptied = {&SystemInput::lampPrice, &SystemInput::lampLife};
    fill.gapNote = QStringLiteral("Ljuskällans pris och livslängd finns inte i filen: ange dem.");
    return fill;
}

PhotometricSource photometricSourceOf(const PhotometricData& data, const QString& fileName,
                                      const QDate& read) {
    PhotometricSource source;
    source.name = fileName;
    source.format = data.format == PhotometricData::Format::Ies ? QStringLiteral("IES")
                                                                : QStringLiteral("EULUMDAT");
    source.manufacturer = data.manufacturer.trimmed();
    source.luminaire = data.luminaire.trimmed();
    source.catalogue = data.catalogue.trimmed();
    source.read = read.toString(Qt::ISODate);
    return source;
}

} // namespace lumora
