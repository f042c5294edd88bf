// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LifeCycleTable.h"

#include "core/NumberFormat.h"
#include "core/Sensitivity.h"

#include <algorithm>

namespace lumora {

namespace {

// A value of 0 is still written as a number; `none` stands only for a missing one.
QString fixedOr(const std::optional<double>& value, int decimals, const QString& none) {
    return value ? formatFixed(*value, 0, decimals) : none;
}

} // namespace

// A refused text gives a message and no value, an accepted one a value and no message. Blank text
// for the emission factor is the one case that gives neither.
LifeCycleFieldReading readLifeCycleField(LifeCycleField field, const QString& text) {
    const QString bad = QStringLiteral("Felaktig eller ingen inmatning!");
    // The value when it lies in [lo, hi], else the field's range message.
    const auto inRange = [](double value, double lo, double hi, const QString& outside) {
        // Both bounds belong to the range. A NaN fails both comparisons and so gets the range
        // message.
        return value >= lo && value <= hi ? LifeCycleFieldReading{{}, value}
                                          : LifeCycleFieldReading{outside, std::nullopt};
    };
    switch (field) {
    case LifeCycleField::Years: {
        const IntReading r = readInt(text);
        if (!r.ok())
            return {bad, std::nullopt};
        // Compared as the whole number read, before it becomes a double.
        if (r.value < kMinLifeCycleYears || r.value > kMaxLifeCycleYears)
            return {QStringLiteral("Analysperioden skall vara mellan 1 och 100 år!"), std::nullopt};
        return {{}, double(r.value)};
    }
    case LifeCycleField::Escalation: {
        const RealReading r = readReal(text);
        if (!r.ok())
            return {bad, std::nullopt};
        // A falling energy price is a real scenario, down to half the price every year.
        return inRange(r.value, kMinEscalation, kMaxEscalation,
                       QStringLiteral("Energiprisökningen skall vara mellan -50 och 100 %!"));
    }
    case LifeCycleField::Span: {
        const RealReading r = readReal(text);
        if (!r.ok())
            return {bad, std::nullopt};
        return inRange(r.value, kMinSensitivitySpan, kMaxSensitivitySpan,
                       QStringLiteral("Variationen skall vara mellan 1 och 90 %!"));
    }
    case LifeCycleField::Co2Factor: {
        // The factor may be left out, so blank text is an answer here and no error. It must be
        // caught before readReal, whose failure would give the message for bad input.
        if (text.trimmed().isEmpty())
            return {};
        const RealReading r = readReal(text);
        if (!r.ok())
            return {bad, std::nullopt};
        // 0 is a factor like any other, unlike blank text, which gives none.
        return inRange(r.value, 0, 10,
                       QStringLiteral("Emissionsfaktorn skall vara mellan 0 och 10 kg CO₂/kWh!"));
    }
    }
    // Each case above returns, so this is reached only by a value that has no case.
    return {bad, std::nullopt};
}

// Uses the same reading that takes the value, so the message shown and what is accepted cannot
// drift apart.
QString lifeCycleFieldMessage(LifeCycleField field, const QString& text) {
    return readLifeCycleField(field, text).message;
}

// All or nothing: one refused field gives no options at all, so a calculation never mixes new
// values with old ones.
std::optional<LifeCycleOptions>
takenLifeCycleOptions(const QString& years, const QString& escalation, const QString& co2Factor) {
    const LifeCycleFieldReading y = readLifeCycleField(LifeCycleField::Years, years);
    const LifeCycleFieldReading e = readLifeCycleField(LifeCycleField::Escalation, escalation);
    const LifeCycleFieldReading c = readLifeCycleField(LifeCycleField::Co2Factor, co2Factor);
    if (!y.taken() || !e.taken() || !c.taken())
        return std::nullopt;
    LifeCycleOptions o;
    // Years and escalation have a value whenever they have no message, so they can be dereferenced
    // here.
    o.years = int(*y.value);
    o.escalation = *e.value;
    // Copied as an optional, since blank text leaves the factor without a value.
    o.co2Factor = c.value;
    return o;
}

// Unlike takenLifeCycleOptions this gives options for whatever text it gets and reports nothing.
// Only the years are brought into range; escalation and factor are used as read, so texts that
// need a message go through readLifeCycleField first.
LifeCycleOptions lifeCycleOptionsFrom(const QString& years, const QString& escalation,
                                      const QString& co2Factor) {
    LifeCycleOptions o;
    // Clamped in 64 bits before the cast, so a very large number ends at the upper limit instead
    // of wrapping: 250 and 9999999999 both become 100.
    o.years =
        int(std::clamp<std::int64_t>(readInt(years).value, kMinLifeCycleYears, kMaxLifeCycleYears));
    o.escalation = readReal(escalation).value;
    if (!co2Factor.trimmed().isEmpty())
        o.co2Factor = readReal(co2Factor).value;
    return o;
}

LifeCycleUnit lifeCycleTotal(const LifeCycleResult& result) {
    LifeCycleUnit total;
    total.number = 0;
    // Starts false without units, so an empty result has no CO₂ total rather than one of 0.
    bool co2 = !result.units.empty();
    double perYear = 0, overPeriod = 0;
    for (const LifeCycleUnit& unit : result.units) {
        total.figures += unit.figures;
        // Once false it stays false: later units add nothing, and the sums so far are dropped
        // after the loop.
        co2 = co2 && unit.co2PerYear && unit.co2Total;
        if (co2) {
            perYear += *unit.co2PerYear;
            overPeriod += *unit.co2Total;
        }
    }
    if (co2) {
        total.co2PerYear = perYear;
        total.co2Total = overPeriod;
    }
    return total;
}

// Every row is filled by going through the same list of units that gave the headings, so cell n of
// a row belongs to heading n. The finished table holds texts only and does not depend on `result`
// afterwards.
LifeCycleTable buildLifeCycleTable(const ProjectRecord& rec, const LifeCycleResult& result) {
    LifeCycleTable table;
    // Points into `result.units`, and for the sum at the local `total`, which must therefore live
    // until the last row is built.
    std::vector<const LifeCycleUnit*> columns;
    for (const LifeCycleUnit& unit : result.units) {
        columns.push_back(&unit);
        table.columns << lifeCycleUnitName(rec, result, unit);
    }
    // The systems of a normal project add up; alternatives are compared instead.
    const LifeCycleUnit total = lifeCycleTotal(result);
    // With a single system the sum would only repeat its column.
    if (!result.comparative && result.units.size() > 1) {
        columns.push_back(&total);
        table.columns << kLifeCycleTotal;
    }
    // Adds one cell per column, also when the text is empty; leaving one out would shift the cells
    // after it under the wrong headings.
    const auto row = [&](const QString& label, auto cellOf) {
        LifeCycleTable::Row r{label, {}};
        for (const LifeCycleUnit* unit : columns)
            r.cells << cellOf(*unit);
        table.rows << r;
    };

    const int years = result.options.years;
    row(kTermLcc, [](const LifeCycleUnit& u) { return formatFixed(u.figures.lcc, 0, 0); });
    // The LCC spread evenly over the period, not the annuity calculation's yearly cost.
    row(evenYearlyCostTerm(years),
        [](const LifeCycleUnit& u) { return formatFixed(u.figures.eac, 0, 0); });
    row(kTermCo2PerYear,
        [](const LifeCycleUnit& u) { return fixedOr(u.co2PerYear, 2, kCo2NotGiven); });
    row(QStringLiteral("CO₂ under %1 år (ton)").arg(years),
        [](const LifeCycleUnit& u) { return fixedOr(u.co2Total, 2, kCo2NotGiven); });

    if (result.comparative) {
        // Alternative 1 is what the others are measured against: its cells stay empty.
        const auto comparison = [&](const LifeCycleUnit& u) -> const LifeCycleComparison* {
            // Found by the alternative's number, not by its position. The loop variable must stay
            // a reference, since its address is returned.
            for (const LifeCycleComparison& c : result.comparisons)
                if (c.alternative == u.number)
                    return &c;
            return nullptr;
        };
        row(kTermDeltaLcc, [&](const LifeCycleUnit& u) {
            const auto* c = comparison(u);
            return c ? formatFixed(c->deltaLcc, 0, 0) : QString();
        });
        // The order decides: a payback time wins, then the time after which the alternative is
        // dearer, and only without either the worded verdict. No comparison at all gives an empty
        // cell.
        row(kTermDiscountedPayback, [&](const LifeCycleUnit& u) {
            const auto* c = comparison(u);
            if (!c)
                return QString();
            // Years written as the table's other figures; a verdict in the overview's words.
            if (c->discountedPayback)
                return formatFixed(*c->discountedPayback, 0, 1);
            if (c->dearerAfter)
                return kDearerAfterStart + formatFixed(*c->dearerAfter, 0, 1) +
                       QStringLiteral(" år");
            return discountedPaybackText(*c, years);
        });
        row(kTermIrr, [&](const LifeCycleUnit& u) {
            const auto* c = comparison(u);
            if (!c)
                return QString();
            // The rate is a fraction: 0.083 is shown as 8.3 percent. A compared alternative
            // without a rate gets kNotShown, which keeps it apart from the empty cell of
            // alternative 1.
            return c->irr ? formatFixed(*c->irr * 100, 0, 1) : kNotShown;
        });
    }
    return table;
}

QStringList lifeCycleTableText(const LifeCycleResult& result, const LifeCycleTable& table) {
    const LifeCycleOptions& o = result.options;
    QStringList lines;
    lines << QStringLiteral("Livscykelkostnad");
    lines << QStringLiteral("Analysperiod: %1 år").arg(o.years);
    lines << QStringLiteral("Energiprisökning: %1 %/år").arg(formatFixed(o.escalation, 0, 2));
    // A missing factor is written in the same words as the CO₂ cells that lack a figure because of
    // it.
    lines << QStringLiteral("Emissionsfaktor: ") +
                 (o.co2Factor ? formatFixed(*o.co2Factor, 0, 3) + QStringLiteral(" kg CO₂/kWh")
                              : kCo2NotGiven);
    lines << QString();
    // The corner is empty because the heading is already among the lines above.
    lines << textTable(QString(), table);
    return lines;
}

// Each column is as wide as its longest text, heading included, with two blanks before it: heading
// "A1" over "950" and "12000" gives width 5, so 950 gets two more blanks in front. Labels are set
// left and cells right, which makes all lines equally long.
QStringList fixedPitchTable(const QString& corner, const LifeCycleTable& table) {
    QStringList lines;
    // The corner heads the label column, so it counts towards its width.
    qsizetype labelWidth = corner.size();
    for (const auto& r : table.rows)
        labelWidth = std::max(labelWidth, r.label.size());
    QVector<qsizetype> widths;
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        qsizetype w = table.columns[c].size();
        for (const auto& r : table.rows)
            w = std::max(w, r.cells.value(c).size());
        widths << w;
    }
    const auto line = [&](const QString& label, const QStringList& cells) {
        QString text = label.leftJustified(labelWidth);
        for (qsizetype c = 0; c < widths.size(); ++c)
            text += QStringLiteral("  ") + cells.value(c).rightJustified(widths[c]);
        return text;
    };
    lines << line(corner, table.columns);
    for (const auto& r : table.rows)
        lines << line(r.label, r.cells);
    return lines;
}

namespace {

// A line of exactly kTextWidth characters still fits.
bool fits(const QStringList& lines) {
    return std::all_of(lines.begin(), lines.end(),
                       [](const QString& line) { return line.size() <= kTextWidth; });
}

} // namespace

// Tries three layouts, from the most compact down: the table with the corner in it, the table
// under the corner, and last a list with one block per column.
QStringList textTable(const QString& corner, const LifeCycleTable& table) {
    QStringList lines = fixedPitchTable(corner, table);
    if (fits(lines))
        return lines;
    if (!corner.isEmpty()) {
        // Helps when the corner is longer than the labels: with a corner of 30 and labels of at
        // most 12, each table line gets 18 characters shorter. The corner's own line is measured
        // too.
        lines = QStringList{corner} + fixedPitchTable(QString(), table);
        if (fits(lines))
            return lines;
        lines = QStringList{corner, QString()};
    } else {
        // The table that was too wide must go before the list is added to the same lines.
        lines.clear();
    }
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        // Blank lines go between blocks only; the one between the corner and the first block is
        // already there.
        if (c > 0)
            lines << QString();
        lines << table.columns[c];
        for (const auto& r : table.rows) {
            const QString cell = r.cells.value(c);
            // Empty cells are left out, such as the comparison rows of alternative 1, which would
            // otherwise be labels with nothing after them. These lines are not measured or
            // wrapped.
            if (!cell.isEmpty())
                lines << QStringLiteral("  ") + r.label + QStringLiteral(": ") + cell;
        }
    }
    return lines;
}

} // namespace lumora
