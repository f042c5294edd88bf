// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What-if figures over the life-cycle cost: how the LCC of every unit (and the difference of
// every alternative to alternative 1) moves when one kind of input of every system is scaled
// down and up by a span, and the energy price at which an alternative pays.
//
// Every case is a copy of the record with the scaled inputs, calculated by the same cost
// calculation and then formed exactly as the life-cycle view forms its figures, over the same
// analysis period and energy price increase. The record given is never changed.

#include "core/CostCalculation.h"
#include "core/LifeCycleCost.h"
#include "core/ProjectRecord.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumora {

inline constexpr double kMinSensitivitySpan = 1;
inline constexpr double kMaxSensitivitySpan = 90;
inline constexpr double kDefaultSensitivitySpan = 20;

// The factors, in the order of every table.
enum class SensitivityFactor {
    EnergyPrice, // EnergyPrice
    Rate,        // Rate: the annuity and the discounting
    BurningTime, // BurningTime
    InstallCost, // LumPrice, LumMont, Common
    LampPrice,   // LampPrice
    LampLife,    // LampLife
    LumCleaning, // LumCleaning
};
inline constexpr int kSensitivityFactorCount = 7;

struct SensitivityFactorInfo {
    SensitivityFactor factor;
    const char* name; // the JSON name: the record field's
    QString label;    // what the user sees
};
const std::array<SensitivityFactorInfo, kSensitivityFactorCount>& sensitivityFactors();
const SensitivityFactorInfo& sensitivityFactorInfo(SensitivityFactor factor);

// A whole-number field multiplied by `multiplier`: rounded half away from zero and kept
// within 1..65535.
std::uint16_t scaledWholeNumber(std::uint16_t value, double multiplier);

// `rec` with the factor's input fields of systems 1..SystNo multiplied by `multiplier`.
// SystNo outside 1..6 scales nothing (the calculation refuses such a record anyway).
ProjectRecord scaledProject(const ProjectRecord& rec, SensitivityFactor factor, double multiplier);
// The lives kept beside the record, scaled as the record's are (the light source life factor
// scales a system's true life, not the record's cap).
LampLifeOverrides scaledLampLives(const LampLifeOverrides& lives, SensitivityFactor factor,
                                  double multiplier);

// One case: its life-cycle figures, or none with the calculation's message (or error text)
// when the copy does not calculate.
struct SensitivityCase {
    std::optional<LifeCycleResult> result;
    QString message;
};
// `rec` as it is (already scaled), calculated on a copy. No rate of return is formed.
SensitivityCase lifeCycleCase(const ProjectRecord& rec, const LifeCycleOptions& options,
                              const LampLifeOverrides& lives = {});

struct SensitivityRow {
    SensitivityFactor factor;
    SensitivityCase low;  // inputs times 1 - span/100
    SensitivityCase high; // inputs times 1 + span/100
};

// Alternative k against alternative 1: the factor m > 0 on every system's energy price at
// which the two cost the same over the period; none where there is no such factor.
struct BreakEven {
    int alternative = 2;
    std::optional<double> energyPriceFactor;
    bool paysAbove = true; // the alternative costs less above the factor (else below it)
};

struct SensitivityResult {
    double span = kDefaultSensitivitySpan;
    LifeCycleOptions options;
    SensitivityCase base;              // the record's own figures
    std::vector<SensitivityRow> rows;  // one per factor, in table order
    std::vector<BreakEven> breakEven;  // comparative projects: alternatives 2..AltNo
    std::optional<double> energyPrice; // kr/kWh when every system has the same one
};

// Every case of `rec` for a span in percent (clamped to 1..90); years and escalation from
// `options` (the emission factor is not used); `lives` replace the record's where set.
SensitivityResult calculateSensitivity(const ProjectRecord& rec, const LifeCycleOptions& options,
                                       double span, const LampLifeOverrides& lives = {});

// What one chart shows: the LCC of unit `index` (0-based) or, with `delta`, the ΔLCC of
// comparison `index` (alternative index + 2).
struct SensitivityMeasure {
    bool delta = false;
    int index = 0;
    bool operator==(const SensitivityMeasure&) const = default;
};
// The measure in a case's figures; none when the case failed or has no such unit.
std::optional<double> measureOf(const SensitivityCase& c, const SensitivityMeasure& measure);

struct TornadoBar {
    SensitivityFactor factor;
    std::optional<double> low, high;
    double swing = 0; // |high - low|; 0 when a case is missing
};
// One bar per factor, the largest swing first; equal swings keep the table order.
std::vector<TornadoBar> tornadoBars(const SensitivityResult& result,
                                    const SensitivityMeasure& measure);

} // namespace lumora
