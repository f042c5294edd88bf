// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Sensitivity.h"

#include "core/CostCalculation.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace lumora {

namespace {

// The calculation's message in a case: the last one shown.
class CaseMessages : public IMessageBox {
public:
    // Each message replaces the one before; last stays empty when the calculation showed none,
    // which lifeCycleCase checks.
    void showMessage(const QString& text) override { last = text; }
    QString last;
};

// Multiplies the input behind the factor in place, through a writable view, so the caller must
// pass a system of a copied record.
void scaleSystem(SystemRecordRef s, SensitivityFactor factor, double m) {
    switch (factor) {
    case SensitivityFactor::EnergyPrice:
        s.setEnergyPrice(s.EnergyPrice() * m);
        break;
    case SensitivityFactor::Rate:
        s.setRate(s.Rate() * m);
        break;
    case SensitivityFactor::BurningTime:
        // Burning time and lamp life are 16-bit fields, so they are rounded and clamped instead of
        // being truncated on assignment.
        s.setBurningTime(scaledWholeNumber(s.BurningTime(), m));
        break;
    case SensitivityFactor::InstallCost:
        // The investment is spread over three fields, which must share one multiplier to move as a
        // single factor.
        s.setLumPrice(s.LumPrice() * m);
        s.setLumMont(s.LumMont() * m);
        s.setCommon(s.Common() * m);
        break;
    case SensitivityFactor::LampPrice:
        s.setLampPrice(s.LampPrice() * m);
        break;
    case SensitivityFactor::LampLife:
        s.setLampLife(scaledWholeNumber(s.LampLife(), m));
        break;
    case SensitivityFactor::LumCleaning:
        s.setLumCleaning(s.LumCleaning() * m);
        break;
    }
}

} // namespace

const std::array<SensitivityFactorInfo, kSensitivityFactorCount>& sensitivityFactors() {
    // Built on the first call and shared afterwards. The rows must stand in the enum's order,
    // because sensitivityFactorInfo uses the enum value as index.
    static const std::array<SensitivityFactorInfo, kSensitivityFactorCount> factors = {{
        {SensitivityFactor::EnergyPrice, "EnergyPrice", QStringLiteral("Energipris")},
        {SensitivityFactor::Rate, "Rate", QStringLiteral("Ränta")},
        {SensitivityFactor::BurningTime, "BurningTime", QStringLiteral("Brinntid")},
        {SensitivityFactor::InstallCost, "InstallCost", QStringLiteral("Investering")},
        {SensitivityFactor::LampPrice, "LampPrice", QStringLiteral("Ljuskällepris")},
        {SensitivityFactor::LampLife, "LampLife", QStringLiteral("Livslängd")},
        {SensitivityFactor::LumCleaning, "LumCleaning", QStringLiteral("Rengöring")},
    }};
    return factors;
}

const SensitivityFactorInfo& sensitivityFactorInfo(SensitivityFactor factor) {
    return sensitivityFactors()[std::size_t(factor)];
}

// The result stays within 1..65535: 5 * 0.5 = 2.5 gives 3, 0 gives 1, and 60000 * 1.2 = 72000
// gives 65535.
std::uint16_t scaledWholeNumber(std::uint16_t value, double multiplier) {
    const double scaled = std::round(double(value) * multiplier); // half away from zero
    return std::uint16_t(std::clamp(scaled, 1.0, 65535.0));
}

ProjectRecord scaledProject(const ProjectRecord& rec, SensitivityFactor factor, double multiplier) {
    ProjectRecord copy = rec;
    const int systNo = rec.header().SystNo();
    // A system count outside 1..6 returns the copy unscaled, since syst() would throw RangeError
    // for an index beyond the record.
    if (systNo >= 1 && systNo <= kMaxSystems)
        for (int i = 1; i <= systNo; ++i)
            scaleSystem(copy.syst(i), factor, multiplier);
    return copy;
}

// Overrides take the place of the record's lamp lives in the calculation, so they must be scaled
// along with the record or the factor would not reach those systems.
LampLifeOverrides scaledLampLives(const LampLifeOverrides& lives, SensitivityFactor factor,
                                  double multiplier) {
    if (factor != SensitivityFactor::LampLife)
        return lives;
    LampLifeOverrides scaled = lives;
    // Entries of zero or below stay as they are; the upper clamp keeps the conversion to int in
    // range.
    for (int& life : scaled)
        if (life > 0)
            life = int(std::clamp(std::round(double(life) * multiplier), 1.0, 1e9));
    return scaled;
}

// Runs the cost calculation on a copy, then the life cycle calculation on the totals it wrote
// there. The case ends with either a result or a message, and exceptions derived from
// std::exception do not reach the caller, so one failed case leaves the others standing.
SensitivityCase lifeCycleCase(const ProjectRecord& rec, const LifeCycleOptions& options,
                              const LampLifeOverrides& lives) {
    SensitivityCase c;
    ProjectRecord copy = rec;
    CaseMessages messages;
    try {
        if (calculateCosts(copy, messages, lives)) {
            LifeCycleOptions o = options;
            o.co2Factor.reset();
            o.rateOfReturn = false;
            c.result = calculateLifeCycle(copy, o);
            return c;
        }
        c.message =
            messages.last.isEmpty() ? QStringLiteral("Beräkningen har misslyckats") : messages.last;
    } catch (const std::exception& e) {
        // Arithmetic and range faults end the case as they end the calculation.
        c.message = QString::fromUtf8(e.what());
    }
    return c;
}

// Computes the base case, a low and a high case per factor, and the energy price factor at which
// each later alternative breaks even with the first.
SensitivityResult calculateSensitivity(const ProjectRecord& rec, const LifeCycleOptions& options,
                                       double span, const LampLifeOverrides& lives) {
    SensitivityResult result;
    result.span = std::clamp(span, kMinSensitivitySpan, kMaxSensitivitySpan);
    result.options = options;
    result.options.co2Factor.reset();
    result.options.rateOfReturn = false;
    result.base = lifeCycleCase(rec, result.options, lives);
    // The span is a percentage: 20 gives s = 0.2 and the multipliers 0.8 and 1.2.
    const double s = result.span / 100;
    const auto scaledCase = [&](SensitivityFactor factor, double m) {
        return lifeCycleCase(scaledProject(rec, factor, m), result.options,
                             scaledLampLives(lives, factor, m));
    };
    for (const SensitivityFactorInfo& f : sensitivityFactors())
        result.rows.push_back({f.factor, scaledCase(f.factor, 1 - s), scaledCase(f.factor, 1 + s)});

    const auto h = rec.header();
    if (h.AltNo() >= 2 && h.AltNo() <= kMaxAlternatives) {
        // LCC is linear in the factor m on every energy price, and so is the difference
        // Δ(m) = LCC(k) - LCC(1): m = -Δ(0) / (Δ(1) - Δ(0)).
        const SensitivityCase free = scaledCase(SensitivityFactor::EnergyPrice, 0);
        for (int k = 2; k <= h.AltNo(); ++k) {
            BreakEven b;
            b.alternative = k;
            // Comparisons start at alternative 2, so alternative k is found at index k - 2.
            const SensitivityMeasure delta{true, k - 2};
            const auto d0 = measureOf(free, delta);
            const auto d1 = measureOf(result.base, delta);
            // Both cases must have succeeded, and equal differences mean that the price has no
            // influence, which would divide by zero. With d0 = 500 and d1 = -300, m = -500 / -800
            // = 0.625, and the alternative pays above that price.
            if (d0 && d1 && *d1 != *d0) {
                const double m = -*d0 / (*d1 - *d0);
                // A crossing at zero or a negative price is dropped; the alternative is still
                // listed, without a factor.
                if (m > 0 && std::isfinite(m)) {
                    b.energyPriceFactor = m;
                    b.paysAbove = *d1 < *d0; // the difference falls as the price rises
                }
            }
            result.breakEven.push_back(b);
        }
    }
    const int systNo = h.SystNo();
    // A break-even factor can be turned into one price only if all systems share the same one, so
    // energyPrice is set only then.
    if (systNo >= 1 && systNo <= kMaxSystems) {
        const double p = rec.syst(1).EnergyPrice();
        bool same = true;
        for (int i = 2; i <= systNo; ++i)
            same = same && rec.syst(i).EnergyPrice() == p;
        if (same)
            result.energyPrice = p;
    }
    return result;
}

// Gives no value for a failed case or an index outside the list. The negative check comes first
// because the cast to size_t would turn -1 into a huge index.
std::optional<double> measureOf(const SensitivityCase& c, const SensitivityMeasure& measure) {
    if (!c.result || measure.index < 0)
        return std::nullopt;
    const auto i = std::size_t(measure.index);
    if (measure.delta) {
        if (i >= c.result->comparisons.size())
            return std::nullopt;
        return c.result->comparisons[i].deltaLcc;
    }
    if (i >= c.result->units.size())
        return std::nullopt;
    return c.result->units[i].figures.lcc;
}

std::vector<TornadoBar> tornadoBars(const SensitivityResult& result,
                                    const SensitivityMeasure& measure) {
    std::vector<TornadoBar> bars;
    for (const SensitivityRow& row : result.rows) {
        TornadoBar bar{row.factor, measureOf(row.low, measure), measureOf(row.high, measure)};
        // A bar with a failed side has no swing to compute and keeps the default one.
        if (bar.low && bar.high)
            bar.swing = std::abs(*bar.high - *bar.low);
        bars.push_back(bar);
    }
    // Widest swing first; the stable sort leaves bars of equal swing in the order of the factor
    // table.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const TornadoBar& a, const TornadoBar& b) { return a.swing > b.swing; });
    return bars;
}

} // namespace lumora
