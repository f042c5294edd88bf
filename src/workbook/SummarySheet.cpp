// SPDX-License-Identifier: GPL-3.0-or-later
// Sammanfattning: the client's overview (core/Overview.h) in its own terms, every figure a
// formula over the other sheets' defined names, so that a changed input flows into it, and a
// chart of each unit's accumulated discounted cost over the period.
#include "core/Overview.h"
#include "workbook/SheetWriters.h"

#include "core/AlternativeGroups.h"
#include "core/Errors.h"
#include "model/ChartPalette.h"
#include "model/OverviewTable.h"
#include "workbook/CellNames.h"
#include "workbook/NumberFormats.h"

#include <QStringList>
#include <algorithm>
#include <functional>

namespace lumora::workbook {

namespace {

// The chart must fit in these rows, since page breaks are worked out from them. The library's
// chart is 288 pixels high by default; scaled by 1.35 that is about 389, or 19.4 rows of 20
// pixels, so 20 rows cover it. A larger scale in writeSummaryChart needs a larger count here.
constexpr int kSummaryChartRows = 20; // the chart's height in rows of the default height

// One unit's column: where its figures come from.
struct SummaryUnitNames {
    // Each holds a piece of formula text, not a figure. runningCost is a sum of three names
    // without parentheses, so it can stand alone in a cell but must be put in parentheses before
    // it is multiplied or divided.
    QString investment, yearlyCost, runningCost, energyUse, lcc;
};
// In a comparison a unit is an alternative and its names carry the prefix: unit 2 gives
// Alt_TotalCost_2, where a normal project gives TotalCost_2. The LCC name has no prefix in either
// case.
SummaryUnitNames summaryUnitNames(const ProjectShape& shape, int unit) {
    const auto of = [&](const char* field) {
        return shape.comparative ? QStringLiteral("Alt_") + fieldName(field, unit)
                                 : fieldName(field, unit);
    };
    return {of("InstallCost"), of("TotalCost"),
            QStringLiteral("%1+%2+%3").arg(of("EnergyCost"), of("LampCost"), of("MaintCost")),
            of("EnergyUse"), fieldName("LCC", unit)};
}

// The rows of the unit table: label, formula of a unit, cached value, format.
struct SummaryUnitRow {
    // Also the key under which writeSummaryUnits records the row in rowOf, so two rows may not
    // share a label.
    QString label;
    QString labelFormula; // a label that names the period follows it; empty: constant
    std::function<QString(const SummaryUnitNames&)> formula;
    // An empty result is cached as "–" instead of a number; the cell's formula is the same either
    // way.
    std::function<std::optional<double>(const OverviewUnit&)> value;
    QByteArray format;
    bool co2 = false; // "–" without an emission factor
};

// The verdict words of the pay-off, in the overview's words.
QString payOffWords(PayOffVerdict verdict) {
    // A comparison with nothing but the verdict set makes payOffText give the words for it. The
    // formula's branches thus use the same words as the cached text.
    OverviewComparison c;
    c.payOffVerdict = verdict;
    return payOffText(c);
}

// Adds one line per block, with points given as cell ranges on the life-cycle sheet, so the chart
// follows the cells when an input changes. The caller picks a row with room for kSummaryChartRows
// rows below it.
void writeSummaryChart(Sheet& sh, int row, const Sheet& lifeCycle,
                       const std::vector<LifeCycleBlock>& blocks) {
    const XlsxLibrary& lib = sh.lib();
    lxw_chart* chart = sh.book().addChart(LXW_CHART_LINE);
    const QString life = lifeCycle.name();
    for (const LifeCycleBlock& b : blocks) {
        // Years 0..100; the rows after the period are hidden and so not drawn.
        const QByteArray categories =
            (u'=' + sheetColumnRange(life, 0, b.firstYearRow, b.firstYearRow + kLastYearRow))
                .toUtf8();
        const QByteArray values = (u'=' + sheetColumnRange(life, b.cumulativeCol, b.firstYearRow,
                                                           b.firstYearRow + kLastYearRow))
                                      .toUtf8();
        lxw_chart_series* series =
            lib.chart_add_series(chart, categories.constData(), values.constData());
        if (!series)
            throw IoError(QStringLiteral("Kalkylbladet kunde inte skapas."));
        // The line's name is read from the cell with the unit's name, so a changed name reaches
        // the legend too.
        lib.chart_series_set_name_range(series, life.toUtf8().constData(), b.titleRow, 0);
        // The unit's colour in every chart of the program, not the spreadsheet's own order.
        lxw_chart_line line{};
        // Units count from 1 and the palette from 0.
        line.color = rgbValue(unitColour(std::size_t(b.unit - 1)));
        line.width = 2.25;
        lib.chart_series_set_line(series, &line);
    }
    const QByteArray title = kTermDiscountedCumulativeCost.toUtf8();
    lib.chart_title_set_name(chart, title.constData());
    lib.chart_axis_set_name(chart->x_axis, "År");
    lib.chart_axis_set_name(chart->y_axis, "kr");
    lib.chart_axis_set_num_format(chart->y_axis, "#,##0");
    lib.chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
    lxw_chart_options placing{};
    placing.x_scale = 1.5;
    placing.y_scale = 1.35;
    // The chart moves with the cells above it but keeps its size when rows or columns under it are
    // resized.
    placing.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
    Book::check(lib.worksheet_insert_chart_opt(sh.raw(), row, 0, chart, &placing));
}

// The systems whose figures the summary shows: every system of a normal project, those of
// alternatives 1..AltNo in a comparison.
std::vector<int> shownSystems(const ProjectRecord& rec, const ProjectShape& shape) {
    // Entry i - 1 holds the alternative of system i. With AltNo 2 and systems in alternatives 1, 2
    // and 3, a comparison shows systems 1 and 2 and leaves out system 3.
    const std::vector<int> groupOf = alternativeOfSystems(rec);
    std::vector<int> systems;
    for (int i = 1; i <= int(groupOf.size()); ++i)
        if (!shape.comparative || groupOf[std::size_t(i - 1)] <= shape.altNo)
            systems.push_back(i);
    return systems;
}

// Gives an argument list for MIN or MAX, such as "Rate_1,Rate_2". Formulas in the file are written
// with commas between arguments, whatever the language of the client's spreadsheet.
QString namesOf(const char* field, const std::vector<int>& systems) {
    QStringList names;
    for (const int i : systems)
        names << fieldName(field, i);
    return names.join(u',');
}

// An assumption that spans the systems: the one value as a number, or "low–high unit" as the
// printed page writes the range.
struct RangeAssumption {
    // The field's name without the system number, which namesOf adds.
    const char* field;
    ClientUnit unit;
    int decimals;
    QByteArray format;
};

void writeRangeAssumption(Sheet& sh, int row, const RangeAssumption& a, const OverviewRange& r,
                          const QString& shown, const std::vector<int>& systems) {
    // The formula covers both outcomes: equal inputs give the plain number, unequal ones the text
    // "low–high unit". A client who changes one system's input thus moves the cell from one form
    // to the other without a new export.
    const QString names = namesOf(a.field, systems);
    const QString low = QStringLiteral("MIN(%1)").arg(names);
    const QString high = QStringLiteral("MAX(%1)").arg(names);
    // All the pieces go into one arg call, which fills the places in a single pass; text that has
    // been put in is not searched for further place markers. The no-break space keeps the unit on
    // the same line as the upper figure.
    const QString f = QStringLiteral("IF(%1=%2,%1,%3&\"\u2013\"&%4&%5)")
                          .arg(low, high, swedishNumberFormula(low, a.decimals),
                               swedishNumberFormula(high, a.decimals),
                               formulaText(QChar(0x00A0) + clientUnitText(a.unit)));
    // The cached value must have the kind the formula gives now: a number for a single value, the
    // page's text for a range. The number format is set on the text cell as well, for when changed
    // inputs make the values equal.
    if (r.single())
        sh.formula(row, 1, f, r.low, a.format.constData());
    else
        sh.textFormula(row, 1, f, shown, Style::Formula, a.format.constData());
}

// One running term on Hjälpberäkningar, a row for each system shown: the alternatives that
// have a system at its value, the value's part of the sentence where a system has it first,
// and 1 where that value is missing from some alternative. Returns the sentence's formula.
QString writeTermWorkings(Sheet& helper, int col, const ProjectRecord& rec,
                          const ProjectShape& shape, OverviewTerm term,
                          const std::vector<int>& systems) {
    // A term other than EnergyPrice is treated as the burning time, here and in valueOf, so a new
    // OverviewTerm needs a branch in both places.
    const char* field = term == OverviewTerm::EnergyPrice ? "EnergyPrice" : "BurningTime";
    const std::vector<int> groupOf = alternativeOfSystems(rec);
    const QString words = overviewTermWords(term);
    helper.text(kHelperTermsRow + 1, col, words + QStringLiteral(": alternativ"), Style::Heading);
    helper.text(kHelperTermsRow + 1, col + 1, words + QStringLiteral(": del av meningen"),
                Style::Heading);
    helper.text(kHelperTermsRow + 1, col + 2, words + QStringLiteral(": saknas i något alternativ"),
                Style::Heading);
    // Serves the cached results. The formulas compare the input cells themselves, and each
    // condition below is therefore worked out twice, once as formula text and once in C++; the two
    // must be changed together.
    const auto valueOf = [&](int i) {
        const auto s = rec.syst(i);
        return term == OverviewTerm::EnergyPrice ? s.EnergyPrice() : double(s.BurningTime());
    };
    QStringList parts;
    QStringList missing;
    for (std::size_t n = 0; n < systems.size(); ++n) {
        const int i = systems[n];
        // The headings stand on the row before the first system's. Rows follow the position in the
        // list, not the system number, so systems left out leave no gap.
        const int r = kHelperTermsRow + 2 + int(n);
        const QString own = fieldName(field, i);
        helper.text(r, 0, QStringLiteral("System %1").arg(i));
        // Whether no system before has the value.
        QStringList before;
        // The C++ counterpart of isFirst. With prices 1.20, 1.50 and 1.20 the first two systems
        // are first with their value and the third is not, so 1.20 enters the sentence once.
        bool first = true;
        for (std::size_t m = 0; m < n; ++m) {
            before << own + QStringLiteral("<>") + fieldName(field, systems[m]);
            first = first && valueOf(systems[m]) != valueOf(i);
        }
        // AND needs at least one argument, so the first system, which has none before it, gets
        // TRUE() instead.
        const QString isFirst = before.isEmpty() ? QStringLiteral("TRUE()")
                                                 : QStringLiteral("AND(%1)").arg(before.join(u','));
        // Which alternatives have a system at the value.
        QStringList raw, hits;
        std::vector<int> having;
        // Goes through the alternatives in rising order, which puts their numbers in order in the
        // list as well.
        for (int a = 1; a <= shape.altNo; ++a) {
            QStringList same;
            bool has = false;
            for (const int j : systems)
                if (groupOf[std::size_t(j - 1)] == a) {
                    same << own + u'=' + fieldName(field, j);
                    has = has || valueOf(j) == valueOf(i);
                }
            // An alternative without systems would give OR no arguments. FALSE() takes its place,
            // and the value then counts as missing from that alternative.
            const QString cond = same.isEmpty() ? QStringLiteral("FALSE()")
                                                : QStringLiteral("OR(%1)").arg(same.join(u','));
            // Every hit brings its own leading separator, so the pieces can be joined without
            // knowing which of them are empty.
            raw << QStringLiteral("IF(%1,\", %2\",\"\")").arg(cond).arg(a);
            hits << QStringLiteral("IF(%1,1,0)").arg(cond);
            if (has)
                having.push_back(a);
        }
        // Starts at the third character to drop the first separator: ", 1, 3" becomes "1, 3".
        const QString list = QStringLiteral("MID(%1,3,99)").arg(raw.join(u'&'));
        const QString count = hits.join(u'+');
        // The last argument of SUBSTITUTE picks which separator to replace, and count - 1 is the
        // last one: "1, 2, 4" has three hits, so the second comma gives "1, 2 och 4". With fewer
        // than two hits there is no separator and the occurrence would be below 1, which is an
        // error, hence the first branch.
        const QString named = QStringLiteral("IF(%2<2,%1,SUBSTITUTE(%1,\", \",\" och \",%2-1))")
                                  .arg(list, QStringLiteral("(%1)").arg(count));
        const QString alternatives = alternativesWords(having).mid(11); // after "alternativ "
        helper.textFormula(r, col, named, alternatives);
        const QString listCell = cellRef(r, col);
        // The system in the first row is first with its value by definition, so a later part has
        // one before it and can start with a comma. A system whose value has come earlier gives an
        // empty text.
        const QString part = QStringLiteral("IF(%1,%2%3&\" (alternativ \"&%4&\")\",\"\")")
                                 .arg(isFirst, n == 0 ? QString() : QStringLiteral("\", \"&"),
                                      clientFigureFormula(own, overviewTermUnit(term)), listCell);
        const QString partText = first ? (n == 0 ? QString() : QStringLiteral(", ")) +
                                             clientFigure(valueOf(i), overviewTermUnit(term)) +
                                             QStringLiteral(" (alternativ ") + alternatives + u')'
                                       : QString();
        helper.textFormula(r, col + 1, part, partText);
        // Marks a value that fewer than altNo alternatives have. With two alternatives at 1.20 and
        // 1.50, both values have a count of 1 and both rows give 1; if each alternative has
        // systems at both prices, the counts are 2 and the rows give 0.
        const QString gap = QStringLiteral("IF(AND(%1,%2<%3),1,0)")
                                .arg(isFirst, QStringLiteral("(%1)").arg(count))
                                .arg(shape.altNo);
        helper.formula(r, col + 2, gap, first && int(having.size()) < shape.altNo ? 1 : 0,
                       kFormatWhole);
        // These references carry the sheet's name because the sentence that uses them stands on
        // the summary sheet.
        parts << sheetCellRef(helper.name(), r, col + 1);
        missing << sheetCellRef(helper.name(), r, col + 2);
    }
    // One value missing from one alternative is enough to show the sentence, which then lists
    // every distinct value, also those that all alternatives share. Otherwise the cell is an empty
    // text.
    return QStringLiteral("IF(SUM(%1)>0,%2&%3&\".\",\"\")")
        .arg(missing.join(u','),
             formulaText(QStringLiteral("Alternativen räknas med olika %1: ").arg(words)),
             parts.join(u'&'));
}

// The summary sheet as it is written: the sheet, what it shows, the row reached, the blocks
// kept whole on a page, and where the unit table put each of its rows.
struct SummaryWriter {
    // The references point to the arguments and the local PageSetup of writeSummarySheet, which
    // outlive the writer. It is filled by position there, so a member added or moved here must be
    // added or moved there too.
    Sheet& sh;
    const ProjectRecord& rec;
    const ProjectShape& shape;
    const Overview& overview;
    PageSetup& setup;
    int units;
    bool total; // a normal project's total column after the units
    int years;
    bool hasFactor;
    // Holds one place marker, "%1", which arg replaces with the formula to protect.
    QString co2Guard; // "–" in place of a CO2 figure without an emission factor
    // The next row to write. Each section starts from it and leaves it below its last row, so the
    // order of the calls is the order on the sheet.
    int row = 0;
    int headRow = 0;              // the units' names
    // Filled as rows are written. A formula that refers to a row through unitCell must therefore
    // be built after that row exists.
    std::map<QString, int> rowOf; // the unit table's rows by label

    // A label that names the period, as a formula over it.
    QString periodLabel(const QString& label) const {
        // Cuts the label where the number of years stands and puts the Years name there: with 20
        // years, a label "A 20 B" becomes "A "&Years&" B". The label must contain the number, and
        // its first occurrence must be the period.
        const QString yearsText = QString::number(years);
        const qsizetype at = label.indexOf(yearsText);
        return formulaText(label.left(at)) + QStringLiteral("&Years&") +
               formulaText(label.mid(at + yearsText.size()));
    }
    QString unitCell(const QString& label, int unit) const {
        // A unit's number is also its column, as column 0 holds the labels. A label that has no
        // row yet makes at throw std::out_of_range.
        return cellRef(rowOf.at(label), unit);
    }
};

// Whose project it is, from Indata: a name typed there shows here. Long texts run on into the
// empty cells beside them.
void writeSummaryProject(SummaryWriter& w) {
    const auto h = w.rec.header();
    const struct {
        const char* label;
        const char* name;
        QString value;
    } projectLines[] = {{"Projekt", kNameProject, h.Project()},
                        {"Beskrivning", kNameProjectDescr, h.Descr()},
                        {"Datum", kNameProjectDate, h.Date()},
                        {"Utförd av", kNameProjectAuthor, h.Name()}};
    const int projectHead = w.row;
    for (const auto& line : projectLines) {
        w.sh.text(w.row, 0, QString::fromUtf8(line.label));
        // A plain reference to an empty cell shows 0; joining it to an empty text keeps an empty
        // input empty.
        w.sh.textFormula(w.row, 1, QStringLiteral("\"\"&") + QLatin1String(line.name), line.value,
                         Style::Note);
        ++w.row;
    }
    // Both rows of the span are included, hence row - 1: the last row written, not the next free
    // one.
    w.setup.keepWhole.push_back({projectHead, w.row - 1});
    ++w.row;
}

// The formula and the cached value of a row must express the same quantity: the first is what a
// spreadsheet recalculates, the second what is shown until it does.
std::vector<SummaryUnitRow> summaryUnitRows(const QString& co2Guard, int years) {
    return {
        {kTermInvestment,
         {},
         [](const SummaryUnitNames& n) { return n.investment; },
         [](const OverviewUnit& u) { return std::optional<double>(u.investment); },
         clientNumberFormat(ClientUnit::Kronor)},
        {kTermYearlyCost,
         {},
         [](const SummaryUnitNames& n) { return n.yearlyCost; },
         [](const OverviewUnit& u) { return std::optional<double>(u.yearlyCost); },
         clientNumberFormat(ClientUnit::KronorPerYear)},
        {kTermRunningCost,
         {},
         [](const SummaryUnitNames& n) { return n.runningCost; },
         [](const OverviewUnit& u) { return std::optional<double>(u.runningCost); },
         clientNumberFormat(ClientUnit::KronorPerYear)},
        {kTermEnergyUse,
         {},
         [](const SummaryUnitNames& n) { return n.energyUse; },
         [](const OverviewUnit& u) { return std::optional<double>(u.energyUse); },
         clientNumberFormat(ClientUnit::KwhPerYear)},
        {lccTerm(years), QString(), [](const SummaryUnitNames& n) { return n.lcc; },
         [](const OverviewUnit& u) { return std::optional<double>(u.lcc); },
         clientNumberFormat(ClientUnit::Kronor)},
        {kTermCo2PerYear,
         {},
         [co2Guard](const SummaryUnitNames& n) {
             // Energy in kWh times a factor in kg per kWh gives kilograms, and the division by
             // 1000 gives tonnes: 5000 kWh at 0.1 is 500 kg, or 0.5 tonnes.
             return co2Guard.arg(QStringLiteral("%1*Co2Factor/1000").arg(n.energyUse));
         },
         [](const OverviewUnit& u) { return u.co2PerYear; },
         clientNumberFormat(ClientUnit::TonnesPerYear),
         true},
    };
}

// The units side by side, a normal project's total last.
void writeSummaryUnits(SummaryWriter& w) {
    Sheet& sh = w.sh;
    int& row = w.row;
    const int units = w.units;
    // Kept for the sentence on the lowest life-cycle cost, which looks up the winner's name in
    // this row.
    w.headRow = row;
    for (int u = 0; u < units; ++u)
        sh.text(row, u + 1, w.overview.units[std::size_t(u)].name, Style::Total);
    if (w.total)
        sh.text(row, units + 1, w.overview.total->name, Style::Total);
    ++row;
    // The LCC's label names the period: a formula over it.
    const QString lccLabel = lccTerm(w.years);
    for (const SummaryUnitRow& r : summaryUnitRows(w.co2Guard, w.years)) {
        // The comparison table and the sentences below find their cells through this entry, so
        // this table has to be written before them.
        w.rowOf[r.label] = row;
        if (r.label == lccLabel)
            sh.textFormula(row, 0, w.periodLabel(r.label), r.label, Style::Plain);
        else
            sh.text(row, 0, r.label);
        // Writes one cell with its cached value. Without a factor the CO2 formula gives "–"
        // through its guard, so "–" is cached too, even if the unit has a value.
        const auto write = [&](int col, const OverviewUnit& u, const QString& f, Style style) {
            const std::optional<double> v = r.value(u);
            if (v && (!r.co2 || w.hasFactor))
                sh.formula(row, col, f, *v, r.format.constData(), style);
            else
                sh.textFormula(row, col, f, kOverviewNone, style, r.format.constData());
        };
        for (int u = 1; u <= units; ++u)
            write(u, w.overview.units[std::size_t(u - 1)], r.formula(summaryUnitNames(w.shape, u)),
                  Style::Formula);
        // The total sums the cells to its left. For CO2 it needs the guard of its own: SUM skips
        // texts, so a row of "–" would add up to 0 instead of "–".
        if (w.total) {
            const QString sum =
                QStringLiteral("SUM(%1:%2)").arg(cellRef(row, 1), cellRef(row, units));
            write(units + 1, *w.overview.total, r.co2 ? w.co2Guard.arg(sum) : sum, Style::Total);
        }
        ++row;
    }
    w.setup.keepWhole.push_back({w.headRow, row - 1});
}

// A row of the comparison table: label, formula of alternative k, cached value or words, format.
struct ComparisonRow {
    QString label;
    bool periodLabel;
    std::function<QString(int)> formula;
    std::function<std::optional<double>(const OverviewComparison&)> value;
    // Used when value is empty. Most rows give "–" here; the two pay-back rows give words that
    // tell why there is no figure.
    std::function<QString(const OverviewComparison&)> words; // the cached text
    QByteArray format;
};

// Some of the formulas hold a reference to the writer and look up rows when they are called, so
// the list must be used while w lives and after writeSummaryUnits. Extra investment is alternative
// k less alternative 1, while savings are alternative 1 less k, so a positive saving means that k
// uses or costs less.
std::vector<ComparisonRow> summaryComparisonRows(const SummaryWriter& w) {
    const QString co2SavingLabel = co2SavingTerm(w.years);
    const QString investment = kTermInvestment, running = kTermRunningCost, energy = kTermEnergyUse;
    const auto none = [](const OverviewComparison&) { return kOverviewNone; };
    return {
        {kTermExtraInvestment, false,
         [=, &w](int k) { return w.unitCell(investment, k) + u'-' + w.unitCell(investment, 1); },
         [](const OverviewComparison& c) { return std::optional<double>(c.extraInvestment); }, none,
         clientNumberFormat(ClientUnit::Kronor)},
        {kTermRunningSaving, false,
         [=, &w](int k) { return w.unitCell(running, 1) + u'-' + w.unitCell(running, k); },
         [](const OverviewComparison& c) { return std::optional<double>(c.runningSaving); }, none,
         clientNumberFormat(ClientUnit::KronorPerYear)},
        {kTermEnergySaving, false,
         [=, &w](int k) { return w.unitCell(energy, 1) + u'-' + w.unitCell(energy, k); },
         [](const OverviewComparison& c) { return std::optional<double>(c.energySaving); }, none,
         clientNumberFormat(ClientUnit::KwhPerYear)},
        {kTermEnergySavingPercent, false,
         [=, &w](int k) {
             // Percent of alternative 1's energy: 4000 kWh against 3000 gives 100*(4000-3000)/4000
             // = 25. A reference without energy use gives "–" instead of a division by zero.
             return QStringLiteral("IF(%1=0,%3,100*(%1-%2)/%1)")
                 .arg(w.unitCell(energy, 1), w.unitCell(energy, k), formulaText(kOverviewNone));
         },
         [](const OverviewComparison& c) { return c.energySavingPercent; }, none,
         clientNumberFormat(ClientUnit::Percent)},
        {kTermPayOff, false,
         [](int k) {
             const auto alt = [](const char* f, int i) {
                 return QStringLiteral("Alt_") + fieldName(f, i);
             };
             // The order of the tests decides the verdict. A yearly cost that is not lower gives
             // the Never words even if the alternative is cheaper to install; after that, an
             // installation cost that is no higher gives the Immediate words. Past both tests the
             // alternative costs more to install and less per year, and the PayOff name is shown
             // if it is above 0.
             return QStringLiteral("IF(%1>=%2,%3,IF(%4<=%5,%6,IF(%7>0,%7,%8)))")
                 .arg(alt("TotalCost", k), alt("TotalCost", 1),
                      formulaText(payOffWords(PayOffVerdict::Never)), alt("InstallCost", k),
                      alt("InstallCost", 1), formulaText(payOffWords(PayOffVerdict::Immediate)),
                      fieldName("PayOff", k), formulaText(payOffWords(PayOffVerdict::None)));
         },
         [](const OverviewComparison& c) { return c.payOff; },
         [](const OverviewComparison& c) { return payOffText(c); },
         clientNumberFormat(ClientUnit::Years)},
        {kTermDiscountedPayback, false, [](int k) { return fieldName("DiscountedPayback", k); },
         [](const OverviewComparison& c) { return c.discountedPayback; },
         [years = w.years](const OverviewComparison& c) { return discountedPaybackText(c, years); },
         clientNumberFormat(ClientUnit::Years)},
        {kTermIrr, false,
         [](int k) {
             // The IRR name holds a fraction and the row shows percent, so 0.08 becomes 8. If the
             // name holds a text instead of a rate, the cell shows "–".
             return QStringLiteral("IF(ISNUMBER(%1),%1*100,%2)")
                 .arg(fieldName("IRR", k), formulaText(kOverviewNone));
         },
         [](const OverviewComparison& c) {
             // Scaled as in the formula, so the cached figure and the recalculated one agree.
             return c.irr ? std::optional<double>(*c.irr * 100) : std::nullopt;
         },
         none, clientNumberFormat(ClientUnit::Percent)},
        {kTermDeltaLcc, false, [](int k) { return fieldName("DeltaLCC", k); },
         [](const OverviewComparison& c) { return std::optional<double>(c.deltaLcc); }, none,
         clientNumberFormat(ClientUnit::Kronor)},
        {co2SavingLabel, true,
         [=, &w](int k) {
             // Both sides are taken over the whole period: 4000 and 3000 kWh a year at 0.1 kg per
             // kWh over 20 years give 8 - 6 = 2 tonnes. The unit cells for energy are used, not
             // those for CO2, which hold a text when there is no factor.
             return w.co2Guard.arg(
                 QStringLiteral("(%1*Co2Factor/1000)*Years-(%2*Co2Factor/1000)*Years")
                     .arg(w.unitCell(energy, 1), w.unitCell(energy, k)));
         },
         [](const OverviewComparison& c) { return c.co2Saving; }, none,
         clientNumberFormat(ClientUnit::Tonnes)},
    };
}

// Each alternative against the first.
void writeSummaryComparison(SummaryWriter& w) {
    Sheet& sh = w.sh;
    int& row = w.row;
    ++row;
    const int compareHead = row;
    sh.text(row, 0, kComparisonHeading, Style::Total);
    // Alternative 2 stands in column 1 here but in column 2 of the unit table, as the reference
    // has no column of its own. The columns of the two tables do not line up.
    for (const OverviewComparison& c : w.overview.comparisons)
        sh.text(row, c.alternative - 1, w.overview.units[std::size_t(c.alternative - 1)].name,
                Style::Total);
    ++row;
    for (const ComparisonRow& r : summaryComparisonRows(w)) {
        if (r.periodLabel)
            sh.textFormula(row, 0, w.periodLabel(r.label), r.label, Style::Plain);
        else
            sh.text(row, 0, r.label);
        for (const OverviewComparison& c : w.overview.comparisons) {
            const int col = c.alternative - 1;
            const std::optional<double> v = r.value(c);
            // The formula is the same in both branches; the choice is whether a number or words
            // are cached for it.
            if (v)
                sh.formula(row, col, r.formula(c.alternative), *v, r.format.constData());
            else
                sh.textFormula(row, col, r.formula(c.alternative), r.words(c), Style::Formula,
                               r.format.constData());
        }
        ++row;
    }
    w.setup.keepWhole.push_back({compareHead, row - 1});
}

// The sentence on the lowest life-cycle cost, over the units' LCC row.
void writeSummaryLowestLcc(SummaryWriter& w) {
    ++w.row;
    // The unit table must have been written with the same number of years, since the years are
    // part of the label that finds the row.
    const int lccRow = w.rowOf.at(lccTerm(w.years));
    const QString lccs =
        QStringLiteral("%1:%2").arg(absoluteRef(lccRow, 1), absoluteRef(lccRow, w.units));
    const QString names =
        QStringLiteral("%1:%2").arg(absoluteRef(w.headRow, 1), absoluteRef(w.headRow, w.units));
    // The position of the lowest cost among the units. MATCH with 0 gives the first exact match,
    // so on a tie the alternative with the lowest number is named.
    const QString lowest = QStringLiteral("MATCH(MIN(%1),%1,0)").arg(lccs);
    // Position 1 is the reference and ends the sentence there; another position adds how much
    // lower it is than alternative 1. Costs of 100000, 90000 and 95000 give position 2 and a
    // difference of 10000. FIXED with 0 decimals rounds the difference to whole kronor.
    w.sh.textFormula(w.row, 0,
                     QStringLiteral("\"Lägst livscykelkostnad över \"&Years&\" år har \"&"
                                    "INDEX(%1,%2)&IF(%2=1,\", referensen.\",\", \"&"
                                    "FIXED(INDEX(%3,1)-MIN(%3),0)&\" kr lägre än alternativ "
                                    "1.\")")
                         .arg(names, lowest, lccs),
                     lowestLccSentence(w.overview), Style::Note);
    ++w.row;
}

// A sentence for each running term the alternatives are calculated with unlike; empty while
// they agree. Its workings are on the helper sheet.
void writeSummaryDifferingTerms(SummaryWriter& w, Sheet& helper) {
    const std::vector<int> systems = shownSystems(w.rec, w.shape);
    // The workings have fixed rows on the helper sheet, from kHelperTermsRow down, with the
    // systems' labels in column 0.
    helper.text(kHelperTermsRow, 0, QStringLiteral("Elpris och drifttid per alternativ"),
                Style::Heading);
    int col = 1;
    for (const OverviewTerm term : {OverviewTerm::EnergyPrice, OverviewTerm::BurningTime}) {
        const QString f = writeTermWorkings(helper, col, w.rec, w.shape, term, systems);
        // Stays empty when the overview has no entry for the term, which matches the empty text of
        // the formula.
        QString cached;
        for (const OverviewDifferingTerm& d : w.overview.differingTerms)
            if (d.term == term)
                cached = differingTermSentence(d);
        w.sh.textFormula(w.row, 0, f, cached, Style::Note);
        // The row is taken even when the sentence is empty, as a changed input can fill it later.
        ++w.row;
        // Each term uses three columns of workings: the first takes 1 to 3 and the second 4 to 6.
        col += 3;
    }
}

// The systems of summary unit u (from 1; units + 1 is a normal project's total).
std::vector<int> unitSystems(const SummaryWriter& w, int u) {
    // A comparison gathers the systems of alternative u. In a normal project a unit is one system,
    // and the number after the last unit means all of them.
    if (w.shape.comparative)
        return systemsOfAlternative(w.rec, u);
    if (u <= w.units)
        return {u};
    std::vector<int> all;
    for (int i = 1; i <= w.shape.systNo; ++i)
        all.push_back(i);
    return all;
}

// "AND(ISNUMBER(SystemFlux_1),ISNUMBER(SystemFlux_2))" and "(SystemFlux_1+SystemFlux_2)".
QString allNumbers(const char* field, const std::vector<int>& systems) {
    // Every system has to have a number before a sum is shown. With one missing, the unit gets "–"
    // rather than a sum that leaves a system out.
    QStringList tests;
    for (const int i : systems)
        tests << QStringLiteral("ISNUMBER(%1)").arg(fieldName(field, i));
    return QStringLiteral("AND(%1)").arg(tests.join(u','));
}
// The parentheses let the sum stand on either side of a division. The plus sign gives an error
// where a term is a text, unlike SUM, which would skip it, so sums that may meet missing data are
// tested with ISNUMBER first.
QString sumOf(const char* field, const std::vector<int>& systems) {
    QStringList names;
    for (const int i : systems)
        names << fieldName(field, i);
    return u'(' + names.join(u'+') + u')';
}

QString unitKey(const SummaryWriter& w, int u) {
    return u > w.units ? QStringLiteral("Total") : QString::number(u);
}

// One row over the unit columns: each cell a formula with the unit's figure cached, "–"
// where it has none, under the name <name>_<u>.
void writeOutputRow(SummaryWriter& w, const QString& label, const char* name,
                    const std::function<QString(int)>& formula,
                    const std::function<std::optional<double>(const UnitOutputs&)>& value,
                    const OverviewOutputs& outputs, const char* format) {
    w.sh.text(w.row, 0, label);
    const int columns = w.units + (w.total ? 1 : 0);
    for (int u = 1; u <= columns; ++u) {
        // A total column needs outputs.total to be set, and outputs.units must have at least as
        // many entries as there are units.
        const UnitOutputs& o = u > w.units ? *outputs.total : outputs.units.at(std::size_t(u - 1));
        const std::optional<double> v = value(o);
        const QString f = formula(u);
        if (v)
            w.sh.formula(w.row, u, f, *v, format);
        else
            w.sh.textFormula(w.row, u, f, kOverviewNone, Style::Formula, format);
        // The name is defined whether the cell shows a figure or "–", so a formula that refers to
        // it keeps working when the data come or go.
        w.sh.name(QString::fromLatin1(name) + u'_' + unitKey(w, u), w.row, u);
    }
    // Recorded after the cells, so a formula of this row cannot find its own row through unitCell,
    // but later rows can.
    w.rowOf[label] = w.row;
    ++w.row;
}

// The units' light, as the unit table's rows go on, when some unit has light data.
void writeSummaryLight(SummaryWriter& w, const OverviewOutputs& outputs) {
    const QString none = formulaText(kOverviewNone);
    // Looks up the row when it is called, not here, which is why it can be defined before the flux
    // row is written. The flux row has to remain the first of the light rows.
    const auto flux = [&w](int u) { return w.unitCell(kTermLuminousFlux, u); };
    writeOutputRow(
        w, kTermLuminousFlux, "UnitFlux",
        [&](int u) {
            const std::vector<int> s = unitSystems(w, u);
            return QStringLiteral("IF(%1,%2,%3)")
                .arg(allNumbers("SystemFlux", s), sumOf("SystemFlux", s), none);
        },
        [](const UnitOutputs& o) { return o.light.flux; }, outputs, kFormatWhole);
    writeOutputRow(
        w, kTermEfficacy, "UnitEfficacy",
        [&](int u) {
            // Total flux over total power, not the mean of the systems' efficacies: 10000 and
            // 20000 over 100 and 150 give 30000/250 = 120, while the mean of 100 and 133.3 would
            // be 116.7. A power sum of 0 gives "–".
            const QString power = sumOf("InstPower", unitSystems(w, u));
            return QStringLiteral("IF(ISNUMBER(%1),IF(%2>0,%1/%2,%3),%3)")
                .arg(flux(u), power, none);
        },
        [](const UnitOutputs& o) { return o.light.efficacy; }, outputs, kFormatWhole);
    if (w.shape.comparative)
        writeOutputRow(
            w, kTermFluxRelative, "UnitFluxRelative",
            [&](int u) {
                // Alternative 1 is the reference and shows "–" rather than 100 percent of itself.
                if (u == 1)
                    return none;
                // A flux of 9000 against 10000 for alternative 1 gives 90. The nested test keeps a
                // reference flux of 0 from being divided by.
                return QStringLiteral("IF(AND(ISNUMBER(%1),ISNUMBER(%2)),IF(%2>0,100*%1/%2,%3),%3)")
                    .arg(flux(u), flux(1), none);
            },
            [](const UnitOutputs& o) { return o.fluxRelative; }, outputs, kFormatWhole);
    writeOutputRow(
        w, kTermCostPerLight, "UnitCostPerMlmh",
        [&](int u) {
            const std::vector<int> s = unitSystems(w, u);
            const QString hours = sumOf("LumenHours", s);
            // The whole yearly cost over the whole amount of light. The flux cell is tested first,
            // so a unit with incomplete light data shows "–" here too.
            return QStringLiteral("IF(ISNUMBER(%1),IF(%2>0,%3/%2,%4),%4)")
                .arg(flux(u), hours, sumOf("TotalCost", s), none);
        },
        [](const UnitOutputs& o) { return o.light.costPerMlmh; }, outputs, kFormatFactor2);
}

// For each alternative giving more than kLessLightNoticeLimit percent less light than
// alternative 1, the page's sentence on it; empty while the light is alike or not known. A
// formula over the flux row, so that a changed flux says so.
void writeSummaryLessLight(SummaryWriter& w, const OverviewOutputs& outputs) {
    const std::vector<QString> sentences = lightSentences(outputs);
    for (int k = 2; k <= w.units; ++k) {
        // Needs the row of relative flux, so the light rows must have been written for a
        // comparison before this.
        const QString relative = w.unitCell(kTermFluxRelative, k);
        const QString less = QStringLiteral("(100-%1)").arg(relative);
        // A relative flux of 85 means 15 percent less light, and a difference equal to the limit
        // gives no sentence. The percent sign followed by a space is plain text to arg, as a place
        // marker needs a digit.
        const QString f =
            QStringLiteral("IF(AND(ISNUMBER(%1),%2>%3),\"Alternativ %4 ger \"&FIXED(%2,0)&\" % "
                           "mindre ljusflöde än alternativ 1; jämförelsen gäller inte samma "
                           "ljus.\",\"\")")
                .arg(relative, less, QString::number(kLessLightNoticeLimit), QString::number(k));
        // The space and the word after the number keep alternative 1 from matching the sentence on
        // alternative 12.
        const QString start = QStringLiteral("Alternativ %1 ger ").arg(k);
        QString cached;
        for (const QString& sentence : sentences)
            if (sentence.startsWith(start))
                cached = sentence;
        // Each alternative from 2 up gets its row and its name, also when the text is empty, so
        // that a changed flux has somewhere to show.
        w.sh.textFormula(w.row, 0, f, cached, Style::Note);
        w.sh.name(QStringLiteral("LessLight_%1").arg(k), w.row, 0);
        ++w.row;
    }
}

// A verdict over a figure and its limit, "–" while the figure is missing.
QString verdictFormula(const QString& figure, const QString& limit) {
    // A figure equal to its limit meets it: 20 against 20 passes. Either value being a text gives
    // "–". The words come from meetsWords, as do the cached ones.
    return QStringLiteral("IF(AND(ISNUMBER(%1),ISNUMBER(%2)),IF(%1<=%2,%3,%4),%5)")
        .arg(figure, limit, formulaText(meetsWords(true)), formulaText(meetsWords(false)),
             formulaText(kOverviewNone));
}

// Each room checked at the criterion's time against its limit, then each building check.
void writeSummaryChecks(SummaryWriter& w, const OverviewOutputs& outputs) {
    const std::vector<OverviewLine> lines = leniLines(w.overview, outputs);
    if (lines.empty())
        return;
    // Runs through lines across both loops. The labels match because lines lists the rooms first
    // and the buildings after them, in the order used here; running past the end makes at throw.
    std::size_t line = 0;
    w.sh.text(w.row, 1, kTermLeni, Style::Total);
    w.sh.text(w.row, 2, QStringLiteral("Gränsvärde"), Style::Total);
    w.sh.text(w.row, 3, QStringLiteral("Bedömning"), Style::Total);
    ++w.row;
    // The figure, the limit and the verdict are dereferenced without a test below, so checkedRooms
    // must return rooms that have all three.
    for (const SystemLeni& s : checkedRooms(outputs)) {
        w.sh.text(w.row, 0, lines.at(line++).label);
        w.sh.formula(w.row, 1, fieldName("SystemLeniAtCriterion", s.system),
                     *s.leniAtCriterionHours, kFormatFactor2);
        w.sh.formula(w.row, 2, fieldName("Limit", s.system), *s.limit, kFormatFactor2);
        w.sh.textFormula(w.row, 3,
                         verdictFormula(fieldName("SystemLeniAtCriterion", s.system),
                                        fieldName("Limit", s.system)),
                         meetsWords(*s.meets));
        w.sh.name(fieldName("RoomVerdict", s.system), w.row, 3);
        ++w.row;
    }
    const int columns = w.units + (w.total ? 1 : 0);
    for (int u = 1; u <= columns; ++u) {
        const UnitOutputs& o = u > w.units ? *outputs.total : outputs.units.at(std::size_t(u - 1));
        // A unit without a building check gets no row and uses up no label.
        if (!o.building)
            continue;
        // Refers to the cell in the LENI row above, so writeSummaryLeni writes that row before it
        // calls this. In these rows columns 1 to 3 are figure, limit and verdict, not units.
        const QString leni = w.unitCell(kTermLeni, u);
        w.sh.text(w.row, 0, lines.at(line++).label);
        w.sh.formula(w.row, 1, leni, o.building->leni, kFormatFactor2);
        w.sh.formula(w.row, 2, QStringLiteral("BuildingLimit"), o.building->limit, kFormatFactor2);
        w.sh.textFormula(w.row, 3, verdictFormula(leni, QStringLiteral("BuildingLimit")),
                         meetsWords(o.building->meets));
        w.sh.name(QStringLiteral("BuildingVerdict_") + unitKey(w, u), w.row, 3);
        ++w.row;
    }
}

// The LENI block: each unit's, then the checks against the criteria's limits.
void writeSummaryLeni(SummaryWriter& w, const OverviewOutputs& outputs) {
    ++w.row;
    const int head = w.row;
    w.sh.text(w.row++, 0, kLeniHeading, Style::Total);
    writeOutputRow(
        w, kTermLeni, "UnitLeni",
        [&](int u) {
            const std::vector<int> s = unitSystems(w, u);
            // The energy of the systems, parasitic energy included, over their summed area:
            // (5000+200)/260 = 20. A room without an area makes the unit's figure "–".
            return QStringLiteral("IF(%1,(%2+%3)/%4,%5)")
                .arg(allNumbers("RoomArea", s), sumOf("EnergyUse", s), sumOf("ParasiticEnergy", s),
                     sumOf("RoomArea", s), formulaText(kOverviewNone));
        },
        [](const UnitOutputs& o) { return o.leni; }, outputs, kFormatFactor2);
    writeSummaryChecks(w, outputs);
    // The unit row and all its checks are held together as one group, from the heading down to the
    // last check.
    w.setup.keepWhole.push_back({head, w.row - 1});
}

// The assumptions the figures rest on, each the input cell it comes from.
void writeSummaryAssumptions(SummaryWriter& w) {
    Sheet& sh = w.sh;
    int& row = w.row;
    ++row;
    const int assumptionsHead = row;
    sh.text(row++, 0, kAssumptionsHeading, Style::Total);
    const std::vector<OverviewLine> lines = assumptionLines(w.overview.assumptions);
    // A copy without the factor yields the page's own words for a missing one, taken from the last
    // line. This relies on the factor being the last assumption.
    OverviewAssumptions noFactor = w.overview.assumptions;
    noFactor.co2Factor.reset();
    const QString notGiven = assumptionLines(noFactor).back().value;
    const std::vector<int> systems = shownSystems(w.rec, w.shape);
    const OverviewAssumptions& a = w.overview.assumptions;
    const struct {
        RangeAssumption assumption;
        const OverviewRange* range;
    } ranges[] = {
        {{"Rate", ClientUnit::Percent, clientDecimals(ClientUnit::Percent),
          clientNumberFormat(ClientUnit::Percent)},
         &a.rate},
        {{"WriteOff", ClientUnit::Years, 0, kFormatYears}, &a.writeOff},
        {{"EnergyPrice", ClientUnit::KronorPerKwh, clientDecimals(ClientUnit::KronorPerKwh),
          clientNumberFormat(ClientUnit::KronorPerKwh)},
         &a.energyPrice},
        {{"BurningTime", ClientUnit::HoursPerYear, clientDecimals(ClientUnit::HoursPerYear),
          clientNumberFormat(ClientUnit::HoursPerYear)},
         &a.burningTime},
    };
    // In the page's order: period, increase, the four that span the systems, the factor.
    for (std::size_t l = 0; l < lines.size(); ++l) {
        sh.text(row, 0, lines[l].label);
        if (l == 0) {
            sh.formula(row, 1, QStringLiteral("Years"), w.years, kFormatYears);
        } else if (l == 1) {
            sh.formula(row, 1, QStringLiteral("Escalation"), a.escalation,
                       clientNumberFormat(ClientUnit::Percent).constData());
        } else if (l - 2 < std::size(ranges)) {
            const auto& r = ranges[l - 2];
            writeRangeAssumption(sh, row, r.assumption, *r.range, lines[l].value, systems);
        } else {
            const QString factor =
                QStringLiteral("IF(ISNUMBER(Co2Factor),Co2Factor,%1)").arg(formulaText(notGiven));
            const QByteArray factorFormat = clientNumberFormat(ClientUnit::KgPerKwh);
            // The formula tests the input cell itself, so a factor typed in later replaces the
            // words, and the format is already set for it.
            if (w.hasFactor)
                sh.formula(row, 1, factor, *a.co2Factor, factorFormat.constData());
            else
                sh.textFormula(row, 1, factor, notGiven, Style::Formula, factorFormat.constData());
        }
        ++row;
    }
    w.setup.keepWhole.push_back({assumptionsHead, row - 1});
}

} // namespace

PageSetup writeSummarySheet(Sheet& sh, Sheet* helper, const ProjectRecord& rec,
                            const ProjectShape& shape, const Overview& overview,
                            const Sheet& lifeCycle, const std::vector<LifeCycleBlock>& blocks,
                            const OverviewOutputs& outputs) {
    PageSetup setup;
    // With a single unit the total would repeat that unit's column, so it is left out.
    const bool total = overview.total && overview.units.size() > 1;
    const int units = int(overview.units.size());
    const int columns = units + (total ? 1 : 0);
    // More than three columns of figures turn the page: three systems with a total make four and
    // print in landscape.
    setup.landscape = columns > 3;
    // The values follow the order of the members: after the guard come row, headRow and the empty
    // rowOf. The writers add their groups to setup through the reference, and the same object is
    // returned.
    SummaryWriter w{sh,
                    rec,
                    shape,
                    overview,
                    setup,
                    units,
                    total,
                    overview.assumptions.years,
                    overview.assumptions.co2Factor.has_value(),
                    QStringLiteral("IF(ISNUMBER(Co2Factor),%1,") + formulaText(kOverviewNone) +
                        u')',
                    0,
                    0,
                    {}};
    sh.text(w.row, 0, QStringLiteral("Sammanfattning"), Style::Title);
    w.row += 2;
    setup.titleRows = 1;

    writeSummaryProject(w);
    writeSummaryUnits(w);
    // One unit with a flux is enough for the light rows; units without one show "–" in them.
    const bool anyLight =
        std::any_of(outputs.units.begin(), outputs.units.end(),
                    [](const UnitOutputs& u) { return u.light.flux.has_value(); });
    // Comes straight after the unit table, whose rows these continue, and before the comparison
    // part, which reads the relative flux.
    if (anyLight)
        writeSummaryLight(w, outputs);
    if (shape.comparative && !overview.comparisons.empty()) {
        // Needs the unit table's rows, as does the sentence on the lowest cost after it.
        writeSummaryComparison(w);
        writeSummaryLowestLcc(w);
        if (anyLight)
            writeSummaryLessLight(w, outputs);
        if (helper)
            writeSummaryDifferingTerms(w, *helper);
    }
    if (outputs.anyArea)
        writeSummaryLeni(w, outputs);
    writeSummaryAssumptions(w);

    int row = w.row;
    ++row;
    writeSummaryChart(sh, row, lifeCycle, blocks);
    // Moves the chart whole to the next page rather than letting a page break cut through it.
    setup.keepWhole.push_back({row, row + kSummaryChartRows});
    // Rows below the chart count for the page model, though nothing is written there.
    sh.text(row + kSummaryChartRows, 0, QString());

    // Runs last because the fit uses the widest text noted so far; a text written after it would
    // not count. The label column is at least 30 characters wide and the figure columns 16.
    sh.fitColumns(0, 0, 30);
    sh.fitColumns(1, columns, 16);
    return setup;
}

} // namespace lumora::workbook
