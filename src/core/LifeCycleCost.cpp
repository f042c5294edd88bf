// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LifeCycleCost.h"

#include "core/Errors.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

// The search range of the rate of return, as ln(1 + rate): (-99 %, 1000 %].
const double kLowestGrowth = std::log(0.01);
const double kHighestGrowth = std::log(11.0);
// Grid steps over that range: fine enough to separate the roots that real cash flows have.
constexpr int kRateGridSteps = 2000;

// Gives -1, 0 or 1, and 0 for NaN because both comparisons fail. A product of two signs is
// therefore below 0 only for a strict change from one side of zero to the other.
int sign(double v) {
    return (v > 0) - (v < 0);
}

// The steps are even in ln(1 + rate), so each multiplies 1 + rate by about 1.0035: they are narrow
// near -99 % and widen as the rate grows.
double gridRate(int j) {
    return std::expm1(kLowestGrowth + (kHighestGrowth - kLowestGrowth) * j / kRateGridSteps);
}

} // namespace

SystemCosts systemCosts(const ProjectRecord& rec, int i) {
    const auto s = rec.syst(i);
    SystemCosts c;
    c.install = s.InstallCost();
    c.rate = s.Rate() / 100;
    c.writeOff = s.WriteOff();
    c.energy = s.EnergyCost();
    c.lamp = s.LampCost();
    c.maint = s.MaintCost();
    c.energyUse = s.EnergyUse();
    return c;
}

LifeCycleFigures& LifeCycleFigures::operator+=(const LifeCycleFigures& o) {
    lcc += o.lcc;
    eac += o.eac;
    energyUse += o.energyUse;
    const auto addInto = [](std::vector<double>& to, const std::vector<double>& from) {
        if (to.size() < from.size())
            to.resize(from.size(), 0.0);
        // `to` is at least as long as `from` here. Where it is longer, its later years keep their
        // values.
        for (std::size_t t = 0; t < from.size(); ++t)
            to[t] += from[t];
    };
    addInto(amounts, o.amounts);
    addInto(cumulative, o.cumulative);
    addInto(steps, o.steps);
    return *this;
}

LifeCycleFigures systemLifeCycle(const SystemCosts& s, int years, double escalation) {
    // Both are held at 1 or more: T and N are divisors below, and a period of 0 would keep the
    // investment loop from advancing.
    const int T = std::max(years, 1);
    const int N = std::max(s.writeOff, 1);
    LifeCycleFigures f;
    f.energyUse = s.energyUse;
    f.amounts.assign(T + 1, 0.0);
    f.steps.assign(T + 1, 0.0);

    // A new installation at year 0 and after every write-off period that ends before T.
    int lastInvestment = 0;
    // With T = 20 and N = 8 this invests at years 0, 8 and 16. With T = 16 it invests at 0 and 8
    // only, since nothing is bought at T itself.
    for (int t = 0; t < T; t += N) {
        f.amounts[t] += s.install;
        f.steps[t] = s.install;
        lastInvestment = t;
    }
    // Running costs fall at the end of each year, so year 0 has none and year 1 is at today's
    // energy price. With an escalation of 0.02, year 3 costs energy * 1.0404.
    for (int t = 1; t <= T; ++t)
        f.amounts[t] += s.energy * std::pow(1 + escalation, t - 1) + s.lamp + s.maint;
    // What the last installation is still worth at T, written off linearly.
    const double residual = s.install * double(lastInvestment + N - T) / N;
    // lastInvestment + N is never below T, so the share left runs from 0 up to less than 1. For T
    // = 20 and N = 8 it is (16 + 8 - 20) / 8, half the installation cost.
    f.amounts[T] -= residual;
    f.steps[T] -= residual;

    f.cumulative.assign(T + 1, 0.0);
    double sum = 0;
    for (int t = 0; t <= T; ++t) {
        const double discount = std::pow(1 + s.rate, -t);
        sum += f.amounts[t] * discount;
        f.cumulative[t] = sum;
        // Until here steps held undiscounted money. It takes the same factor as the amounts so
        // that it can be subtracted from cumulative.
        f.steps[t] *= discount;
    }
    f.lcc = sum;
    // The annuity formula would be 0 / 0 at a rate of 0, hence the separate case. An lcc of 1000
    // at 0.05 over 20 years gives about 80.24 a year.
    f.eac = s.rate == 0 ? f.lcc / T : f.lcc * s.rate / (1 - std::pow(1 + s.rate, -T));
    return f;
}

LifeCycleResult calculateLifeCycle(const ProjectRecord& rec, const LifeCycleOptions& options) {
    const auto h = rec.header();
    const int systNo = h.SystNo();
    const int altNo = h.AltNo();
    // Checked before anything is sized or indexed; the comparison below relies on units[0] being
    // there.
    if (systNo < 1 || systNo > kMaxSystems || altNo < 1 || altNo > kMaxAlternatives)
        throw RangeError();

    LifeCycleResult result;
    result.options = options;
    // The clamped period is stored back, so the result carries the years it was calculated with,
    // not those asked for.
    result.options.years = std::clamp(options.years, kMinLifeCycleYears, kMaxLifeCycleYears);
    const int years = result.options.years;
    const double escalation = options.escalation / 100;
    result.comparative = altNo >= 2;

    if (!result.comparative) {
        for (int i = 1; i <= systNo; ++i) {
            LifeCycleUnit unit;
            unit.number = i;
            unit.firstSystem = i;
            unit.figures = systemLifeCycle(systemCosts(rec, i), years, escalation);
            result.units.push_back(std::move(unit));
        }
    } else {
        result.units.resize(altNo);
        std::vector<bool> hasSystem(altNo, false);
        for (int k = 1; k <= altNo; ++k) {
            result.units[k - 1].number = k;
            // Every alternative gets the same length, so the comparisons below cover all years
            // even when one has no systems.
            result.units[k - 1].figures.amounts.assign(years + 1, 0.0);
            result.units[k - 1].figures.cumulative.assign(years + 1, 0.0);
            // An alternative no system names still has its (empty) steps for every year.
            result.units[k - 1].figures.steps.assign(years + 1, 0.0);
        }
        // The same grouping as the alternative totals: the counter moves on by one whenever a
        // system names a higher alternative.
        int c = 1;
        // The counter rises by at most one per system and never falls. Systems naming alternatives
        // 1, 3 and 3 land in units 1, 2 and 3.
        for (int i = 1; i <= systNo; ++i) {
            if (rec.syst(i).Alternative() > c)
                ++c;
            if (c > kMaxAlternatives)
                throw RangeError();
            if (c > altNo)
                continue; // summed into totals that are never shown
            LifeCycleUnit& unit = result.units[c - 1];
            // Only the first system to reach a unit names it; a unit that gets no system keeps
            // firstSystem at 1.
            if (!hasSystem[c - 1]) {
                hasSystem[c - 1] = true;
                unit.firstSystem = i;
            }
            unit.figures += systemLifeCycle(systemCosts(rec, i), years, escalation);
        }
    }

    // Runs after the grouping because it needs the summed energyUse. 10000 kWh at 0.05 kg per kWh
    // is 0.5 tonnes a year, or 10 tonnes over 20 years.
    if (options.co2Factor) {
        for (LifeCycleUnit& unit : result.units) {
            unit.co2PerYear = unit.figures.energyUse * *options.co2Factor / 1000;
            unit.co2Total = *unit.co2PerYear * years;
        }
    }

    if (result.comparative) {
        const LifeCycleFigures& base = result.units[0].figures;
        for (int k = 2; k <= altNo; ++k) {
            const LifeCycleFigures& other = result.units[k - 1].figures;
            LifeCycleComparison cmp;
            cmp.alternative = k;
            cmp.deltaLcc = other.lcc - base.lcc;
            cmp.discountedPaybackVerdict =
                discountedPaybackVerdict(base.cumulative, other.cumulative);
            cmp.discountedPayback = discountedPayback(base.cumulative, other.cumulative);
            cmp.dearerAfter = dearerAfter(base.cumulative, other.cumulative);
            // What choosing alternative k saves each year; the extra investment is negative.
            std::vector<double> saved(base.amounts.size());
            // Undiscounted amounts are used because the discount rate is the unknown that the rate
            // of return solves for.
            for (std::size_t t = 0; t < saved.size(); ++t)
                saved[t] = base.amounts[t] - other.amounts[t];
            if (options.rateOfReturn)
                cmp.irr = rateOfReturnOnExtraInvestment(saved);
            result.comparisons.push_back(cmp);
        }
    }
    return result;
}

QString lifeCycleUnitName(const ProjectRecord& rec, const LifeCycleResult& result,
                          const LifeCycleUnit& unit) {
    const auto s = rec.syst(unit.firstSystem);
    // Trimming makes a name of blanks count as missing, so the heading then has no colon.
    const QString name = (result.comparative ? s.AltName() : s.Descr()).trimmed();
    const QString base =
        (result.comparative ? QStringLiteral("Alternativ %1") : QStringLiteral("System %1"))
            .arg(unit.number);
    return name.isEmpty() ? base : base + QStringLiteral(": ") + name;
}

int longestWriteOff(const ProjectRecord& rec) {
    // The system count is clamped rather than rejected, so a count of 0 or less skips the loop and
    // gives the minimum of 1 year.
    const int systNo = std::clamp(rec.header().SystNo(), 0, kMaxSystems);
    int longest = kMinLifeCycleYears;
    for (int i = 1; i <= systNo; ++i)
        longest = std::max(longest, int(rec.syst(i).WriteOff()));
    return std::min(longest, kMaxLifeCycleYears);
}

double drawnCumulativeAt(const LifeCycleFigures& f, double t) {
    const auto& c = f.cumulative;
    if (c.empty())
        return 0;
    // Written as a negation so that NaN also ends here and never reaches the conversion to an
    // index.
    if (!(t > 0))
        return c.front();
    const auto year = std::size_t(std::floor(t));
    if (year + 1 >= c.size() || f.steps.size() < c.size())
        return c.back();
    // The level just before the step at the end of the year. With c[7] = 100, c[8] = 160 and
    // steps[8] = 50 the curve climbs to 110: it is 105 at 7.5 and jumps to 160 at 8.
    const double end = c[year + 1] - f.steps[year + 1];
    return c[year] + (end - c[year]) * (t - double(year));
}

std::optional<double> discountedPayback(const std::vector<double>& base,
                                        const std::vector<double>& other) {
    const std::size_t n = std::min(base.size(), other.size());
    if (n == 0 || other[0] <= base[0])
        return std::nullopt;
    double before = other[0] - base[0];
    for (std::size_t t = 1; t < n; ++t) {
        const double now = other[t] - base[t];
        // `before` is above 0 here, so the divisor is too. An extra cost of 30 at year 4 and -10
        // at year 5 gives 4 + 30 / 40 = 4.75.
        if (now <= 0)
            return double(t - 1) + before / (before - now);
        before = now;
    }
    return std::nullopt;
}

std::optional<double> dearerAfter(const std::vector<double>& base,
                                  const std::vector<double>& other) {
    const std::size_t n = std::min(base.size(), other.size());
    if (n == 0 || other[0] > base[0])
        return std::nullopt;
    double before = other[0] - base[0];
    for (std::size_t t = 1; t < n; ++t) {
        const double now = other[t] - base[t];
        // The mirror of discountedPayback: `before` is 0 or less and `now` above 0, so the
        // quotient lies from 0 to below 1. Going from -10 to 30 crosses a quarter into the year.
        if (now > 0)
            return double(t - 1) + before / (before - now);
        before = now;
    }
    return std::nullopt;
}

DiscountedPaybackVerdict discountedPaybackVerdict(const std::vector<double>& base,
                                                  const std::vector<double>& other) {
    const std::size_t n = std::min(base.size(), other.size());
    if (n == 0)
        return DiscountedPaybackVerdict::Never;
    // Equal costs at year 0 belong to this branch, matching the start conditions of the two
    // functions. Only the first crossing counts, so a later return to the other side does not
    // alter the verdict.
    if (other[0] <= base[0])
        return dearerAfter(base, other) ? DiscountedPaybackVerdict::Overtaken
                                        : DiscountedPaybackVerdict::Immediate;
    return discountedPayback(base, other) ? DiscountedPaybackVerdict::Years
                                          : DiscountedPaybackVerdict::Never;
}

double presentValue(const std::vector<double>& amounts, double rate) {
    // Horner's scheme in the discount factor: one division instead of a power per year.
    const double v = 1 / (1 + rate);
    double pv = 0;
    // Goes from the last year back to year 0, so each amount is multiplied by v once per year.
    // {-100, 60, 60} at 0.1 gives about 4.13.
    for (auto it = amounts.rbegin(); it != amounts.rend(); ++it)
        pv = pv * v + *it;
    return pv;
}

std::optional<double> internalRateOfReturn(const std::vector<double>& amounts) {
    // An empty list ends here too, since all_of is true for it.
    if (std::all_of(amounts.begin(), amounts.end(), [](double a) { return a == 0; }))
        return std::nullopt; // zero at every rate: no rate of return
    const auto rateAt = gridRate;
    const double lowest = rateAt(0); // -99 %, outside the range: only a bracket end
    double lo = lowest;
    double pvLo = presentValue(amounts, lo);
    for (int j = 1; j <= kRateGridSteps; ++j) {
        // The last rate is written out because expm1 of a rounded logarithm need not give exactly
        // 10.
        const double hi = j == kRateGridSteps ? 10.0 : rateAt(j);
        const double pvHi = presentValue(amounts, hi);
        if (pvHi == 0)
            return hi;
        // A present value of 0 at the lowest rate has sign 0, so it opens no bracket and is not
        // reported as a root.
        if (sign(pvLo) * sign(pvHi) < 0) {
            // Bisection until the bracket is two neighbouring doubles.
            double a = lo, b = hi;
            double pa = pvLo;
            for (;;) {
                const double mid = a + (b - a) / 2;
                if (mid <= a || mid >= b)
                    break;
                const double pm = presentValue(amounts, mid);
                if (pm == 0)
                    return mid;
                // Keeps the sign change between a and b: the midpoint replaces the end whose sign
                // it shares.
                if (sign(pm) == sign(pa)) {
                    a = mid;
                    pa = pm;
                } else {
                    b = mid;
                }
            }
            const bool aCloser =
                std::abs(presentValue(amounts, a)) < std::abs(presentValue(amounts, b));
            // Of the two neighbouring doubles, the one with the smaller present value wins, but
            // never the excluded -99 % end.
            return aCloser && a > lowest ? a : b;
        }
        lo = hi;
        pvLo = pvHi;
    }
    return std::nullopt;
}

int presentValueSignChanges(const std::vector<double>& amounts) {
    // A present value of exactly 0 at a grid rate is passed over: the sign it changes to next
    // is compared with the last sign it had.
    int changes = 0, last = 0;
    // Visits the same rates as internalRateOfReturn, with the lowest included, so a count of 1
    // refers to the crossing that search finds. Signs +, 0, - count as one change and +, 0, + as
    // none.
    for (int j = 0; j <= kRateGridSteps; ++j) {
        const int s = sign(presentValue(amounts, j == kRateGridSteps ? 10.0 : gridRate(j)));
        if (s == 0)
            continue;
        if (last != 0 && s != last)
            ++changes;
        last = s;
    }
    return changes;
}

// {-100, 60, 60} passes: its present value is positive at low rates and negative at high ones,
// with a single root near 13.1 %.
std::optional<double> rateOfReturnOnExtraInvestment(const std::vector<double>& saved) {
    // A saving at year 0 followed by costs later is borrowing, whatever its rate.
    if (saved.empty() || !(saved.front() < 0) || presentValueSignChanges(saved) != 1)
        return std::nullopt;
    return internalRateOfReturn(saved);
}

} // namespace lumora
