// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ChartFigures.h"
#include "core/Overview.h"

#include "core/NumberFormat.h"
#include "model/BarChartLayout.h"
#include "model/LifeCycleTable.h"

#include <QLocale>
#include <cmath>

namespace lumora {

namespace {

// Gives an absent amount the same text that swedishKronor gives one that is not finite.
QString orNotShown(const std::optional<double>& amount) {
    return amount ? swedishKronor(*amount) : kNotShown;
}

QString years(double value) {
    return clientFigure(value, ClientUnit::Years);
}

} // namespace

QString swedishKronor(double amount) {
    // Catches NaN and both infinities before formatting, since the record's totals are not
    // guaranteed to be finite.
    if (!std::isfinite(amount))
        return kNotShown;
    return clientFigure(amount, ClientUnit::Kronor);
}

platform::FiguresTable barChartFigures(const ProjectRecord& rec) {
    platform::FiguresTable table;
    // The same test barUnits uses to choose between systems and alternatives, so the labels match
    // the units it returns.
    const bool comparative = rec.header().AltNo() > 1;
    table.name = QStringLiteral("Stapeldiagram");
    table.description = comparative ? QStringLiteral("Årlig kostnad per alternativ")
                                    : QStringLiteral("Årlig kostnad per system");
    // The cells of each row below must follow this order.
    table.columns = {QStringLiteral("Underhåll"), QStringLiteral("Ljuskällor"),
                     QStringLiteral("Energi"), QStringLiteral("Kapital"), QStringLiteral("Totalt")};
    const std::vector<BarUnit> units = barUnits(rec);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const BarUnit& u = units[i];
        const int number = int(i) + 1;
        QString label =
            (comparative ? QStringLiteral("Alternativ %1") : QStringLiteral("System %1"))
                .arg(number);
        // Here the number is a system's 1-based position in the record. In a comparative
        // calculation it counts alternatives, so using it to fetch a system would pick an
        // unrelated description.
        const QString description = comparative ? QString() : rec.syst(number).Descr().trimmed();
        if (!description.isEmpty())
            label += QStringLiteral(": ") + description;
        // Capital is not stored in the unit; it is what the last band leaves. A total of 1000 with
        // maintenance 200, light sources 100 and energy 400 gives 300.
        const double capital = barBands(u)[3];
        table.rows.append(
            {label,
             {swedishKronor(u.MaintCost), swedishKronor(u.LampCost), swedishKronor(u.EnergyCost),
              swedishKronor(capital), swedishKronor(u.TotalCost)}});
    }
    return table;
}

platform::FiguresTable lifeCycleCurveFigures(const ProjectRecord& rec,
                                             const LifeCycleResult& result) {
    platform::FiguresTable table;
    table.name = kTermDiscountedCumulativeCost;
    QStringList description{QStringLiteral("Kostnad till och med varje år, nuvärde")};
    // Alternatives without a discounted payback add no sentence, so the description may be just
    // its opening one.
    for (const LifeCycleComparison& c : result.comparisons)
        if (c.discountedPayback)
            description << QStringLiteral("Alternativ %1 diskonterat återbetalt efter %2")
                               .arg(c.alternative)
                               .arg(years(*c.discountedPayback));
    table.description = description.join(QStringLiteral(". "));
    std::size_t length = 0;
    for (const LifeCycleUnit& unit : result.units) {
        table.columns << lifeCycleUnitName(rec, result, unit);
        // The longest series sets the number of rows. With series of 21 and 16 values the rows run
        // from "År 0" to "År 20", and the shorter unit has no value from "År 16" on.
        length = std::max(length, unit.figures.cumulative.size());
    }
    for (std::size_t t = 0; t < length; ++t) {
        platform::FiguresTable::Row row{QStringLiteral("År %1").arg(t), {}};
        // Walks the units in the order that made the columns, so each cell lands under its own
        // unit.
        for (const LifeCycleUnit& unit : result.units) {
            const auto& c = unit.figures.cumulative;
            // The bounds test fills a short series with the not-shown text, which keeps every row
            // as wide as the heading.
            row.cells << (t < c.size() ? swedishKronor(c[t]) : kNotShown);
        }
        table.rows.append(row);
    }
    return table;
}

platform::FiguresTable tornadoFigures(const SensitivityResult& result,
                                      const SensitivityMeasure& measure,
                                      const QString& measureName) {
    platform::FiguresTable table;
    table.name = QStringLiteral("Känslighet: ") + measureName;
    // The Swedish locale is fixed here rather than taken from the system, and the shortest form
    // drops needless decimals: 10 gives "10" and 12.5 gives "12,5".
    const QString span = QLocale(QLocale::Swedish, QLocale::Sweden)
                             .toString(result.span, 'g', QLocale::FloatingPointShortest);
    table.description = QStringLiteral("Faktorerna med störst utslag först, ±%1 %").arg(span);
    table.columns = {QStringLiteral("Lågt fall (-%1 %)").arg(span), QStringLiteral("Basvärde"),
                     QStringLiteral("Högt fall (+%1 %)").arg(span)};
    const std::optional<double> base = measureOf(result.base, measure);
    // Without a base value there is nothing to compare the cases with, so the table keeps its
    // headings but has no rows.
    if (!base)
        return table;
    // Rows keep the order tornadoBars returns. The base repeats on each row, while a low or high
    // case may be absent on its own.
    for (const TornadoBar& bar : tornadoBars(result, measure))
        table.rows.append({sensitivityFactorInfo(bar.factor).label,
                           {orNotShown(bar.low), swedishKronor(*base), orNotShown(bar.high)}});
    return table;
}

} // namespace lumora
