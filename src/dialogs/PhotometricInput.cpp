// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/PhotometricInput.h"

#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"

#include <cmath>

namespace lumora {

PhotometricFill photometricFill(const PhotometricData& data) {
    PhotometricFill fill;
    // Entries are appended in call order, and that order is the tab order the caller relies on.
    // The member pointer names the target, so nothing is written to a SystemInput here.
    const auto set = [&fill](QString SystemInput::*field, const QString& text) {
        if (!text.isEmpty())
            fill.fields.emplace_back(field, text);
    };
    // The cut to LumType's capacity comes before the trim, so a space left at the cut goes too.
    const QString luminaire = data.luminaire.isEmpty() ? data.catalogue : data.luminaire;
    set(&SystemInput::luminaireType,
        luminaire.left(fieldNamed(systemFields(), "LumType").capacity).trimmed());

    LampProposal lamp = lampProposal(data);
    int lamps = data.lamps;
    // With 12 lamps and 118.456 W in all, the fill becomes 1 lamp of 118.46 W. The note quotes
    // data.lamps, the original 12.
    if (lamps > kMaxLampsPerLuminaire) {
        lamps = 1;
        lamp.power = std::round(data.watts * 100) / 100;
        fill.note = QStringLiteral("Armaturen har %1 ljuskällor, fler än Lampantal rymmer. "
                                   "1 ljuskälla med armaturens hela effekt, %2 W, har fyllts i.")
                        .arg(data.lamps)
                        .arg(swedishNumber(lamp.power, 2));
    }
    set(&SystemInput::lampCount, formatInt(lamps));
    set(&SystemInput::lampType, lamp.type);
    set(&SystemInput::lampPower, formatFixed(lamp.power, 0, 2));
    set(&SystemInput::ballast, formatFixed(lamp.ballast, 0, 2));
    return fill;
}

} // namespace lumora
