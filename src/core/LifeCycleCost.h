// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Life-cycle cost of a calculated project: every cost of an analysis period discounted to
// today, with an energy price that rises every year, a new installation after every write-off
// period and the installation's remaining value credited at the end. Pure functions over a
// record whose annuity results are current; the record is only read.
//
// A "unit" is a system in a normal calculation and an alternative (the sum of its systems)
// in a comparative one.

#include "core/ProjectRecord.h"

#include <optional>
#include <vector>

namespace lumora {

inline constexpr int kMinLifeCycleYears = 1;
inline constexpr int kMaxLifeCycleYears = 100;

struct LifeCycleOptions {
    int years = 20;                  // analysis period T
    double escalation = 0;           // yearly energy price increase, percent
    std::optional<double> co2Factor; // grid emission factor, kg CO2 per kWh; none: not given
    bool rateOfReturn = true;        // the IRR of each alternative (by far the costliest part)
};

// What one system brings into the life-cycle calculation (from its annuity results).
struct SystemCosts {
    double install = 0;   // InstallCost, common equipment included
    double rate = 0;      // Rate / 100
    int writeOff = 1;     // WriteOff, years
    double energy = 0;    // EnergyCost per year at today's price
    double lamp = 0;      // LampCost per year
    double maint = 0;     // MaintCost per year
    double energyUse = 0; // EnergyUse, kWh per year
};
SystemCosts systemCosts(const ProjectRecord& rec, int i);

// The figures of a system or a unit over years 0..T.
struct LifeCycleFigures {
    double lcc = 0;                 // sum of all discounted amounts
    double eac = 0;                 // equivalent yearly cost
    double energyUse = 0;           // kWh per year
    std::vector<double> amounts;    // undiscounted amounts of years 0..T, residual value < 0
    std::vector<double> cumulative; // discounted cost up to year t, residual only at T
    // The discounted part of cumulative[t] - cumulative[t - 1] that falls at the instant t
    // (new installations less, at T, the remaining value), where the running costs of year t
    // build up over the year: a chart draws it as a step.
    std::vector<double> steps;
    LifeCycleFigures& operator+=(const LifeCycleFigures& o);
};

// One system over `years` years with the energy price rising by `escalation` (a fraction) a
// year. A write-off period below 1 year is taken as 1 (a damaged record); a rate of 0 spreads
// the cost evenly (EAC = LCC / T).
LifeCycleFigures systemLifeCycle(const SystemCosts& s, int years, double escalation);

struct LifeCycleUnit {
    int number = 1;      // system number (normal) or alternative number (comparative)
    int firstSystem = 1; // the unit's first system: its texts name the unit
    LifeCycleFigures figures;
    std::optional<double> co2PerYear; // tonnes; none without an emission factor
    std::optional<double> co2Total;   // tonnes over the period
};

// The discounted pay-back of alternative k, judged over every year 0..T of the accumulated
// discounted costs.
enum class DiscountedPaybackVerdict {
    Immediate, // no dearer than alternative 1 in any year 0..T
    Overtaken, // no dearer at year 0, dearer from some year within the period
    Years,     // dearer at year 0, no dearer from some year within the period
    Never,     // dearer at year 0 and still dearer at T
};

// Alternative k (2..AltNo) against alternative 1.
struct LifeCycleComparison {
    int alternative = 2;
    double deltaLcc = 0; // LCC(k) - LCC(1)
    DiscountedPaybackVerdict discountedPaybackVerdict = DiscountedPaybackVerdict::Never;
    std::optional<double> discountedPayback; // years, only with DiscountedPaybackVerdict::Years
    std::optional<double> dearerAfter;       // years, only with DiscountedPaybackVerdict::Overtaken
    // The internal rate of return of the extra investment, a fraction: only when alternative k
    // needs more than alternative 1 at year 0 and the present value of the yearly savings
    // changes sign exactly once over the rates searched; otherwise there is no one return.
    std::optional<double> irr;
};

struct LifeCycleResult {
    LifeCycleOptions options;
    bool comparative = false;
    std::vector<LifeCycleUnit> units;
    std::vector<LifeCycleComparison> comparisons;
};

// The whole calculation over systems 1..SystNo (alternatives grouped as the annuity
// calculation groups them). SystNo or AltNo outside 1..6 throws RangeError; years are clamped
// to 1..100.
LifeCycleResult calculateLifeCycle(const ProjectRecord& rec, const LifeCycleOptions& options);

// The unit's heading: "System 1" or "Alternativ 2", with the description of the system or
// the name of the alternative after a colon when there is one.
QString lifeCycleUnitName(const ProjectRecord& rec, const LifeCycleResult& result,
                          const LifeCycleUnit& unit);
// The heading of the sum of the systems of a normal project.
inline const QString kLifeCycleTotal = QStringLiteral("Totalt");

// The longest WriteOff of systems 1..SystNo, within 1..100: the first analysis period offered.
int longestWriteOff(const ProjectRecord& rec);

// The height of a unit's curve of discounted cumulative cost at time t (years, 0..T) as a chart
// draws it: the running costs of a year build up over the year, a new installation (or the
// remaining value at T) is a step at its instant, taken here as after the step.
double drawnCumulativeAt(const LifeCycleFigures& f, double t);

// The first time at which `other` has cost no more than `base` since year 0, interpolated
// linearly within the year; none when `other` does not cost more at year 0 or the crossing is
// not reached within the arrays.
std::optional<double> discountedPayback(const std::vector<double>& base,
                                        const std::vector<double>& other);

// The first time after year 0 at which `other` has come to cost more than `base`, interpolated
// linearly within the year; none when `other` costs more at year 0 or never comes to cost more
// within the arrays.
std::optional<double> dearerAfter(const std::vector<double>& base,
                                  const std::vector<double>& other);

// The verdict over the accumulated costs of years 0..T, and the time that goes with it.
DiscountedPaybackVerdict discountedPaybackVerdict(const std::vector<double>& base,
                                                  const std::vector<double>& other);

// Sum of amounts[t] (1 + rate)^-t.
double presentValue(const std::vector<double>& amounts, double rate);

// The rate in (-0.99, 10] at which the present value of `amounts` is 0: the lowest rate
// where the present value changes sign on a fine grid, refined by bisection to the precision
// of a double. None when the present value keeps its sign over the whole range.
std::optional<double> internalRateOfReturn(const std::vector<double>& amounts);

// How often the present value of `amounts` changes sign over the same grid of rates: more than
// once, the amounts have several rates of return and none of them is the return.
int presentValueSignChanges(const std::vector<double>& amounts);

// The internal rate of return of choosing alternative k, from what it saves each year
// (`saved[t]`, alternative 1's amount less k's): none unless k needs more at year 0 (saved[0]
// below 0) and the present value of the savings changes sign exactly once.
std::optional<double> rateOfReturnOnExtraInvestment(const std::vector<double>& saved);

} // namespace lumora
