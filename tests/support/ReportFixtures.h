// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small calculated projects for the result table and luminaire information tests. The result
// fields are set directly: the builders only format what the calculation left in the record.

#include "core/ProjectRecord.h"

#include <QString>
#include <initializer_list>

namespace lumora::testfix {

// Two systems, normal calculation, annuity method, 100 m².
inline ProjectRecord normalProject() {
    ProjectRecord rec;
    auto h = rec.header();
    h.setProject(QStringLiteral("Kontorshus Norr"));
    h.setDescr(QStringLiteral("Plan 2, kontor"));
    h.setDate(QStringLiteral("2024-03-01"));
    h.setName(QStringLiteral("Åsa Öberg"));
    h.setCalcMethod(1);
    h.setArea(100);
    h.setSystNo(2);
    h.setAltNo(1);

    // syst() counts from 1 and gives a handle that writes straight into rec. Further down s is
    // pointed at system 2, so which system a setter changes depends on its place in this function.
    auto s = rec.syst(1);
    s.setDescr(QStringLiteral("Korridor"));
    s.setLumType(QStringLiteral("Downlight 2x26"));
    s.setLampType(QStringLiteral("T8"));
    s.setLumNo(10);
    s.setLumPrice(1200);
    s.setLumMont(300);
    s.setCommon(5000);
    // 10 luminaires at 1200 + 300 plus the common 5000 make 20000; the extra 0.5 keeps the field
    // from being a whole number. Nothing recalculates it when a price or count above changes.
    s.setInstallCost(20000.5);
    s.setWriteOff(15);
    s.setRate(6.5);
    s.setAnnuityFactor(0.1064);
    s.setCapitalCost(2127);
    s.setEnergyPrice(0.85);
    s.setBurningTime(3000);
    s.setSaveFactor(0.2);
    s.setInstPower(1160);
    // 1160 × 3000 / 1000 with a fifth saved is 2784, and at the energy price of 0.85 that gives
    // the 2366.4 below. Change these fields together to keep them in step.
    s.setEnergyUse(2784);
    s.setEnergyCost(2366.4);
    s.setLampNo(2);
    s.setLampPower(58);
    s.setBallast(6);
    s.setLampLife(12000);
    s.setLampPrice(45.5);
    s.setLampChange(25);
    s.setLampCost(350.25);
    s.setLumCleaning(80);
    s.setMaintTermin(24);
    s.setMaintCost(400);
    // The sum of the capital, energy, lamp and maintenance costs: 2127 + 2366.4 + 350.25 + 400.
    s.setTotalCost(5243.65);

    s = rec.syst(2);
    s.setDescr(QStringLiteral("Trapphus"));
    s.setLumType(QStringLiteral("Plafond"));
    s.setLampType(QStringLiteral("Kompaktlysrör"));
    s.setLumNo(4);
    s.setLumPrice(850);
    s.setLumMont(250);
    s.setCommon(777); // not the project's: a normal project keeps its common cost in system 1
    // 4 × (850 + 250), without the 777 above. A result that took system 2's common cost into
    // account would show 5177 instead.
    s.setInstallCost(4400);
    s.setWriteOff(10);
    s.setRate(6.5);
    s.setAnnuityFactor(0.1391);
    s.setCapitalCost(612.04);
    s.setEnergyPrice(0.85);
    s.setBurningTime(2500);
    s.setSaveFactor(0);
    s.setInstPower(232);
    s.setEnergyUse(580);
    s.setEnergyCost(493);
    s.setLampNo(1);
    s.setLampPower(55);
    s.setBallast(3.25);
    s.setLampLife(10000);
    s.setLampPrice(120);
    s.setLampChange(30);
    s.setLampCost(52.2);
    s.setLumCleaning(60);
    s.setMaintTermin(1000);
    s.setMaintCost(0);
    // With no maintenance cost only three parts are left: 612.04 + 493 + 52.2.
    s.setTotalCost(1157.24);
    return rec;
}

// Five systems in three alternatives (1, 1, 2, 3, 3), annuity method, 50 m².
inline ProjectRecord comparativeProject() {
    ProjectRecord rec;
    auto h = rec.header();
    h.setProject(QStringLiteral("Skola"));
    h.setDescr(QStringLiteral("Klassrum"));
    h.setDate(QStringLiteral("2024-05-20"));
    h.setName(QStringLiteral("Per"));
    h.setCalcMethod(1);
    h.setArea(50);
    h.setSystNo(5);
    h.setAltNo(3);

    // These four tables are read with i - 1, so each needs one entry per system and must stay in
    // the same order. Systems of one alternative stand next to each other and share its name.
    const int alternative[] = {1, 1, 2, 3, 3};
    const char* altName[] = {"A", "A", "B", "C", "C"};
    const double common[] = {2000, 0, 1500, 3000, 0};
    const double install[] = {8000, 6000, 7500, 9000, 6000};
    for (int i = 1; i <= 5; ++i) {
        auto s = rec.syst(i);
        s.setDescr(QStringLiteral("System %1").arg(i));
        s.setAltName(QString::fromLatin1(altName[i - 1]));
        s.setAlternative(alternative[i - 1]);
        s.setLumType(QStringLiteral("Rasterarmatur"));
        s.setLampType(QStringLiteral("T5"));
        s.setLumNo(5);
        s.setLumPrice(1000);
        s.setLumMont(200);
        s.setCommon(common[i - 1]);
        // Each value is 5 × (1000 + 200) plus the system's own common cost, for example 6000 +
        // 2000 = 8000 for system 1 and plain 6000 for system 2.
        s.setInstallCost(install[i - 1]);
        s.setWriteOff(20);
        s.setRate(5);
        s.setAnnuityFactor(0.0802);
        s.setCapitalCost(481.2);
        s.setEnergyPrice(1);
        s.setBurningTime(4000);
        s.setSaveFactor(0.1);
        s.setInstPower(300);
        s.setEnergyUse(1080);
        s.setEnergyCost(1080);
        s.setLampNo(1);
        s.setLampPower(36.5);
        s.setBallast(4);
        s.setLampLife(16000);
        s.setLampPrice(50);
        s.setLampChange(20);
        s.setLampCost(23.33);
        s.setLumCleaning(40);
        s.setMaintTermin(36);
        s.setMaintCost(66.67);
        s.setTotalCost(1651.2);
    }

    // The rows below fill this by position and every member is a double, so the compiler would not
    // notice two swapped columns. Add or move a member only together with all three rows.
    struct Totals {
        double install, capital, energy, lamp, maint, total, payOff, power, use, density;
    };
    // Typed in separately, not added up from the systems, so a change to a system above has to be
    // carried over by hand. Within a row the costs do add up: 962.4 + 2160 + 46.66 + 133.34 =
    // 3302.4. The density is the power over 50 m², as in 420 / 50 = 8.4. Only the third row has a
    // pay-off time.
    const Totals totals[] = {
        {14000, 962.4, 2160, 46.66, 133.34, 3302.4, 0, 600, 2160, 12},
        {7500, 601.5, 1080, 23.33, 66.67, 1771.5, 0, 300, 1080, 6},
        {15000, 1203.3, 1500, 46.66, 133.34, 2883.3, 2.25, 420, 1500, 8.4},
    };
    for (int k = 1; k <= 3; ++k) {
        const Totals& t = totals[k - 1];
        auto a = rec.alt(k);
        a.setInstallCost(t.install);
        a.setCapitalCost(t.capital);
        a.setEnergyCost(t.energy);
        a.setLampCost(t.lamp);
        a.setMaintCost(t.maint);
        a.setTotalCost(t.total);
        a.setPayOff(t.payOff);
        a.setInstPower(t.power);
        a.setEnergyUse(t.use);
        a.setPowerDensity(t.density);
        a.setArea(50);
    }
    return rec;
}

} // namespace lumora::testfix
