// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project both benchmarks use: six systems shared out over 3 or 6 alternatives, with the
// texts a printed report shows.

#include "core/ProjectRecord.h"

#include <QString>
#include <cstdint>

namespace lumora::bench {

// Fills a fresh record through its header and system views and returns it by value, so each
// benchmark works on a record of its own. Prices, power, rate and lamp life rise with the system
// number, so no two systems are alike.
inline ProjectRecord sixSystemProject(int alternatives) {
    ProjectRecord rec;
    auto h = rec.header();
    h.setProject(QStringLiteral("Sporthall Öst"));
    h.setDescr(QStringLiteral("Sex förslag"));
    h.setDate(QStringLiteral("2026-12-15"));
    h.setName(QStringLiteral("Åsa"));
    h.setCalcMethod(1);
    h.setArea(250);
    h.setSystNo(6);
    h.setAltNo(alternatives);
    for (int i = 1; i <= 6; ++i) {
        auto s = rec.syst(i);
        // Integer division shares the systems out in order: with 3 alternatives, systems 1 to 6
        // land in 1, 1, 2, 2, 3, 3; with 6, each gets its own.
        const int alternative = (i - 1) * alternatives / 6 + 1;
        s.setAlternative(alternative);
        s.setAltName(QStringLiteral("Förslag %1").arg(alternative));
        s.setDescr(QStringLiteral("Hallbelysning %1").arg(i));
        s.setLumType(QStringLiteral("Högtak LED"));
        s.setLampType(QStringLiteral("LED-modul"));
        s.setLumNo(static_cast<std::uint16_t>(8 + i));
        s.setLumPrice(900 + 150 * i);
        s.setLumMont(200);
        s.setCommon(4000 + 500 * i);
        // Rate and write-off time are also what the logarithm baseline in calc_bench.cpp reads
        // back.
        s.setRate(6 + 0.5 * i);
        s.setWriteOff(static_cast<std::uint16_t>(15 + i));
        s.setLampNo(2);
        s.setLampPower(28 + 4 * i);
        s.setBallast(4);
        s.setSaveFactor(0.05 * i);
        s.setBurningTime(2500);
        s.setEnergyPrice(0.9);
        s.setLampPrice(45);
        s.setLampChange(25);
        s.setLampLife(static_cast<std::uint16_t>(10000 + 2000 * i));
        s.setLumCleaning(70);
        s.setMaintTermin(24);
    }
    return rec;
}

} // namespace lumora::bench
