// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LightDataInput.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"

namespace lumora {

namespace {

// An absent value becomes an empty text, the same text lightDataValue reads back as no value, so a
// field that was never given survives the round trip through the dialog.
QString lightDataText(const std::optional<double>& value) {
    return value ? formatExact(*value, 0, 0) : QString();
}

// The field's value: the shown one while its text is what was shown, else the text read.
std::optional<double> lightDataValue(LightDataField field, const QString& text,
                                     const QString& shownText,
                                     const std::optional<double>& shownValue) {
    // Comparing the texts comes before any parsing or range check, so an untouched field cannot
    // throw. A stored flux of 0.5 lm, below the lower limit, is handed back as it was while its
    // text stands unchanged.
    if (text == shownText)
        return shownValue;
    // Blanks alone count as a cleared field and remove the value. The test must stand before the
    // reading below, because lightDataFieldMessage accepts an empty text and readReal would then
    // supply a number for it.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // The same check that gives the dialog its message guards the store, so a text the message
    // refuses ends in RangeError and not in a stored value.
    if (!lightDataFieldMessage(field, text).isEmpty())
        throw RangeError();
    return readReal(text).value;
}

} // namespace

LightDataInput lightDataInputOf(const std::optional<LightInput>& light) {
    LightDataInput input;
    if (!light)
        return input;
    input.wholeLuminaire = light->luminaireFlux.has_value();
    input.lightSourceFlux = lightDataText(light->lightSourceFlux);
    input.lightOutputRatio = lightDataText(light->lightOutputRatio);
    input.luminaireFlux = lightDataText(light->luminaireFlux);
    return input;
}

QString lightDataFieldMessage(LightDataField field, const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    // The reading carries both a success flag and a value. Each case tests the flag before the
    // limits, since a failed reading also has a value that could happen to lie within them. Both
    // limits are inclusive: a ratio of 100 is taken, 100.5 is refused.
    const RealReading r = readReal(text);
    switch (field) {
    case LightDataField::LightSourceFlux:
        return r.ok() && r.value >= kMinLightFlux && r.value <= kMaxLightFlux
                   ? QString()
                   : QStringLiteral("Ljuskällans ljusflöde skall ligga mellan 1 och 10000000 lm!");
    case LightDataField::LightOutputRatio:
        return r.ok() && r.value >= kMinLightOutputRatio && r.value <= kMaxLightOutputRatio
                   ? QString()
                   : QStringLiteral("Armaturverkningsgraden skall ligga mellan 1 och 100 %!");
    case LightDataField::LuminaireFlux:
        return r.ok() && r.value >= kMinLightFlux && r.value <= kMaxLightFlux
                   ? QString()
                   : QStringLiteral("Armaturens ljusflöde skall ligga mellan 1 och 10000000 lm!");
    }
    return {};
}

std::optional<LightInput> storeLightDataInput(const LightDataInput& input,
                                              const std::optional<LightInput>& shown) {
    // Rebuilding the texts from `shown` with the function that fills the dialog makes an unedited
    // field compare equal to its old text. Changing the format in lightDataText therefore changes
    // both sides together.
    const LightDataInput was = lightDataInputOf(shown);
    const LightInput old = shown.value_or(LightInput{});
    LightInput light;
    if (input.wholeLuminaire) {
        // The light source's fields are not in use: what was stored stays, unused.
        light.lightSourceFlux = old.lightSourceFlux;
        light.lightOutputRatio = old.lightOutputRatio;
        light.luminaireFlux = lightDataValue(LightDataField::LuminaireFlux, input.luminaireFlux,
                                             was.luminaireFlux, old.luminaireFlux);
    } else {
        light.lightSourceFlux =
            lightDataValue(LightDataField::LightSourceFlux, input.lightSourceFlux,
                           was.lightSourceFlux, old.lightSourceFlux);
        light.lightOutputRatio =
            lightDataValue(LightDataField::LightOutputRatio, input.lightOutputRatio,
                           was.lightOutputRatio, old.lightOutputRatio);
        // A flux with no ratio: the luminaire gives all of its light source's light, said
        // outright once the user has changed either field.
        const bool untouched = input.lightSourceFlux == was.lightSourceFlux &&
                               input.lightOutputRatio == was.lightOutputRatio;
        // With no ratio stored, typing a flux of 3000 gives a ratio of 100; clearing a ratio of 80
        // beside a kept flux does so too. A stored flux without a ratio that is merely shown and
        // accepted stays without one.
        if (!light.lightOutputRatio && light.lightSourceFlux && !untouched)
            light.lightOutputRatio = kMaxLightOutputRatio;
    }
    if (!light.lightSourceFlux && !light.lightOutputRatio && !light.luminaireFlux)
        return std::nullopt;
    return light;
}

} // namespace lumora
