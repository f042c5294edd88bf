// SPDX-License-Identifier: GPL-3.0-or-later
// The light data dialog's texts: filled from the stored light data, checked, and stored back.
#include "model/LightDataInput.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"

#include "RandomLight.h"

#include <gtest/gtest.h>
#include <random>
#include <utility>

using namespace lumora;

// Qt's default number format keeps six significant digits and would show 1234.57 and 1e+07. A
// value shown that way and confirmed would be stored changed, hence the two long numbers. The
// first member of the input is true when a luminaire flux is held.
TEST(LightDataInput, EveryNumberIsShownWithEveryDecimalAndTheLuminaireFluxChoosesItsForm) {
    EXPECT_EQ(lightDataInputOf(std::nullopt), LightDataInput{});
    EXPECT_EQ(lightDataInputOf(LightInput{1234.5678, 85.25, std::nullopt}),
              (LightDataInput{false, QStringLiteral("1234.5678"), QStringLiteral("85.25"), {}}));
    EXPECT_EQ(lightDataInputOf(LightInput{std::nullopt, std::nullopt, 10000000.0}),
              (LightDataInput{true, {}, {}, QStringLiteral("10000000")}));
}

TEST(LightDataInput, StoredValuesShownAndConfirmedUnchangedStayExactlyAsTheyWere) {
    // The fixed seed gives the same sequence on each run, so the index printed on failure leads
    // back to the same light data.
    std::mt19937_64 random(44);
    for (int i = 0; i < 2000; ++i) {
        const std::optional<LightInput> light = lumora::testing::randomLightInput(random);
        const LightDataInput shown = lightDataInputOf(light);
        // The comparison is exact, without a tolerance: opening the dialog and confirming it must
        // not move a stored number by even its last bit. Having no light data must likewise stay
        // none.
        ASSERT_EQ(storeLightDataInput(shown, light), light) << i;
        // The texts alone read back as the same numbers: nothing rests on remembering them.
        const LightInput held = light.value_or(LightInput{});
        // The check above hands over the stored light data as well, so it could pass by returning
        // that. Here each text is parsed by itself. Where no number is held, both sides are empty
        // and the text is not read.
        for (const auto& [text, value] : {std::pair{shown.lightSourceFlux, held.lightSourceFlux},
                                          std::pair{shown.lightOutputRatio, held.lightOutputRatio},
                                          std::pair{shown.luminaireFlux, held.luminaireFlux}})
            ASSERT_EQ(value ? std::optional(readReal(text).value) : std::nullopt, value) << i;
    }
}

TEST(LightDataInput, TheChosenFormDecidesWhatIsStored) {
    // The arguments follow the dialog's fields: the chosen form, light source flux, ratio,
    // luminaire flux. Texts of both forms can be given at once, as when a user fills in one form
    // and then switches.
    const auto typed = [](bool whole, const char* flux, const char* ratio, const char* lum) {
        return LightDataInput{whole, QString::fromUtf8(flux), QString::fromUtf8(ratio),
                              QString::fromUtf8(lum)};
    };
    // `shown` is the light data the dialog was opened with and `stored` what confirming must give.
    // Both matter, since the result can depend on the earlier data as well as on the texts.
    struct Case {
        const char* name;
        LightDataInput input;
        std::optional<LightInput> shown;
        std::optional<LightInput> stored;
    };
    const std::optional<LightInput> none;
    const std::optional<LightInput> lamps = LightInput{3350.0, 80.0, std::nullopt};
    const std::optional<LightInput> led = LightInput{std::nullopt, std::nullopt, 4200.0};
    // The form not chosen is never read from its texts. With the whole luminaire chosen, the typed
    // 9999 is ignored and 3350 with 80 comes from the data shown. An emptied ratio, by contrast,
    // becomes 100 and does not return to the stored 80. When the chosen form is empty and nothing
    // else is held, the result is no light data.
    const Case cases[] = {
        {"nothing given", typed(false, "", "", ""), none, none},
        {"a flux with its ratio", typed(false, "3350", "85.5", ""), none,
         LightInput{3350.0, 85.5, std::nullopt}},
        {"a flux without a ratio takes 100 %", typed(false, "3350", "", ""), none,
         LightInput{3350.0, 100.0, std::nullopt}},
        {"a ratio emptied takes 100 %", typed(false, "3350", "", ""), lamps,
         LightInput{3350.0, 100.0, std::nullopt}},
        {"every field emptied", typed(false, "", "", ""), lamps, none},
        {"the whole luminaire", typed(true, "", "", "4200"), none, led},
        {"the light source form drops the luminaire flux", typed(false, "2000", "", "4200"), led,
         LightInput{2000.0, 100.0, std::nullopt}},
        {"the whole-luminaire form keeps the stored light source, unused",
         typed(true, "9999", "", "5000"), lamps, LightInput{3350.0, 80.0, 5000.0}},
        {"the whole luminaire without its flux", typed(true, "", "", ""), led, none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storeLightDataInput(c.input, c.shown), c.stored) << c.name;
}

TEST(LightDataInput, EachFieldTakesItsRangeOrNothing) {
    struct Case {
        LightDataField field;
        const char* text;
        bool passes;
    };
    // Both ends of a range belong to it: 1 and 10000000 pass, 0.99 and 10000000.01 do not. An
    // empty flux passes because it means no value given, while "." and "1.2.3" are refused as no
    // numbers.
    const Case cases[] = {
        {LightDataField::LightSourceFlux, "", true},
        {LightDataField::LightSourceFlux, "1", true},
        {LightDataField::LightSourceFlux, "10000000", true},
        {LightDataField::LightSourceFlux, "0.99", false},
        {LightDataField::LightSourceFlux, "10000000.01", false},
        {LightDataField::LightSourceFlux, "1.2.3", false},
        {LightDataField::LightOutputRatio, "1", true},
        {LightDataField::LightOutputRatio, "100", true},
        {LightDataField::LightOutputRatio, "100.5", false},
        {LightDataField::LightOutputRatio, "0", false},
        {LightDataField::LuminaireFlux, "4200.5", true},
        {LightDataField::LuminaireFlux, "0", false},
        {LightDataField::LuminaireFlux, ".", false},
    };
    // An empty message means the text is taken, so only whether there is one is compared here; the
    // wording is checked below.
    for (const Case& c : cases)
        EXPECT_EQ(lightDataFieldMessage(c.field, QString::fromUtf8(c.text)).isEmpty(), c.passes)
            << c.text;
    // A 0 is a proper number outside all three ranges, so it brings out the range message of each
    // field. The two fluxes share their limits but must each be named in their own message.
    EXPECT_EQ(lightDataFieldMessage(LightDataField::LightOutputRatio, QStringLiteral("0")),
              QStringLiteral("Armaturverkningsgraden skall ligga mellan 1 och 100 %!"));
    EXPECT_EQ(lightDataFieldMessage(LightDataField::LightSourceFlux, QStringLiteral("0")),
              QStringLiteral("Ljuskällans ljusflöde skall ligga mellan 1 och 10000000 lm!"));
    EXPECT_EQ(lightDataFieldMessage(LightDataField::LuminaireFlux, QStringLiteral("0")),
              QStringLiteral("Armaturens ljusflöde skall ligga mellan 1 och 10000000 lm!"));

    // A text no check passed is never stored.
    EXPECT_THROW(storeLightDataInput({false, QStringLiteral("0"), {}, {}}, std::nullopt),
                 RangeError);
}
