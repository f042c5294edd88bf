// SPDX-License-Identifier: GPL-3.0-or-later
// The annuity cost calculation.
//
// Floating-point faults are detected before the operation that would produce them and thrown
// as the error the user sees (InvalidOperation, DivisionByZero); nothing depends on hardware traps.
// Result fields are built in place, step by step, so a calculation that stops part-way leaves
// exactly the values reached so far: a failed run is shown to the user with those values.
#include "core/CostCalculation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora {

namespace {

// a / b, raising the fault the platform raises for a division by zero: 0/0 has no value,
// any other finite number over 0 is a division by zero. Infinity or NaN over zero give their
// IEEE results without a fault, as they would on the platform.
inline double divide(double a, double b) {
    if (b == 0) {
        if (std::isnan(a))
            return a;
        if (std::isinf(a))
            return (std::signbit(a) != std::signbit(b)) ? -std::numeric_limits<double>::infinity()
                                                        : std::numeric_limits<double>::infinity();
        if (a == 0)
            throw InvalidOperation();
        throw DivisionByZero();
    }
    return a / b;
}

inline double power(double x, double y) {
    if (x <= 0)
        throw InvalidOperation(); // no logarithm
    return std::exp(y * std::log(x));
}

// Step 8 of one system. Light sources: changes per year times price plus change cost.
double calcLampCost(SystemRecordRef& s, int burningTime, int lampLife, int lumLamps,
                    double lampChange) {
    double lampCost = s.LampPrice() + lampChange;
    s.setLampCost(lampCost);
    if (lampLife == 0)
        throw CalculationInputError(QStringLiteral("Felaktig lamplivslängd angiven."));
    lampCost = burningTime * lampCost / lampLife * lumLamps;
    s.setLampCost(lampCost);
    return lampCost;
}

// Step 9 of one system. Maintenance: cleaning less the lamp changes the cleaning price already
// covers.
double calcMaintCost(SystemRecordRef& s, int lumNo, int lumLamps, int burningTime, int lampLife,
                     int maintTermin, double lampChange) {
    if (maintTermin == 0)
        throw CalculationInputError(QStringLiteral("Felaktig tid för underhållsintervall."));
    double m = lumNo * s.LumCleaning() * 12 / maintTermin;
    // Cleaning interval in years against lamp life in years: maintTermin / 12 >= lampLife /
    // burningTime. Cross-multiplied in whole numbers, which decides exactly as the two rounded
    // quotients do (distinct fractions with such denominators differ far beyond rounding), but
    // the division by a burning time of 0 still faults as it would.
    if (burningTime == 0)
        divide(lampLife, 0); // lampLife >= 1 here: division by zero
    const bool lampsWithinInterval =
        std::int64_t(maintTermin) * burningTime >= std::int64_t(12) * lampLife;
    const double changePerLamp =
        lampsWithinInterval ? lampChange * 12 / maintTermin : burningTime * lampChange / lampLife;
    m = m - lumLamps * changePerLamp;
    if (m < 0)
        m = 0;
    if (maintTermin > 999) // 1000 months or more: no cleaning
        m = 0;
    s.setMaintCost(m);
    return m;
}

// One system, steps 1 to 10. `c` is the alternative counter of the common equipment step.
// Inputs are read once; each step's result (and work value) is stored as soon as it is known,
// so a step that fails leaves the earlier ones written.
void calcSystem(ProjectRecord& rec, int i, int altNo, int& c, const LampLifeOverrides& lives) {
    SystemRecordRef s = rec.syst(i);
    const int lumNo = s.LumNo();
    const int lampNo = s.LampNo();
    const int lumLamps = lumNo * lampNo; // formed as an integer first
    const int burningTime = s.BurningTime();
    const int lampLife = lampLifeOf(rec, i, lives);
    const int maintTermin = s.MaintTermin();
    const double lampChange = s.LampChange();

    // 1. Installation cost.
    double installCost = s.LumPrice() + s.LumMont();
    s.setInstallCost(installCost);
    installCost = lumNo * installCost;
    s.setInstallCost(installCost);

    // 2. Common equipment: once for the project, or once per alternative on its first system.
    if (altNo == 1) {
        if (i == 1) {
            installCost = installCost + s.Common();
            s.setInstallCost(installCost);
        }
    } else if (s.Alternative() > c) {
        ++c;
        installCost = installCost + s.Common();
        s.setInstallCost(installCost);
    }

    // 3. Annuity factor.
    const double r = s.Rate() / 100;
    const double x = 1 + r;
    s.setAnnuityFactor(x);
    const double a = power(x, s.WriteOff());
    s.setAnnuityFactor(a);
    if (a == 0)
        throw CalculationInputError(QStringLiteral("Felaktig ränta angiven."));
    const double d = 1 - 1 / a;
    s.setAnnuityFactor(d);
    const double annuityFactor = divide(r, d);
    s.setAnnuityFactor(annuityFactor);

    // 4. Capital cost.
    const double capitalCost = annuityFactor * installCost;
    s.setCapitalCost(capitalCost);

    // 5. Installed power.
    double instPower = s.LampPower() + s.Ballast();
    s.setInstPower(instPower);
    instPower = instPower * lumNo * lampNo;
    s.setInstPower(instPower);

    // 6, 7. Energy.
    const double energyUse = (1 - s.SaveFactor()) * burningTime * instPower / 1000;
    s.setEnergyUse(energyUse);
    const double energyCost = energyUse * s.EnergyPrice();
    s.setEnergyCost(energyCost);

    // 8, 9. Light sources and maintenance.
    const double lampCost = calcLampCost(s, burningTime, lampLife, lumLamps, lampChange);
    const double m =
        calcMaintCost(s, lumNo, lumLamps, burningTime, lampLife, maintTermin, lampChange);

    // 10. Total.
    s.setTotalCost(capitalCost + energyCost + lampCost + m);
}

// Sums of each alternative's systems, all six totals rewritten.
void calcAlternativeTotals(ProjectRecord& rec) {
    const auto h = rec.header();
    const double area = h.Area();
    for (int k = 1; k <= kMaxAlternatives; ++k) {
        AlternativeTotalsRef t = rec.alt(k);
        t.setInstallCost(0);
        t.setCapitalCost(0);
        t.setEnergyCost(0);
        t.setLampCost(0);
        t.setMaintCost(0);
        t.setTotalCost(0);
        t.setPayOff(0);
        t.setInstPower(0);
        t.setEnergyUse(0);
        t.setPowerDensity(0);
        t.setArea(area);
    }
    int c = 1;
    for (int i = 1; i <= h.SystNo(); ++i) {
        const SystemRecordRef s = rec.syst(i);
        if (s.Alternative() > c)
            ++c; // by one only, whatever the step
        AlternativeTotalsRef t = rec.alt(c);
        t.setInstallCost(t.InstallCost() + s.InstallCost());
        t.setCapitalCost(t.CapitalCost() + s.CapitalCost());
        t.setEnergyCost(t.EnergyCost() + s.EnergyCost());
        t.setLampCost(t.LampCost() + s.LampCost());
        t.setMaintCost(t.MaintCost() + s.MaintCost());
        t.setTotalCost(t.TotalCost() + s.TotalCost());
        t.setInstPower(t.InstPower() + s.InstPower());
        t.setEnergyUse(t.EnergyUse() + s.EnergyUse());
        if (area > 0)
            t.setPowerDensity(t.PowerDensity() + s.InstPower() / area);
    }
}

double runningCost(const AlternativeTotalsRef& t) {
    return t.EnergyCost() + t.LampCost() + t.MaintCost();
}

// Years until alternative k's higher installation cost is paid back by its lower running cost.
void calcPayOff(ProjectRecord& rec) {
    const int altNo = rec.header().AltNo();
    for (int k = 2; k <= altNo; ++k) {
        AlternativeTotalsRef tk = rec.alt(k);
        const AlternativeTotalsRef t1 = rec.alt(1);
        if (tk.TotalCost() >= t1.TotalCost())
            tk.setPayOff(0); // not cheaper per year
        else if (tk.InstallCost() <= t1.InstallCost())
            tk.setPayOff(0); // cheaper per year and no dearer to install
        else
            tk.setPayOff(
                divide(tk.InstallCost() - t1.InstallCost(), runningCost(t1) - runningCost(tk)));
    }
}

} // namespace

double powerOf(double x, double y) {
    return power(x, y);
}

LampLifeOverrides lampLifeOverrides(const ProjectRecord& rec, const ProjectData& own) {
    LampLifeOverrides lives{};
    const int systNo = std::clamp(rec.header().SystNo(), 0, kMaxSystems);
    for (int i = 1; i <= systNo; ++i) {
        const std::optional<int> kept = own.lampLife(i);
        if (kept && rec.syst(i).LampLife() == kRecordLampLifeLimit)
            lives[std::size_t(i - 1)] = *kept;
    }
    return lives;
}

int lampLifeOf(const ProjectRecord& rec, int i, const LampLifeOverrides& lives) {
    const int record = rec.syst(i).LampLife(); // checks i
    const int kept = lives[std::size_t(i - 1)];
    return kept > 0 ? kept : record;
}

bool calculateAnnuity(ProjectRecord& rec, IMessageBox& messages, const LampLifeOverrides& lives) {
    const auto h = rec.header();
    // A damaged file can hold no systems or no alternatives; nothing can be calculated or
    // shown from such a record, so it ends like any other index out of range.
    if (h.SystNo() < 1 || h.AltNo() < 1)
        throw RangeError();
    try {
        int c = 0;
        const int altNo = h.AltNo();
        for (int i = 1; i <= h.SystNo(); ++i)
            calcSystem(rec, i, altNo, c, lives); // system 7 and above: RangeError from the record
        if (h.AltNo() != 1) {
            calcAlternativeTotals(rec);
            calcPayOff(rec);
        }
    } catch (const CalculationInputError& e) {
        messages.showMessage(e.message());
        return false;
    }
    return true;
}

bool calculateCosts(ProjectRecord& rec, IMessageBox& messages, const LampLifeOverrides& lives) {
    if (rec.header().CalcMethod() != 1)
        return false; // the present value method is not calculated
    return calculateAnnuity(rec, messages, lives);
}

} // namespace lumora
