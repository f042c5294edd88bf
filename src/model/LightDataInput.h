// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light data of one system as the light data dialog shows it, without widgets: either a
// light source's flux with the luminaire's light output ratio, or, for a luminaire measured as
// a whole (LED, absolute photometry), the luminaire's flux. Every field is optional; no text in
// the chosen form's fields is no light data.

#include "core/ProjectData.h"

#include <QString>
#include <optional>

namespace lumora {

// The fields' limits, as the project's block takes them.
inline constexpr double kMinLightFlux = 1;
inline constexpr double kMaxLightFlux = 10000000;
inline constexpr double kMinLightOutputRatio = 1;
inline constexpr double kMaxLightOutputRatio = 100;

struct LightDataInput {
    bool wholeLuminaire = false; // "Armaturen som helhet (LED)"
    QString lightSourceFlux;     // lm per light source
    QString lightOutputRatio;    // percent
    QString luminaireFlux;       // lm per luminaire
    bool operator==(const LightDataInput&) const = default;
};

// Each number with every decimal it has, so that it reads back as exactly itself. A luminaire
// flux chooses the whole-luminaire form; the other fields are shown all the same.
LightDataInput lightDataInputOf(const std::optional<LightInput>& light);

enum class LightDataField { LightSourceFlux, LightOutputRatio, LuminaireFlux };

// Why the field's text cannot stand, or empty when it may (an empty text may).
QString lightDataFieldMessage(LightDataField field, const QString& text);

// The light data the fields give; `shown` is what the dialog was filled from, and a field whose
// text is still what it showed keeps exactly that value. The chosen form decides: the light
// source form stores no luminaire flux (it would be used instead); the whole-luminaire form
// stores its flux and keeps the light source's values of `shown`, unused while a luminaire flux
// is given, whatever its disabled fields hold. A light source flux with no ratio takes 100 %
// once either of the two fields was changed. Nothing when no value is left. The chosen form's
// fields must pass lightDataFieldMessage (RangeError otherwise).
std::optional<LightInput> storeLightDataInput(const LightDataInput& input,
                                              const std::optional<LightInput>& shown);

} // namespace lumora
