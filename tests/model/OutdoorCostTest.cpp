// SPDX-License-Identifier: GPL-3.0-or-later
// Costs per pole and the outdoor record from the outdoor dialog's fields.
#include "model/OutdoorRecord.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

using namespace lumora;

namespace {

// 20 poles, 1 luminaire per pole, spacing 30 m; luminaire 100, pole 200, foundation 50,
// cable 2 per m; mounting 50, erection 100, foundation setting 40, cable laying 5 per m.
OutdoorFields sample(int geometry, const char* lumPerPole = "1", const char* spacing = "30") {
    OutdoorFields f;
    f.geometry = geometry;
    f.poles = QStringLiteral("20");
    f.luminairesPerPole = QString::fromLatin1(lumPerPole);
    f.spacing = QString::fromLatin1(spacing);
    f.luminairePrice = QStringLiteral("100");
    f.polePrice = QStringLiteral("200");
    f.foundationPrice = QStringLiteral("50");
    f.cablePrice = QStringLiteral("2");
    f.mounting = QStringLiteral("50");
    f.erection = QStringLiteral("100");
    f.foundationSetting = QStringLiteral("40");
    f.cableLaying = QStringLiteral("5");
    f.description = QStringLiteral("Armatur 100E25");
    return f;
}

// Dialog fields with the results expected of two functions: the first three figures from
// computeOutdoorCosts, roadKm from fillOutdoorRecord.
struct CostCase {
    OutdoorFields fields;
    double material, labour;
    std::int32_t lamps;
    double roadKm;
};

TEST(OutdoorCosts, CostsPerPoleForEachGeometry) {
    // Worked from the sample: material is 100 + 200 + 50 = 350 and cable adds 68 at 30 m spacing;
    // labour is 50 + 100 + 40 + 5 × 30 = 340. A span wire counts pole and foundation twice, adding
    // 250 and 140. Each further luminaire adds 100 and 50, so six give 418 + 500 = 918. Spacing 0
    // removes both cable amounts, leaving 350 and 190.
    const CostCase cases[] = {
        {sample(SingleSided), 418, 340, 1, 0.6},
        {sample(SpanWire), 668, 480, 1, 0.6},
        {sample(DoubleSided), 418, 340, 1, 0.3},
        {sample(Staggered), 418, 340, 1, 0.3},
        {sample(CentralReserve, "2"), 518, 390, 2, 0.6},
        {sample(SinglePole, "6"), 918, 590, 6, 0.6},
        {sample(SingleSided, "1", "0"), 350, 190, 1, 0.0},
    };
    for (const CostCase& c : cases) {
        OutdoorResult t;
        computeOutdoorCosts(c.fields, t);
        EXPECT_EQ(t.Description, QStringLiteral("Armatur 100E25"));
        EXPECT_EQ(t.Poles, 20);
        EXPECT_DOUBLE_EQ(t.MaterialCost, c.material) << c.fields.geometry;
        EXPECT_DOUBLE_EQ(t.LabourCost, c.labour) << c.fields.geometry;
        EXPECT_EQ(t.LampsPerPole, c.lamps) << c.fields.geometry;

        // Road length is poles × spacing, 20 × 30 m = 0.6 km, halved to 0.3 for DoubleSided and
        // Staggered.
        OutdoorRecord rec;
        fillOutdoorRecord(c.fields, rec);
        EXPECT_DOUBLE_EQ(rec.RoadKm, c.roadKm) << c.fields.geometry;
    }
}

TEST(OutdoorCosts, ResetFieldsGiveNoCost) {
    OutdoorResult t;
    // Default fields convert without an exception, unlike an emptied count, and still yield one
    // lamp per pole.
    computeOutdoorCosts(OutdoorFields{}, t);
    EXPECT_EQ(t.Description, QString());
    EXPECT_EQ(t.Poles, 0);
    EXPECT_EQ(t.MaterialCost, 0);
    EXPECT_EQ(t.LabourCost, 0);
    EXPECT_EQ(t.LampsPerPole, 1);
}

TEST(OutdoorCosts, EmptyPricesCountAsZero) {
    OutdoorFields f = sample(SingleSided);
    // An empty price drops out of its sum: 418 - 100 = 318 without the luminaire, 340 - 100 = 240
    // without the erection.
    f.luminairePrice.clear();
    f.erection.clear();
    OutdoorResult t;
    computeOutdoorCosts(f, t);
    EXPECT_DOUBLE_EQ(t.MaterialCost, 318);
    EXPECT_DOUBLE_EQ(t.LabourCost, 240);
}

TEST(OutdoorCosts, EmptyCountReplacesOnlyTheDescription) {
    OutdoorResult t;
    t.Poles = 7;
    t.MaterialCost = 1;
    OutdoorFields f = sample(SingleSided);
    f.poles.clear();
    EXPECT_THROW(computeOutdoorCosts(f, t), ConversionError);
    // The description is written before the count is converted, so it has changed when the
    // exception leaves; the figures come later and keep the values set above.
    EXPECT_EQ(t.Description, QStringLiteral("Armatur 100E25"));
    EXPECT_EQ(t.Poles, 7);
    EXPECT_EQ(t.MaterialCost, 1);
}

TEST(OutdoorCosts, OutdoorRecordCopiesEveryField) {
    OutdoorRecord rec;
    fillOutdoorRecord(sample(SpanWire, "3"), rec);
    EXPECT_EQ(rec.Geometry, SpanWire);
    EXPECT_EQ(rec.Poles, 20);
    EXPECT_EQ(rec.LumPerPole, 3);
    EXPECT_EQ(rec.Spacing, 30);
    EXPECT_EQ(rec.LumCost, 100);
    EXPECT_EQ(rec.PoleCost, 200);
    EXPECT_EQ(rec.FoundationCost, 50);
    EXPECT_EQ(rec.CablePerM, 2);
    EXPECT_EQ(rec.MountCost, 50);
    EXPECT_EQ(rec.ErectCost, 100);
    EXPECT_EQ(rec.FoundationSetCost, 40);
    EXPECT_EQ(rec.CableLayPerM, 5);
}

TEST(OutdoorCosts, OutdoorRecordWithEmptyCountKeepsOnlyTheNewGeometry) {
    OutdoorRecord rec;
    rec.Poles = 9;
    OutdoorFields f = sample(Staggered);
    f.luminairesPerPole.clear();
    EXPECT_THROW(fillOutdoorRecord(f, rec), ConversionError);
    // Geometry is assigned ahead of the failing conversion, while the prices after it are not
    // reached: LumCost stays 0 instead of becoming 100.
    EXPECT_EQ(rec.Geometry, Staggered);
    EXPECT_EQ(rec.LumCost, 0);
}

TEST(OutdoorCosts, OutdoorRecordsAreSixSystems) {
    // Systems are numbered from 1; the differing addresses show that the first and the last have
    // records of their own.
    EXPECT_NE(&outdoorRecord(1), &outdoorRecord(6));
    EXPECT_THROW(outdoorRecord(0), RangeError);
    EXPECT_THROW(outdoorRecord(7), RangeError);
}

TEST(OutdoorCosts, GeometryTexts) {
    EXPECT_EQ(geometryText(SingleSided), QStringLiteral("Enkelsidig placering"));
    EXPECT_EQ(geometryText(SpanWire), QString::fromUtf8("Linspänn"));
    EXPECT_EQ(geometryLegend(CentralReserve), QStringLiteral("MP  Mittremseplacering"));
    EXPECT_THROW(geometryText(6), RangeError);
}

} // namespace
