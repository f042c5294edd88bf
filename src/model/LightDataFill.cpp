// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LightDataFill.h"

#include "core/NumberFormat.h"

#include <cmath>

namespace lumora {

namespace {

// The figure rounded to `decimals`, or nothing outside [lo, hi]: a file's figures are shown
// as a maker states them, not with a division's or a sum's last binary digits.
std::optional<double> fillFigure(std::optional<double> value, int decimals, double lo, double hi) {
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(*value * scale) / scale;
    if (rounded < lo || rounded > hi)
        return std::nullopt;
    return rounded;
}

} // namespace

std::optional<LightInput> photometricLightInput(const PhotometricData& data) {
    LightInput light;
    if (data.absolute) {
        const std::optional<double> flux = data.luminaireFlux ? data.luminaireFlux : data.lampFlux;
        light.luminaireFlux = fillFigure(flux, 0, kMinLightFlux, kMaxLightFlux);
    } else {
        if (data.lampFlux && data.lamps > 0)
            light.lightSourceFlux =
                fillFigure(*data.lampFlux / data.lamps, 2, kMinLightFlux, kMaxLightFlux);
        // EULUMDAT states its ratio, IES's is a quotient of sums.
        const int ratioDecimals = data.format == PhotometricData::Format::Eulumdat ? 6 : 1;
        light.lightOutputRatio = fillFigure(data.lightOutputRatio, ratioDecimals,
                                            kMinLightOutputRatio, kMaxLightOutputRatio);
    }
    if (!light.lightSourceFlux && !light.lightOutputRatio && !light.luminaireFlux)
        return std::nullopt;
    return light;
}

QString photometricFluxNote(const PhotometricData& data) {
    if (!statedFluxDisagrees(data))
        return {};
    const double stated = *data.lightOutputRatio / 100 * *data.lampFlux;
    return QStringLiteral("Filens ljusflöde enligt ljusstyrkorna (%1 lm) och enligt "
                          "verkningsgraden (%2 lm) skiljer sig mer än 2 %.")
        .arg(swedishNumber(*data.luminaireFlux, 0), swedishNumber(stated, 0));
}

std::optional<LightInput> lampLightInput(const LampItem& lamp,
                                         const std::optional<LightInput>& current) {
    if (lamp.Flux <= 0)
        return current;
    LightInput light;
    light.lightSourceFlux = lamp.Flux;
    if (current)
        light.lightOutputRatio = current->lightOutputRatio;
    return light;
}

} // namespace lumora
