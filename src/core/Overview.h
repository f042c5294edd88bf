// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The client's overview of a calculated project: every figure of the section "Sammanfattning",
// of `lumora-report overview` and of the workbook's summary sheet, from one pure function.
// It adds no calculation rule of its own: the figures are the annuity calculation's results in
// the record and the life-cycle calculation's (calculateLifeCycle), unrounded, with the
// differences between alternative k and alternative 1 formed as the pay-off compares them.
//
// Use: calculate the record (calculateCosts), then
//     const Overview o = calculateOverview(rec, options);
// and walk o.units (plus o.total for a normal project), o.comparisons, o.lowestLcc and
// o.assumptions; o.lifeCycle holds the curves (cumulative, steps) for a chart. Texts come from
// the functions below (verdicts, the lowest-LCC sentence, the terms) and clientFigure()
// (core/NumberFormat.h) for the numbers.

#include "core/LifeCycleCost.h"
#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"

#include <QString>
#include <optional>
#include <vector>

namespace lumora {

// The terms of Lumora's own outputs, said once (the help's table lists them).
inline const QString kTermInvestment = QStringLiteral("Investering (kr)");
inline const QString kTermYearlyCost = QStringLiteral("Årskostnad (annuitet) (kr/år)");
inline const QString kTermRunningCost = QStringLiteral("Driftkostnad (kr/år)");
inline const QString kTermEnergyUse = QStringLiteral("Energianvändning (kWh/år)");
inline const QString kTermLcc = QStringLiteral("Livscykelkostnad, LCC (kr)");
inline const QString kTermCo2PerYear = QStringLiteral("CO₂ (ton/år)");
inline const QString kTermExtraInvestment = QStringLiteral("Merinvestering (kr)");
inline const QString kTermRunningSaving = QStringLiteral("Minskad driftkostnad (kr/år)");
inline const QString kTermEnergySaving = QStringLiteral("Energibesparing (kWh/år)");
inline const QString kTermEnergySavingPercent = QStringLiteral("Energibesparing (%)");
inline const QString kTermPayOff = QStringLiteral("Återbetalningstid (år)");
inline const QString kTermDiscountedPayback = QStringLiteral("Diskonterad återbetalningstid (år)");
inline const QString kTermIrr = QStringLiteral("Internränta (%)");
inline const QString kTermDeltaLcc = QStringLiteral("Skillnad i livscykelkostnad (kr)");
// The chart of each unit's discounted cost summed up year by year.
inline const QString kTermDiscountedCumulativeCost =
    QStringLiteral("Diskonterad ackumulerad kostnad");
// "Livscykelkostnad, LCC över 20 år (kr)".
QString lccTerm(int years);
// "Jämn årskostnad över 20 år (kr/år)": the LCC spread evenly over the period.
QString evenYearlyCostTerm(int years);
// "Minskade CO₂-utsläpp under 20 år (ton)".
QString co2SavingTerm(int years);

// One system of a normal project, one alternative of a comparative one, or a normal project's
// total.
struct OverviewUnit {
    QString name;       // as the life-cycle window heads it: "Alternativ 2: LED"; "Totalt"
    double investment;  // InstallCost (kr)
    double yearlyCost;  // TotalCost, the annuity calculation's yearly total (kr/år)
    double runningCost; // EnergyCost + LampCost + MaintCost (kr/år)
    double energyUse;   // EnergyUse (kWh/år)
    double lcc;         // life-cycle cost over the period (kr)
    double eac;         // the LCC spread evenly over the period (kr/år)
    std::optional<double> co2PerYear; // tonnes a year; none without an emission factor
    std::optional<double> co2Total;   // tonnes over the period; none without one
};

// The pay-off of alternative k, told apart in the order the calculation tests its cases.
enum class PayOffVerdict {
    Never,     // not cheaper per year: TotalCost(k) >= TotalCost(1)
    Immediate, // cheaper per year and no dearer to install
    Years,     // the pay-off time, above 0
    None,      // cheaper per year, dearer to install, but no lower running cost
};

// Alternative k against alternative 1 (the reference). Savings are alternative 1's figure less
// alternative k's; extra investment and ΔLCC are k's less 1's.
struct OverviewComparison {
    int alternative = 2;
    double extraInvestment = 0;                // I(k) - I(1), kr
    double runningSaving = 0;                  // R(1) - R(k), kr/år
    double energySaving = 0;                   // E(1) - E(k), kWh/år
    std::optional<double> energySavingPercent; // 100 (E(1) - E(k)) / E(1); none when E(1) is 0
    PayOffVerdict payOffVerdict = PayOffVerdict::Never;
    std::optional<double> payOff; // years, only with PayOffVerdict::Years
    DiscountedPaybackVerdict discountedPaybackVerdict = DiscountedPaybackVerdict::Never;
    std::optional<double> discountedPayback; // years, only with DiscountedPaybackVerdict::Years
    std::optional<double> dearerAfter;       // years, only with DiscountedPaybackVerdict::Overtaken
    std::optional<double> irr;       // of the extra investment, a fraction; none: no one return
    double deltaLcc = 0;             // LCC(k) - LCC(1), kr
    std::optional<double> co2Saving; // tonnes over the period; none without a factor
};

// A figure that is the same for every system, or the range it spans.
struct OverviewRange {
    double low = 0, high = 0;
    bool single() const { return low == high; }
};

// What the figures assume: the period, the increase, the factor, and the inputs of every system
// of a unit shown.
struct OverviewAssumptions {
    int years = 20;                  // analysis period T
    double escalation = 0;           // yearly energy price increase, percent
    std::optional<double> co2Factor; // kg CO2 per kWh
    OverviewRange rate;              // percent
    OverviewRange writeOff;          // years
    OverviewRange energyPrice;       // kr/kWh
    OverviewRange burningTime;       // hours a year
};

// A running term that the alternatives of a comparison are not calculated with alike: each
// value, in the order the systems first have it, with the alternatives that have a system at it.
enum class OverviewTerm { EnergyPrice, BurningTime };
struct OverviewTermValue {
    double value = 0;
    std::vector<int> alternatives; // ascending
};
struct OverviewDifferingTerm {
    OverviewTerm term = OverviewTerm::EnergyPrice;
    std::vector<OverviewTermValue> values;
};

struct Overview {
    bool comparative = false;
    std::vector<OverviewUnit> units;             // systems 1..SystNo or alternatives 1..AltNo
    std::optional<OverviewUnit> total;           // a normal project's sum; none in a comparison
    std::vector<OverviewComparison> comparisons; // alternatives 2..AltNo; empty when normal
    std::optional<int> lowestLcc; // the alternative with the lowest LCC, the lowest on a tie
    OverviewAssumptions assumptions;
    // The energy price, then the burning time, when the alternatives do not all have the same
    // values (a value some alternative has no system at); empty for a normal project.
    std::vector<OverviewDifferingTerm> differingTerms;
    LifeCycleResult lifeCycle; // the curves behind the figures, unit by unit
};

// Every figure of the overview of a record whose annuity results are current. SystNo or AltNo
// outside 1..6 throws RangeError (as calculateLifeCycle); the record is only read.
Overview calculateOverview(const ProjectRecord& rec, const LifeCycleOptions& options);

// "never", "immediate", "years", "none" (the JSON names) and the words a client reads:
// "Betalar sig inte", "Lönsam direkt", the years ("6,5 år"), "Ingen återbetalningstid".
const char* payOffVerdictName(PayOffVerdict verdict);
QString payOffText(const OverviewComparison& c);
// "immediate", "overtaken", "years", "never"; "Lönsam direkt", "Dyrare efter 8,8 år", the
// years ("9,6 år"), "Inte inom 20 år".
const char* discountedPaybackVerdictName(DiscountedPaybackVerdict verdict);
QString discountedPaybackText(const OverviewComparison& c, int years);
QString discountedPaybackText(const LifeCycleComparison& c, int years);
// "Dyrare efter " and " år": the words around the years of an overtaken alternative.
inline const QString kDearerAfterStart = QStringLiteral("Dyrare efter ");

// "energyPrice", "burningTime" (the JSON names); the figure's words: "elpris", "drifttid".
const char* overviewTermName(OverviewTerm term);
QString overviewTermWords(OverviewTerm term);
ClientUnit overviewTermUnit(OverviewTerm term);
// "alternativ 3", "alternativ 1 och 2", "alternativ 1, 2 och 4".
QString alternativesWords(const std::vector<int>& alternatives);
// "Alternativen räknas med olika elpris: 1,50 kr/kWh (alternativ 1 och 2), 2,00 kr/kWh
// (alternativ 3)."
QString differingTermSentence(const OverviewDifferingTerm& term);

// The sentence on the lowest life-cycle cost of a comparison: "Lägst livscykelkostnad över
// 20 år har Alternativ 2: LED, 123 456 kr lägre än alternativ 1." (or "..., referensen." when
// it is alternative 1). Empty for a normal project.
QString lowestLccSentence(const Overview& overview);

// The assumptions as "label: value" pairs, in the order they are shown: "Tid som kalkylen
// omfattar" "20 år", "Årlig energiprisökning" "2,0 %", "Kalkylränta" "5,0–8,0 %", ...
struct OverviewLine {
    QString label, value;
};
std::vector<OverviewLine> assumptionLines(const OverviewAssumptions& a);

} // namespace lumora
