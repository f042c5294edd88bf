// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Overview.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"

#include <QStringList>
#include <algorithm>

namespace lumora {

namespace {

// The yearly figures of the record that the overview shows of one system or alternative.
struct YearlyFigures {
    // Filled by position in the two functions below and read by name in unitOf, so the order here
    // must stay as their initializer lists have it.
    double investment = 0, yearlyCost = 0, runningCost = 0, energyUse = 0;
};

// `i` counts from 1, as the record numbers its systems. Running cost is energy, lamps and
// maintenance together, so the investment's share of the yearly cost stays out of it.
YearlyFigures systemFigures(const ProjectRecord& rec, int i) {
    const auto s = rec.syst(i);
    return {s.InstallCost(), s.TotalCost(), s.EnergyCost() + s.LampCost() + s.MaintCost(),
            s.EnergyUse()};
}

// The same four figures in the same order, taken from the record's results for alternative `k`, so
// that unitOf need not know which kind of unit it is given.
YearlyFigures alternativeFigures(const ProjectRecord& rec, int k) {
    const auto a = rec.alt(k);
    return {a.InstallCost(), a.TotalCost(), a.EnergyCost() + a.LampCost() + a.MaintCost(),
            a.EnergyUse()};
}

// Joins the annuity figures `y` with the life-cycle figures `u`. The list follows the field order
// of OverviewUnit; its numbers are all doubles or optional doubles, so two swapped entries would
// still compile and show up under each other's heading.
OverviewUnit unitOf(QString name, const YearlyFigures& y, const LifeCycleUnit& u) {
    return {std::move(name), y.investment,  y.yearlyCost, y.runningCost, y.energyUse,
            u.figures.lcc,   u.figures.eac, u.co2PerYear, u.co2Total};
}

// The first value becomes both ends, so the zeros of a default OverviewRange never count as a low
// end: 5 and then 8 give 5 to 8, not 0 to 8.
void widen(std::optional<OverviewRange>& range, double value) {
    if (!range)
        range = OverviewRange{value, value};
    range->low = std::min(range->low, value);
    range->high = std::max(range->high, value);
}

// The verdict of alternative k's pay-off, tested in the calculation's order.
PayOffVerdict payOffVerdictOf(const ProjectRecord& rec, int k) {
    // The order of the tests is part of the result: None is reached only by an alternative that is
    // cheaper per year and dearer to install.
    const auto tk = rec.alt(k);
    const auto t1 = rec.alt(1);
    // An equal yearly cost counts as Never, even when the alternative is cheaper to install,
    // because this test comes first.
    if (tk.TotalCost() >= t1.TotalCost())
        return PayOffVerdict::Never;
    // Equal investment is enough for Immediate: there is no extra outlay to earn back.
    if (tk.InstallCost() <= t1.InstallCost())
        return PayOffVerdict::Immediate;
    // The time itself is not worked out here; a stored pay-off of 0 or less means that there is no
    // time to show.
    return tk.PayOff() > 0 ? PayOffVerdict::Years : PayOffVerdict::None;
}

// "5,0–8,0 %": the unit once, after the range; `decimals` below 0: the unit's own.
QString range(const OverviewRange& r, ClientUnit unit, int decimals = -1) {
    // 0 is a real choice (whole years), so only a negative count asks for the unit's own decimals.
    if (decimals < 0)
        decimals = clientDecimals(unit);
    const QString high = swedishNumber(r.high, decimals) + QChar(0x00A0) + clientUnitText(unit);
    // An en dash joins the ends. With equal ends the low one is left out, so one shared value
    // reads as a plain figure.
    return r.single() ? high : swedishNumber(r.low, decimals) + QChar(0x2013) + high;
}

// The values of one running term over the systems of alternatives 1..AltNo, grouped as the
// calculation groups them.
std::optional<OverviewDifferingTerm> differingTerm(const ProjectRecord& rec, OverviewTerm term) {
    OverviewDifferingTerm d;
    d.term = term;
    const int altNo = rec.header().AltNo();
    // `c` is the group the current system falls in. It starts at 1, rises by at most one per
    // system and never falls, so it is a running number and not simply s.Alternative(): systems
    // marked 1, 1, 3 fall in groups 1, 1, 2.
    int c = 1;
    for (int i = 1; i <= rec.header().SystNo(); ++i) {
        const auto s = rec.syst(i);
        if (s.Alternative() > c)
            ++c;
        // Groups beyond the last alternative have no unit in the overview, so their systems must
        // not influence the result.
        if (c > altNo)
            continue;
        const double v = term == OverviewTerm::EnergyPrice ? s.EnergyPrice() : s.BurningTime();
        // Values are matched exactly, without rounding, and keep the order in which the systems
        // first have them.
        auto at = std::find_if(d.values.begin(), d.values.end(),
                               [v](const OverviewTermValue& x) { return x.value == v; });
        if (at == d.values.end()) {
            d.values.push_back({v, {}});
            // push_back may move the vector's elements, which makes the old iterator invalid, so
            // it is taken anew.
            at = d.values.end() - 1;
        }
        // Since `c` never falls, comparing with the last entry is enough to keep the list
        // ascending and free of duplicates when an alternative has several systems at one value.
        if (at->alternatives.empty() || at->alternatives.back() != c)
            at->alternatives.push_back(c);
    }
    // Alike when every value is in every alternative: then each compares on the same terms.
    const bool alike = std::all_of(d.values.begin(), d.values.end(), [&](const auto& x) {
        // The list has no duplicates, so its size is the number of alternatives at this value.
        // With two alternatives that both have systems at 1.50 and 2.00, both sizes are 2 and the
        // term is alike; if only alternative 2 has 2.00, that size is 1 and the term is reported.
        return int(x.alternatives.size()) == altNo;
    });
    if (alike)
        return std::nullopt;
    return d;
}

std::vector<OverviewDifferingTerm> differingTermsOf(const ProjectRecord& rec) {
    std::vector<OverviewDifferingTerm> terms;
    for (const OverviewTerm t : {OverviewTerm::EnergyPrice, OverviewTerm::BurningTime})
        if (auto d = differingTerm(rec, t))
            terms.push_back(std::move(*d));
    return terms;
}

} // namespace

QString lccTerm(int years) {
    return QStringLiteral("Livscykelkostnad, LCC över %1 år (kr)").arg(years);
}

QString evenYearlyCostTerm(int years) {
    return QStringLiteral("Jämn årskostnad över %1 år (kr/år)").arg(years);
}

QString co2SavingTerm(int years) {
    return QStringLiteral("Minskade CO₂-utsläpp under %1 år (ton)").arg(years);
}

namespace {

// The systems of a normal project form one installation: their sum, in system order.
OverviewUnit overviewTotal(const std::vector<OverviewUnit>& units, bool co2Given) {
    OverviewUnit total{kLifeCycleTotal, 0, 0, 0, 0, 0, 0, std::nullopt, std::nullopt};
    double co2PerYear = 0, co2Total = 0;
    // Once false it stays false: a single unit without CO₂ figures leaves the total without them,
    // rather than with a sum over some of the units. Without units, the given flag decides alone.
    bool co2 = co2Given;
    for (const OverviewUnit& u : units) {
        total.investment += u.investment;
        total.yearlyCost += u.yearlyCost;
        total.runningCost += u.runningCost;
        total.energyUse += u.energyUse;
        total.lcc += u.lcc;
        total.eac += u.eac;
        co2 = co2 && u.co2PerYear && u.co2Total;
        if (co2) {
            co2PerYear += *u.co2PerYear;
            co2Total += *u.co2Total;
        }
    }
    if (co2) {
        total.co2PerYear = co2PerYear;
        total.co2Total = co2Total;
    }
    return total;
}

// Alternative k against alternative 1.
OverviewComparison overviewComparison(const ProjectRecord& rec,
                                      const std::vector<OverviewUnit>& units,
                                      const LifeCycleComparison& lcmp) {
    const int k = lcmp.alternative;
    // Relies on `units` holding the alternatives in order from 1, so the reference is first and
    // alternative k is at index k - 1.
    const OverviewUnit& base = units.front();
    const OverviewUnit& other = units[std::size_t(k - 1)];
    OverviewComparison c;
    c.alternative = k;
    c.extraInvestment = other.investment - base.investment;
    c.runningSaving = base.runningCost - other.runningCost;
    c.energySaving = base.energyUse - other.energyUse;
    // Without energy use in the reference there is nothing to take a percentage of, and the field
    // stays empty. From 20 000 to 12 000 kWh the saving is 100 * 8 000 / 20 000 = 40 percent.
    if (base.energyUse != 0)
        c.energySavingPercent = 100 * (base.energyUse - other.energyUse) / base.energyUse;
    c.payOffVerdict = payOffVerdictOf(rec, k);
    if (c.payOffVerdict == PayOffVerdict::Years)
        c.payOff = rec.alt(k).PayOff();
    // Taken over as they are from the life-cycle calculation. The verdict and its optional years
    // belong together, because discountedPaybackText chooses which one to read by the verdict.
    c.discountedPaybackVerdict = lcmp.discountedPaybackVerdict;
    c.discountedPayback = lcmp.discountedPayback;
    c.dearerAfter = lcmp.dearerAfter;
    c.irr = lcmp.irr;
    c.deltaLcc = lcmp.deltaLcc;
    if (base.co2Total && other.co2Total)
        c.co2Saving = *base.co2Total - *other.co2Total;
    return c;
}

// The terms the figures rest on, over the systems of the units shown.
void fillOverviewAssumptions(Overview& o, const ProjectRecord& rec) {
    // Reads o.lifeCycle and o.comparative, so both must be set before the call. The options come
    // from the life-cycle result, which keeps the terms shown tied to the figures.
    OverviewAssumptions& a = o.assumptions;
    const LifeCycleResult& lc = o.lifeCycle;
    a.years = lc.options.years;
    a.escalation = lc.options.escalation;
    a.co2Factor = lc.options.co2Factor;
    // The systems of the units shown, grouped as the life-cycle calculation groups them.
    std::optional<OverviewRange> rate, writeOff, energyPrice, burningTime;
    const int altNo = rec.header().AltNo();
    int c = 1;
    for (int i = 1; i <= rec.header().SystNo(); ++i) {
        const auto s = rec.syst(i);
        // In a normal project `c` stays at 1, so every system is counted; only a comparison is
        // split into groups.
        if (o.comparative && s.Alternative() > c)
            ++c;
        if (c > altNo)
            continue;
        widen(rate, s.Rate());
        widen(writeOff, s.WriteOff());
        widen(energyPrice, s.EnergyPrice());
        widen(burningTime, s.BurningTime());
    }
    // If no system was counted, the range falls back to 0 to 0.
    a.rate = rate.value_or(OverviewRange{});
    a.writeOff = writeOff.value_or(OverviewRange{});
    a.energyPrice = energyPrice.value_or(OverviewRange{});
    a.burningTime = burningTime.value_or(OverviewRange{});
}

} // namespace

Overview calculateOverview(const ProjectRecord& rec, const LifeCycleOptions& options) {
    Overview o;
    // Must come first: the rest reads its result through `lc`, and the loops over the record rely
    // on its checks of the counts.
    o.lifeCycle = calculateLifeCycle(rec, options); // checks SystNo and AltNo
    const LifeCycleResult& lc = o.lifeCycle;
    o.comparative = lc.comparative;

    // u.number is the unit's number in the record, an alternative's or a system's depending on the
    // kind of project. The units must be complete before the total, the comparisons and the lowest
    // LCC are formed from them.
    for (const LifeCycleUnit& u : lc.units)
        o.units.push_back(unitOf(
            lifeCycleUnitName(rec, lc, u),
            o.comparative ? alternativeFigures(rec, u.number) : systemFigures(rec, u.number), u));
    // Systems add up to one installation, but alternatives exclude each other, so a comparison
    // gets no sum.
    if (!o.comparative)
        o.total = overviewTotal(o.units, lc.options.co2Factor.has_value());
    for (const LifeCycleComparison& lcmp : lc.comparisons)
        o.comparisons.push_back(overviewComparison(rec, o.units, lcmp));
    if (o.comparative) {
        // The strict comparison keeps the earlier alternative on a tie: costs of 500, 400 and 400
        // stop at index 1, which is alternative 2.
        std::size_t lowest = 0;
        for (std::size_t i = 1; i < o.units.size(); ++i)
            if (o.units[i].lcc < o.units[lowest].lcc)
                lowest = i;
        o.lowestLcc = int(lowest) + 1;
    }
    fillOverviewAssumptions(o, rec);
    if (o.comparative)
        o.differingTerms = differingTermsOf(rec);
    return o;
}

const char* payOffVerdictName(PayOffVerdict verdict) {
    switch (verdict) {
    case PayOffVerdict::Never:
        return "never";
    case PayOffVerdict::Immediate:
        return "immediate";
    case PayOffVerdict::Years:
        return "years";
    case PayOffVerdict::None:
        // None leaves the switch to share the final return, which also covers a value outside the
        // enumeration. With no default label, compilers can warn when a new verdict is not
        // handled.
        break;
    }
    return "none";
}

QString payOffText(const OverviewComparison& c) {
    switch (c.payOffVerdict) {
    case PayOffVerdict::Never:
        return QStringLiteral("Betalar sig inte");
    case PayOffVerdict::Immediate:
        return QStringLiteral("Lönsam direkt");
    case PayOffVerdict::Years:
        return clientFigure(c.payOff.value_or(0), ClientUnit::Years);
    case PayOffVerdict::None:
        break;
    }
    return QStringLiteral("Ingen återbetalningstid");
}

const char* discountedPaybackVerdictName(DiscountedPaybackVerdict verdict) {
    switch (verdict) {
    case DiscountedPaybackVerdict::Immediate:
        return "immediate";
    case DiscountedPaybackVerdict::Overtaken:
        return "overtaken";
    case DiscountedPaybackVerdict::Years:
        return "years";
    case DiscountedPaybackVerdict::Never:
        break;
    }
    return "never";
}

namespace {

// Shared by both overloads below. Each verdict uses only its own argument: `dearer` for Overtaken,
// `payback` for Years, and the period `years` for Never.
QString paybackWords(DiscountedPaybackVerdict verdict, const std::optional<double>& payback,
                     const std::optional<double>& dearer, int years) {
    switch (verdict) {
    case DiscountedPaybackVerdict::Immediate:
        return QStringLiteral("Lönsam direkt");
    case DiscountedPaybackVerdict::Overtaken:
        return kDearerAfterStart + clientFigure(dearer.value_or(0), ClientUnit::Years);
    case DiscountedPaybackVerdict::Years:
        return clientFigure(payback.value_or(0), ClientUnit::Years);
    case DiscountedPaybackVerdict::Never:
        break;
    }
    return QStringLiteral("Inte inom %1 år").arg(years);
}

} // namespace

QString discountedPaybackText(const OverviewComparison& c, int years) {
    return paybackWords(c.discountedPaybackVerdict, c.discountedPayback, c.dearerAfter, years);
}

QString discountedPaybackText(const LifeCycleComparison& c, int years) {
    return paybackWords(c.discountedPaybackVerdict, c.discountedPayback, c.dearerAfter, years);
}

// Here, as in the two functions below and in differingTerm, whatever is not EnergyPrice is taken
// as the burning time. A third term would need a case in each of them.
const char* overviewTermName(OverviewTerm term) {
    return term == OverviewTerm::EnergyPrice ? "energyPrice" : "burningTime";
}

QString overviewTermWords(OverviewTerm term) {
    return term == OverviewTerm::EnergyPrice ? QStringLiteral("elpris")
                                             : QStringLiteral("drifttid");
}

ClientUnit overviewTermUnit(OverviewTerm term) {
    return term == OverviewTerm::EnergyPrice ? ClientUnit::KronorPerKwh : ClientUnit::HoursPerYear;
}

QString alternativesWords(const std::vector<int>& alternatives) {
    QString text = QStringLiteral("alternativ ");
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        // The last number is joined by "och", earlier ones by a comma. For 1, 2, 4 the 2 gets a
        // comma and the 4 gets "och"; with two numbers the second is already the last.
        if (i > 0)
            text += i + 1 == alternatives.size() ? QStringLiteral(" och ") : QStringLiteral(", ");
        text += QString::number(alternatives[i]);
    }
    return text;
}

QString differingTermSentence(const OverviewDifferingTerm& term) {
    QStringList parts;
    for (const OverviewTermValue& v : term.values)
        parts << clientFigure(v.value, overviewTermUnit(term.term)) + QStringLiteral(" (") +
                     alternativesWords(v.alternatives) + u')';
    // Both texts go into one arg() call, which fills the places in a single pass, so a percent
    // sign in the first cannot be mistaken for a place.
    return QStringLiteral("Alternativen räknas med olika %1: %2.")
        .arg(overviewTermWords(term.term), parts.join(QStringLiteral(", ")));
}

QString lowestLccSentence(const Overview& overview) {
    if (!overview.lowestLcc || overview.units.empty())
        return {};
    // From alternative number to index. A number below 1 wraps to a huge unsigned value, so the
    // check that follows catches it as well.
    const std::size_t i = std::size_t(*overview.lowestLcc - 1);
    if (i >= overview.units.size())
        return {};
    // The name goes in last, so a "%1" or "%2" within it is not replaced by a later arg().
    const QString start = QStringLiteral("Lägst livscykelkostnad över %1 år har %2")
                              .arg(overview.assumptions.years)
                              .arg(overview.units[i].name);
    if (i == 0)
        return start + QStringLiteral(", referensen.");
    // Above 0 when calculateOverview chose the alternative, since a later one wins only by being
    // strictly lower than those before it.
    const double below = overview.units.front().lcc - overview.units[i].lcc;
    // arg() applies to this literal alone and not to `start`, so the name already in the sentence
    // is left untouched.
    return start + QStringLiteral(", %1 lägre än alternativ 1.")
                       .arg(clientFigure(below, ClientUnit::Kronor));
}

std::vector<OverviewLine> assumptionLines(const OverviewAssumptions& a) {
    // Periods are whole years; the rest as every client figure.
    std::vector<OverviewLine> lines;
    // The period is passed as a range with equal ends, which prints it once, with 0 decimals: "20
    // år" rather than "20,0 år".
    lines.push_back({QStringLiteral("Tid som kalkylen omfattar"),
                     range({double(a.years), double(a.years)}, ClientUnit::Years, 0)});
    lines.push_back({QStringLiteral("Årlig energiprisökning"),
                     clientFigure(a.escalation, ClientUnit::Percent)});
    lines.push_back({QStringLiteral("Kalkylränta"), range(a.rate, ClientUnit::Percent)});
    lines.push_back({QStringLiteral("Avskrivningstid"), range(a.writeOff, ClientUnit::Years, 0)});
    lines.push_back({QStringLiteral("Elpris"), range(a.energyPrice, ClientUnit::KronorPerKwh)});
    lines.push_back({QStringLiteral("Drifttid"), range(a.burningTime, ClientUnit::HoursPerYear)});
    // A missing factor is put in words, so that it cannot be read as a factor of 0.
    lines.push_back({QStringLiteral("Beräkningsfaktor för klimatpåverkan"),
                     a.co2Factor ? clientFigure(*a.co2Factor, ClientUnit::KgPerKwh)
                                 : QStringLiteral("ej angiven")});
    return lines;
}

} // namespace lumora
