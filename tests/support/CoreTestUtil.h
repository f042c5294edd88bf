// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Example projects and helpers shared by the tests of the core and the report.

#include "core/ProjectRecord.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// Readable QString output in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace lumora::testutil {

// The one-system normal calculation used throughout (the worked example).
inline void setExampleSystem(SystemRecordRef s) {
    s.setLumNo(10);
    s.setLumPrice(1000);
    s.setLumMont(200);
    s.setCommon(5000);
    s.setRate(8);
    s.setWriteOff(20);
    s.setLampNo(2);
    s.setLampPower(36);
    s.setBallast(9);
    s.setSaveFactor(0);
    s.setBurningTime(2000);
    s.setEnergyPrice(0.6);
    s.setLampPrice(40);
    s.setLampChange(25);
    s.setLampLife(10000);
    s.setLumCleaning(75);
    s.setMaintTermin(24);
    s.setAlternative(1);
}

inline ProjectRecord exampleProject() {
    ProjectRecord rec;
    auto h = rec.header();
    h.setCalcMethod(1);
    h.setSystNo(1);
    h.setAltNo(1);
    setExampleSystem(rec.syst(1));
    return rec;
}

// Turns a one-system example into the worked comparative example: alternative 1 is the example
// system, alternative 2 (system 2) a dearer system that is cheaper to run. With 3, the same
// system again as alternative 3 (system 3), after the worked example.
inline void addComparativeAlternative(ProjectRecord& rec, int alternative = 2) {
    rec.header().setSystNo(alternative);
    rec.header().setAltNo(alternative);
    auto s = rec.syst(alternative);
    setExampleSystem(s);
    s.setAlternative(alternative);
    s.setLumPrice(1500);
    s.setCommon(6000);
    s.setLampNo(1);
    s.setLampPower(28);
    s.setBallast(3);
    s.setSaveFactor(0.3);
    s.setLampPrice(60);
    s.setLampLife(20000);
}

// The worked comparative example.
inline ProjectRecord comparativeExample() {
    ProjectRecord rec = exampleProject();
    addComparativeAlternative(rec);
    return rec;
}

// New LED luminaires for 400 000 kr (alternative 1) against keeping the fluorescent ones, which
// cost nothing to install and 60 000 kr a year more to run (alternative 2): at 6 % over 15
// years alternative 2 is cheaper for the first 8.8 years and its LCC 182 735 kr higher.
inline ProjectRecord ledRenewalExample() {
    ProjectRecord rec;
    auto h = rec.header();
    h.setProject(QStringLiteral("Verkstadshall"));
    h.setDescr(QStringLiteral("Byte av belysning i hall 3"));
    h.setDate(QStringLiteral("2026-11-02"));
    h.setName(QStringLiteral("Eva Lind"));
    h.setCalcMethod(1);
    h.setSystNo(2);
    h.setAltNo(2);
    const auto common = [](SystemRecordRef s, int alternative) {
        s.setAlternative(alternative);
        s.setLumNo(100);
        s.setCommon(0);
        s.setRate(6);
        s.setWriteOff(15);
        s.setSaveFactor(0);
        s.setBurningTime(4000);
        s.setEnergyPrice(1.5);
        s.setLumCleaning(0);
        s.setMaintTermin(24);
    };
    auto led = rec.syst(1);
    common(led, 1);
    led.setAltName(QStringLiteral("Nya LED-armaturer"));
    led.setLumPrice(3400);
    led.setLumMont(600);
    led.setLampNo(1);
    led.setLampPower(38);
    led.setBallast(0);
    led.setLampPrice(500);
    led.setLampChange(100);
    led.setLampLife(50000);
    // 15 200 kWh at 1.50 kr and 4000 h x 600 kr / 50 000 h x 100: 27 600 kr a year.
    auto kept = rec.syst(2);
    common(kept, 2);
    kept.setAltName(QStringLiteral("Befintliga lysrör"));
    kept.setLumPrice(0);
    kept.setLumMont(0);
    kept.setLampNo(2);
    kept.setLampPower(58);
    kept.setBallast(13);
    kept.setLampPrice(30);
    kept.setLampChange(30);
    kept.setLampLife(20000);
    // 56 800 kWh at 1.50 kr and 4000 h x 60 kr / 20 000 h x 200: 87 600 kr a year.
    return rec;
}

} // namespace lumora::testutil
