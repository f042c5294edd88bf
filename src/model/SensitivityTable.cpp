// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SensitivityTable.h"

#include "core/NumberFormat.h"

namespace lumora {

namespace {

// Amounts are shown without decimals; an absent value gets the same mark as a failed case.
QString figure(const std::optional<double>& value) {
    return value ? formatFixed(*value, 0, 0) : kNotShown;
}

QString percent(double span) {
    // "20" or "12.5": the span as given, without trailing zeros.
    QString text = formatFixed(span, 0, 2);
    // Two fixed decimals guarantee a decimal point that stops this loop: 20 goes from "20.00" to
    // "20." and then "20", and 12.5 from "12.50" to "12.5". Formatted without decimals, 20 would
    // shrink to "2".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// The index is tested against this case's own result, since the low and high cases carry separate
// results and either may be absent.
std::optional<double> paybackOf(const SensitivityCase& c, int index) {
    if (!c.result || index < 0 || std::size_t(index) >= c.result->comparisons.size())
        return std::nullopt;
    return c.result->comparisons[std::size_t(index)].discountedPayback;
}

} // namespace

QVector<SensitivityChoice> sensitivityChoices(const ProjectRecord& rec,
                                              const LifeCycleResult& base) {
    QVector<SensitivityChoice> choices;
    for (std::size_t i = 0; i < base.units.size(); ++i)
        choices.push_back(
            {{false, int(i)},
             QStringLiteral("LCC för ") + lifeCycleUnitName(rec, base, base.units[i])});
    for (std::size_t i = 0; i < base.comparisons.size(); ++i) {
        // Alternatives count from 1 and units from 0, so alternative 2 takes its name from
        // units[1]. The measure keeps i, the place in comparisons, because paybackOf looks it up
        // there; a skipped comparison therefore does not shift the later ones.
        const int k = base.comparisons[i].alternative;
        if (k < 1 || std::size_t(k) > base.units.size())
            continue;
        choices.push_back({{true, int(i)},
                           QStringLiteral("ΔLCC för ") +
                               lifeCycleUnitName(rec, base, base.units[std::size_t(k - 1)]) +
                               QStringLiteral(" mot alternativ 1")});
    }
    return choices;
}

LifeCycleTable buildSensitivityTable(const SensitivityResult& result,
                                     const SensitivityMeasure& measure) {
    LifeCycleTable table;
    const QString span = percent(result.span);
    table.columns << QStringLiteral("Lågt (-%1 %)").arg(span) << QStringLiteral("Bas")
                  << QStringLiteral("Högt (+%1 %)").arg(span);
    // These two columns and the two payback cells of each row hang on the same condition; changing
    // one without the other puts rows out of step with the headings.
    if (measure.delta)
        table.columns << QStringLiteral("Återbetalning lågt, år")
                      << QStringLiteral("Återbetalning högt, år");
    // The base case does not depend on the factor being varied, so its figure is worked out once
    // and repeated in every row.
    const QString base = figure(measureOf(result.base, measure));
    for (const SensitivityRow& row : result.rows) {
        LifeCycleTable::Row r{sensitivityFactorInfo(row.factor).label, {}};
        r.cells << figure(measureOf(row.low, measure)) << base
                << figure(measureOf(row.high, measure));
        if (measure.delta) {
            const auto payback = [&](const SensitivityCase& c) {
                const auto p = paybackOf(c, measure.index);
                return p ? formatFixed(*p, 0, 1) : kNotShown;
            };
            r.cells << payback(row.low) << payback(row.high);
        }
        table.rows << r;
    }
    return table;
}

QStringList breakEvenLines(const SensitivityResult& result) {
    QStringList lines;
    for (const BreakEven& b : result.breakEven) {
        // No factor means no break-even price, but the alternative still gets its line.
        if (!b.energyPriceFactor) {
            lines << QStringLiteral("Alternativ %1: ingen brytpunkt för energipriset")
                         .arg(b.alternative);
            continue;
        }
        const QString where = b.paysAbove ? QStringLiteral("över") : QStringLiteral("under");
        // The factor is relative to today's price: 1.25 with a common price of 0.80 gives "1.00
        // kr/kWh", and without a common price "1.25 gånger dagens pris".
        const QString value =
            result.energyPrice
                ? formatFixed(*b.energyPriceFactor * *result.energyPrice, 0, 2) +
                      QStringLiteral(" kr/kWh")
                : formatFixed(*b.energyPriceFactor, 0, 2) + QStringLiteral(" gånger dagens pris");
        lines << QStringLiteral("Alternativ %1 lönar sig vid energipris %2 %3")
                     .arg(b.alternative)
                     .arg(where, value);
    }
    return lines;
}

QStringList sensitivityText(const ProjectRecord& rec, const SensitivityResult& result) {
    QStringList lines;
    lines << QStringLiteral("Känslighetsanalys");
    lines << QStringLiteral("Analysperiod: %1 år").arg(result.options.years);
    lines << QStringLiteral("Energiprisökning: %1 %/år")
                 .arg(formatFixed(result.options.escalation, 0, 2));
    lines << QStringLiteral("Variation: ±%1 %").arg(percent(result.span));
    // Without a base result there are no units to name and no measures to list, so the text ends
    // with the message. The loop below relies on this when it dereferences the result.
    if (!result.base.result) {
        lines << QString() << result.base.message;
        return lines;
    }
    for (const SensitivityChoice& choice : sensitivityChoices(rec, *result.base.result)) {
        lines << QString();
        // One table is built per choice from the same result; only the measure differs.
        LifeCycleTable table = buildSensitivityTable(result, choice.measure);
        lines << textTable(choice.label + QStringLiteral(", kr"), table);
    }
    // The blank line is added only together with break-even lines, so the text does not end in an
    // empty one.
    const QStringList breakEven = breakEvenLines(result);
    if (!breakEven.isEmpty())
        lines << QString() << breakEven;
    return lines;
}

} // namespace lumora
