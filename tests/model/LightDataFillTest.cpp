// SPDX-License-Identifier: GPL-3.0-or-later
// The light data a photometric file or a light source entry fills in, from files shaped as
// makers write them (EULUMDAT lamp sets one after the other, IES LM-63-2002).
#include "model/LightDataFill.h"

#include "PhotometricFixtures.h"
#include "core/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace lumora;
using lumora::testutil::joined;
using lumora::testutil::kIes2002;
using lumora::testutil::Ldt;

namespace {

// The second argument tells the reader the format: false for EULUMDAT text here, true for IES in
// the helper below. A refused file is recorded as a failure with its reason, and the test goes on
// with empty data instead of opening an empty optional.
PhotometricData readLdt(const Ldt& ldt) {
    const PhotometricReading r = readPhotometricData(joined(ldt.lines()), false);
    EXPECT_TRUE(r.ok()) << r.reason.toStdString();
    return r.data.value_or(PhotometricData{});
}

PhotometricData readIes(const QByteArray& text) {
    const PhotometricReading r = readPhotometricData(text, true);
    EXPECT_TRUE(r.ok()) << r.reason.toStdString();
    return r.data.value_or(PhotometricData{});
}

// A luminaire that sends `share` of its lamps' light evenly into the whole sphere.
Ldt evenSphere(double share) {
    // EULUMDAT states intensities in candela per 1000 lm of lamp flux, and a full sphere is 4π
    // steradians, so a constant intensity of share × 1000 / 4π sums to share × 1000 lm. With a
    // share of 0.8 it is about 63.7 cd per 1000 lm in all directions.
    Ldt ldt;
    // Five angles in steps of 45 degrees run from 0 to 180, so the upper half of the sphere is
    // covered too; stopping at 90 would lose half the light.
    ldt.gammaAngles = 5;
    ldt.gammaStep = 45;
    ldt.intensity = [share](double, double) { return share * 1000 / (4 * std::numbers::pi); };
    return ldt;
}

} // namespace

TEST(PhotometricLightInput, EulumdatRelativeGivesOneLampOfTheFirstSetAndTheStatedRatio) {
    Ldt ldt;
    // A second set is another fitting for the same distribution, not more lamps.
    ldt.sets = {{"3", "T5 14W/830", "3600", "51"}, {"2", "T5 24W/830", "3500", "58"}};
    // The file writes its decimals with a comma; the ratio must still come out as 72.4.
    ldt.ratio = QStringLiteral("72,4");
    const std::optional<LightInput> light = photometricLightInput(readLdt(ldt));
    ASSERT_TRUE(light);
    // The set states the flux of its lamps together: 3600 lm over 3 lamps is 1200 lm each. Taking
    // the second set would have given 3500 / 2 = 1750.
    EXPECT_EQ(light->lightSourceFlux, 1200.0);
    EXPECT_EQ(light->lightOutputRatio, 72.4);
    EXPECT_EQ(light->luminaireFlux, std::nullopt);

    // A division that does not come out even is shown to the hundredth of a lumen.
    ldt.sets = {{"3", "T5 14W/830", "3700", "51"}};
    EXPECT_EQ(photometricLightInput(readLdt(ldt))->lightSourceFlux, 1233.33);
}

TEST(PhotometricLightInput, EulumdatAbsoluteGivesTheSummedLuminaireFluxElseTheStatedOne) {
    Ldt ldt = evenSphere(1);
    // A negative lamp count marks absolute photometry in EULUMDAT: the 4200 lm belong to the
    // luminaire as a whole, so neither a flux per lamp nor a ratio may be filled in, although the
    // file also states a ratio of 100.
    ldt.sets = {{"-1", "LED", "4200", "38"}};
    ldt.ratio = QStringLiteral("100");
    const PhotometricData data = readLdt(ldt);
    ASSERT_TRUE(data.luminaireFlux);
    const std::optional<LightInput> light = photometricLightInput(data);
    ASSERT_TRUE(light);
    EXPECT_EQ(light->luminaireFlux, std::round(*data.luminaireFlux));
    // The summed flux comes from a coarse grid of angles, so it may miss the stated 4200 lm by up
    // to 2 %, or 84 lm. The line before demands the exact sum, rounded to a whole lumen.
    EXPECT_NEAR(*light->luminaireFlux, 4200, 4200 * 0.02);
    EXPECT_EQ(light->lightSourceFlux, std::nullopt);
    EXPECT_EQ(light->lightOutputRatio, std::nullopt);

    // A copy with the sum taken away must fall back on the flux the lamp set states, which shows
    // that the sum has precedence whenever it is there.
    PhotometricData unsummed = data;
    unsummed.luminaireFlux.reset();
    EXPECT_EQ(photometricLightInput(unsummed)->luminaireFlux, 4200.0);
}

TEST(PhotometricLightInput, IesGivesLumensPerLampAndTheSummedRatioOrTheLuminaireFlux) {
    const PhotometricData relative = readIes(kIes2002);
    ASSERT_TRUE(relative.lightOutputRatio);
    const std::optional<LightInput> light = photometricLightInput(relative);
    ASSERT_TRUE(light);
    // IES already states lumens per lamp, so the 3350 is used as it stands and not divided by the
    // file's two lamps, unlike the flux of a EULUMDAT set.
    EXPECT_EQ(light->lightSourceFlux, 3350.0);
    // The ratio is kept to one decimal, so a summed 72.46 would be filled in as 72.5.
    EXPECT_EQ(light->lightOutputRatio, std::round(*relative.lightOutputRatio * 10) / 10);
    EXPECT_EQ(light->luminaireFlux, std::nullopt);

    // Lumens per lamp of -1: the luminaire measured as a whole.
    const PhotometricData absolute =
        readIes(QByteArray(kIes2002).replace("2 3350 1 3 2", "1 -1 1 3 2"));
    // This also guards the replacement above: if the fixture's lamp line were worded differently,
    // nothing would be replaced and the file would still read as relative.
    ASSERT_TRUE(absolute.absolute);
    ASSERT_TRUE(absolute.luminaireFlux);
    const std::optional<LightInput> whole = photometricLightInput(absolute);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->luminaireFlux, std::round(*absolute.luminaireFlux));
    EXPECT_EQ(whole->lightSourceFlux, std::nullopt);
    EXPECT_EQ(whole->lightOutputRatio, std::nullopt);
}

TEST(PhotometricLightInput, FiguresTheFieldsRefuseAreLeftOut) {
    Ldt ldt;
    // A ratio of 0 lies below the 1 to 100 the dialog accepts. It is dropped on its own, and the
    // lamp flux beside it is still filled in.
    ldt.ratio = QStringLiteral("0");
    const std::optional<LightInput> light = photometricLightInput(readLdt(ldt));
    ASSERT_TRUE(light);
    EXPECT_EQ(light->lightSourceFlux, 3350.0);
    EXPECT_EQ(light->lightOutputRatio, std::nullopt);

    // The ratio is still 0 from above, so with a flux of 0 no figure is left. The result is then
    // no light data at all, not a LightInput with empty members.
    ldt.sets = {{"1", "LED", "0", "20"}};
    EXPECT_EQ(photometricLightInput(readLdt(ldt)), std::nullopt);
}

TEST(PhotometricFluxNote, SaysSoWhenTheSummedAndTheStatedFluxDisagreeByMoreThanTwoPercent) {
    Ldt ldt = evenSphere(0.8);
    ldt.sets = {{"2", "T8 36W/840", "6700", "72"}};
    const PhotometricData even = readLdt(ldt);
    ASSERT_TRUE(even.luminaireFlux);
    // The ratio is worked out from the summed flux, not set to 80, so the deviations below are
    // exact and the summing error of the grid does not eat into the 2 % limit.
    const double ratio = *even.luminaireFlux / 6700 * 100;
    // Changes the captured fixture and reads it anew, so each call replaces the ratio of the one
    // before. Three decimals keep the rounding far below the limit being tested.
    const auto withRatio = [&](double percent) {
        ldt.ratio = QString::number(percent, 'f', 3).replace(u'.', u',');
        return readLdt(ldt);
    };
    // Off by 1.5 % gives no note; off by 5 % does. With a sum near 5360 lm, the second states
    // about 5628 lm, and the note must name both figures.
    EXPECT_EQ(photometricFluxNote(withRatio(ratio * 1.015)), QString());
    const PhotometricData off = withRatio(ratio * 1.05);
    const QString note = photometricFluxNote(off);
    EXPECT_TRUE(note.contains(swedishNumber(*off.luminaireFlux, 0) + QStringLiteral(" lm")))
        << note.toStdString();
    EXPECT_TRUE(
        note.contains(swedishNumber(*off.lightOutputRatio / 100 * 6700, 0) + QStringLiteral(" lm")))
        << note.toStdString();
    // IES states no ratio of its own: its two figures cannot disagree.
    EXPECT_EQ(photometricFluxNote(readIes(kIes2002)), QString());
}

TEST(LampLightInput, TheEntrysFluxBecomesTheLightSourcesAndTheLuminairesRatioStays) {
    LampItem lamp;
    lamp.Type = QStringLiteral("T8 36W/840");
    // The members are light source flux, ratio and luminaire flux, in that order. An entry without
    // a flux changes nothing, whether or not there is light data already.
    const std::optional<LightInput> current = LightInput{std::nullopt, 80.0, 4000.0};
    EXPECT_EQ(lampLightInput(lamp, current), current);
    EXPECT_EQ(lampLightInput(lamp, std::nullopt), std::nullopt);

    lamp.Flux = 3350;
    // The luminaire flux of 4000 must go, since it would otherwise keep the luminaire measured as
    // a whole. Without earlier data the ratio stays empty and is not set to 100 here.
    EXPECT_EQ(lampLightInput(lamp, current), (LightInput{3350.0, 80.0, std::nullopt}));
    EXPECT_EQ(lampLightInput(lamp, std::nullopt), (LightInput{3350.0, std::nullopt, std::nullopt}));
}
