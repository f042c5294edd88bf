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

} // namespace lumora::testutil
