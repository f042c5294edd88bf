// SPDX-License-Identifier: GPL-3.0-or-later
// Livscykel: the life-cycle cost year by year, one block a unit, and Hjälpberäkningar: the
// trial rates behind the internal rate of return and the crossings behind the discounted
// pay-back, kept off the printed life-cycle pages.
#include "workbook/SheetWriters.h"

#include "core/AlternativeGroups.h"
#include "model/LifeCycleTable.h"
#include "workbook/CellNames.h"
#include "workbook/NumberFormats.h"

#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace lumora::workbook {

namespace {

// One system's columns in a unit's block: investments less the residual value, running costs,
// and their present value at the system's own rate.
struct SystemColumns {
    // The 1-based system number, which is also the suffix of its defined names, as in Rate_2.
    int system;
    int investment;
    int running;
    int present;
};

// Hjälpberäkningar: one row per year (and per trial rate) from kHelperFirstRow; the shared
// trial rate column, then five columns for each alternative 2..n.
constexpr int kHelperHeadingRow = 3;
constexpr int kHelperFirstRow = 4;
constexpr int kHelperRateCol = 1;
struct HelperColumns {
    int difference, crossing, overtaking, trial, change;
};
HelperColumns helperColumnsOf(int alternative) {
    const int first = kHelperRateCol + 1 + 5 * (alternative - 2);
    return {first, first + 1, first + 2, first + 3, first + 4};
}

// The rates tried, spread evenly in ln(1 + rate) over (-99 %, 1000 %].
const double kLowestGrowth = std::log(0.01);
const double kHighestGrowth = std::log(11.0);
// Step 0 gives 0.01 - 1 = -99 % and step kLastYearRow gives 11 - 1 = 1000 %; between them 1 + rate
// grows by the same factor each step. The formula in writeHelperStart repeats this calculation
// with its own constants, so a change to the limits must be made in both places.
double trialRate(int j) {
    return std::exp(kLowestGrowth + (kHighestGrowth - kLowestGrowth) * j / kLastYearRow) - 1;
}

void writeHelperStart(Sheet& helper) {
    helper.text(0, 0, QStringLiteral("Hjälpberäkningar"), Style::Title);
    helper.text(
        1, 0,
        QStringLiteral("Prövade räntor för internräntan och ackumulerade nuvärden för den "
                       "diskonterade återbetalningstiden, per alternativ mot alternativ 1."),
        Style::Note);
    helper.text(kHelperHeadingRow, 0, QStringLiteral("År / steg"), Style::Heading);
    helper.text(kHelperHeadingRow, kHelperRateCol, QStringLiteral("Prövad ränta"), Style::Heading);
    helper.height(kHelperHeadingRow, 48);
    for (int j = 0; j <= kLastYearRow; ++j) {
        const int r = kHelperFirstRow + j;
        helper.number(r, 0, j, kFormatWhole, Style::Year);
        // The step number is read from column A of the same row, and trialRate supplies the value
        // stored beside the formula.
        helper.formula(r, kHelperRateCol,
                       QStringLiteral("EXP(LN(0.01)+(LN(11)-LN(0.01))*%1/%2)-1")
                           .arg(cellRef(r, 0))
                           .arg(kLastYearRow),
                       trialRate(j), kFormatRateOfReturn);
    }
}

// The verdict "not within the period" over the period's cell, in the overview's words.
QString notWithinPeriodFormula() {
    // Builds the verdict by formatting it with a marker number and cutting the text where the
    // marker stands. The two halves become string constants with the name Years between them, so
    // the sentence follows the period when the reader changes it.
    OverviewComparison never;
    never.discountedPaybackVerdict = DiscountedPaybackVerdict::Never;
    // The cut needs a number that the text shows as these same plain digits and that occurs
    // nowhere earlier in it; a short number could match something else.
    const int marker = 987654321;
    const QString text = discountedPaybackText(never, marker);
    const QString number = QString::number(marker);
    const qsizetype at = text.indexOf(number);
    return formulaText(text.left(at)) + QStringLiteral("&Years&") +
           formulaText(text.mid(at + number.size()));
}

// The year rows of a unit as the formulas work them out, for the cached values.
struct UnitYears {
    // Indexed by year from 0 to kLastYearRow and summed over the unit's systems: the amounts,
    // those amounts discounted at each system's own rate, and the running total of the discounted
    // ones.
    std::vector<double> amount, present, cumulative;
};

// What a block needs of the blocks before it: the base unit's rows.
struct BaseBlock {
    // Filled once unit 1 has been written and read by the later alternatives, so unit 1 must come
    // first among the units.
    int amountCol = 0, cumulativeCol = 0, firstYear = 0;
    UnitYears years;
};

// Where alternative k's comparison lies: its columns and rows on the life-cycle sheet (`life`)
// and its columns on the helper sheet.
struct ComparisonPlace {
    int k;
    HelperColumns hc;
    QString life;
    int cumulativeCol, savingCol, firstYear, lastYear, paybackRow, irrRow;
};
constexpr int kHelperLastRow = kHelperFirstRow + kLastYearRow;

void writeComparisonHeadings(Sheet& helper, const ComparisonPlace& p) {
    helper.text(
        kHelperHeadingRow, p.hc.difference,
        QStringLiteral("Alternativ %1: ackumulerat nuvärde mot alternativ 1 ( kr )").arg(p.k),
        Style::Heading);
    helper.text(kHelperHeadingRow, p.hc.crossing,
                QStringLiteral("Alternativ %1: korsning").arg(p.k), Style::Heading);
    helper.text(kHelperHeadingRow, p.hc.overtaking,
                QStringLiteral("Alternativ %1: blir dyrare").arg(p.k), Style::Heading);
    helper.text(
        kHelperHeadingRow, p.hc.trial,
        QStringLiteral("Alternativ %1: besparingens nuvärde vid prövad ränta ( kr )").arg(p.k),
        Style::Heading);
    helper.text(kHelperHeadingRow, p.hc.change,
                QStringLiteral("Alternativ %1: teckenbyte").arg(p.k), Style::Heading);
}

// The helper rows of every year: the difference to alternative 1 with its crossings, and the
// saving's present value at each trial rate with its changes of sign.
void writeComparisonYears(Sheet& helper, const ComparisonPlace& p, const BaseBlock& base,
                          const UnitYears& own, const std::vector<double>& saving) {
    const int hFirst = kHelperFirstRow;
    // The first year whose accumulated cost is no more than alternative 1's, after a year 0
    // that costs more: the crossing, interpolated linearly within its year.
    double differenceBefore = 0, trialBefore = 0;
    for (int t = 0; t <= kLastYearRow; ++t) {
        const int r = hFirst + t;
        const double difference =
            own.cumulative[std::size_t(t)] - base.years.cumulative[std::size_t(t)];
        helper.formula(r, p.hc.difference,
                       sheetCellRef(p.life, p.firstYear + t, p.cumulativeCol) + u'-' +
                           sheetCellRef(p.life, base.firstYear + t, base.cumulativeCol),
                       difference, kFormatKr);
        const bool crossing = t > 0 && differenceBefore > 0 && difference <= 0;
        helper.formula(r, p.hc.crossing,
                       t == 0
                           ? QStringLiteral("0")
                           : QStringLiteral("IF(AND(%1>0,%2<=0),1,0)")
                                 .arg(cellRef(r - 1, p.hc.difference), cellRef(r, p.hc.difference)),
                       crossing ? 1 : 0, kFormatWhole);
        // The other way: no dearer the year before, dearer now.
        const bool overtaking = t > 0 && differenceBefore <= 0 && difference > 0;
        helper.formula(r, p.hc.overtaking,
                       t == 0
                           ? QStringLiteral("0")
                           : QStringLiteral("IF(AND(%1<=0,%2>0),1,0)")
                                 .arg(cellRef(r - 1, p.hc.difference), cellRef(r, p.hc.difference)),
                       overtaking ? 1 : 0, kFormatWhole);
        differenceBefore = difference;

        // Present values at the trial rates over (-99 %, 1000 %] find the bracket of the rate
        // of return, and IRR starts from the bracket's middle.
        const double trial = presentValue(saving, trialRate(t));
        helper.formula(r, p.hc.trial,
                       QStringLiteral("%1+NPV(%2,%3)")
                           .arg(sheetCellRef(p.life, p.firstYear, p.savingCol),
                                cellRef(r, kHelperRateCol),
                                sheetColumnRange(p.life, p.savingCol, p.firstYear + 1, p.lastYear)),
                       trial, kFormatScientific);
        const bool change =
            t > 0 && ((trial > 0 && trialBefore < 0) || (trial < 0 && trialBefore > 0));
        helper.formula(r, p.hc.change,
                       t == 0 ? QStringLiteral("0")
                              : QStringLiteral("IF(SIGN(%1)*SIGN(%2)<0,1,0)")
                                    .arg(cellRef(r - 1, p.hc.trial), cellRef(r, p.hc.trial)),
                       change ? 1 : 0, kFormatWhole);
        trialBefore = trial;
    }
}

void writeDiscountedPayback(Sheet& sh, Sheet& helper, const OverviewComparison& cmp, int years,
                            const ComparisonPlace& p) {
    const int hFirst = kHelperFirstRow, hLast = kHelperLastRow;
    sh.text(p.paybackRow, 0, kTermDiscountedPayback);
    const QString differences = sheetColumnRange(helper.name(), p.hc.difference, hFirst, hLast);
    const QString crossing =
        QStringLiteral("MATCH(1,%1,0)")
            .arg(sheetColumnRange(helper.name(), p.hc.crossing, hFirst, hLast));
    const QString overtaking =
        QStringLiteral("MATCH(1,%1,0)")
            .arg(sheetColumnRange(helper.name(), p.hc.overtaking, hFirst, hLast));
    // Within the year of a change, linearly: the row `match` holds year match - 1.
    const auto within = [&](const QString& match) {
        return QStringLiteral("%1-2+INDEX(%2,%1-1)/(INDEX(%2,%1-1)-INDEX(%2,%1))")
            .arg(match, differences);
    };
    OverviewComparison immediate;
    immediate.discountedPaybackVerdict = DiscountedPaybackVerdict::Immediate;
    // No dearer at year 0: at once, unless it becomes dearer later; dearer: the years it takes
    // to catch up, if it does within the period.
    const QString payback =
        QStringLiteral("IF(%1<=0,IF(ISNA(%2),%3,%4&%5),IF(ISNA(%6),%7,%8))")
            .arg(sheetCellRef(helper.name(), hFirst, p.hc.difference), overtaking,
                 formulaText(discountedPaybackText(immediate, years)),
                 formulaText(kDearerAfterStart),
                 clientFigureFormula(within(overtaking), ClientUnit::Years), crossing,
                 notWithinPeriodFormula(), within(crossing));
    const QByteArray yearsFormat = clientNumberFormat(ClientUnit::Years);
    if (cmp.discountedPayback)
        sh.formula(p.paybackRow, p.savingCol, payback, *cmp.discountedPayback,
                   yearsFormat.constData());
    else
        sh.textFormula(p.paybackRow, p.savingCol, payback, discountedPaybackText(cmp, years),
                       Style::Formula, yearsFormat.constData());
    sh.name(fieldName("DiscountedPayback", p.k), p.paybackRow, p.savingCol);
}

void writeRateOfReturn(Sheet& sh, Sheet& helper, const OverviewComparison& cmp,
                       const ComparisonPlace& p) {
    const int hFirst = kHelperFirstRow, hLast = kHelperLastRow;
    sh.text(p.irrRow, 0, QStringLiteral("Internränta på merinvesteringen, %"));
    const QString savings = QStringLiteral("%1:%2").arg(absoluteRef(p.firstYear, p.savingCol),
                                                        absoluteRef(p.lastYear, p.savingCol));
    const QString rates = sheetColumnRange(helper.name(), kHelperRateCol, hFirst, hLast);
    const QString first = QStringLiteral("MATCH(1,%1,0)")
                              .arg(sheetColumnRange(helper.name(), p.hc.change, hFirst, hLast));
    // A return only of an extra investment (a saving below 0 at year 0) whose savings' present
    // value changes sign once over the trial rates; several changes: several rates, none the
    // return. The trial rates are coarser than the calculation's grid: two roots within one
    // step show no change here and none there.
    const QString changes =
        QStringLiteral("SUM(%1)").arg(sheetColumnRange(helper.name(), p.hc.change, hFirst, hLast));
    const QString irr =
        QStringLiteral("IF(OR(%4>=0,%5<>1),\"–\",IFERROR(IRR(%2,(INDEX(%3,%1-1)+INDEX(%3,%1))/"
                       "2),\"–\"))")
            .arg(first, savings, rates, absoluteRef(p.firstYear, p.savingCol), changes);
    if (cmp.irr)
        sh.formula(p.irrRow, p.savingCol, irr, *cmp.irr, kFormatRateOfReturn);
    else
        sh.textFormula(p.irrRow, p.savingCol, irr, QStringLiteral("–"), Style::Formula,
                       kFormatRateOfReturn);
    sh.name(fieldName("IRR", p.k), p.irrRow, p.savingCol);
}

// Alternative k's discounted pay-back and internal rate of return over the helper columns.
void writeComparisonCells(Sheet& sh, Sheet& helper, const Overview& overview, int k,
                          const BaseBlock& base, const UnitYears& own, int cumulativeCol,
                          int savingCol, int firstYear, int paybackRow, int irrRow,
                          const std::vector<double>& saving) {
    const ComparisonPlace place{
        k,         helperColumnsOf(k),       sh.name(),  cumulativeCol, savingCol,
        firstYear, firstYear + kLastYearRow, paybackRow, irrRow};
    writeComparisonHeadings(helper, place);
    writeComparisonYears(helper, place, base, own, saving);
    const OverviewComparison& cmp = overview.comparisons[std::size_t(k - 2)];
    writeDiscountedPayback(sh, helper, cmp, overview.assumptions.years, place);
    writeRateOfReturn(sh, helper, cmp, place);
}

// A normal project's sum of every system: LCC and EAC, as the life-cycle window's "Totalt".
int writeLifeCycleTotal(Sheet& sh, const LifeCycleResult& lcc, int row) {
    // The total stands above the blocks it adds up, whose rows are not yet settled. Its formulas
    // therefore use the names LCC_1, LCC_2 and so on, which writeLifeCycleSheet defines as it
    // writes each unit.
    const LifeCycleUnit total = lifeCycleTotal(lcc);
    QStringList lccTerms, eacTerms;
    for (const LifeCycleUnit& u : lcc.units) {
        lccTerms << fieldName("LCC", u.number);
        eacTerms << fieldName("EAC", u.number);
    }
    sh.text(row, 0, kLifeCycleTotal, Style::Title);
    ++row;
    sh.text(row, 0, QStringLiteral("Livscykelkostnad (LCC), kr"), Style::Total);
    sh.formula(row, 1, lccTerms.join(u'+'), total.figures.lcc, kFormatKr, Style::Total);
    sh.name(QStringLiteral("LCC_Total"), row, 1);
    ++row;
    sh.text(row, 0, QStringLiteral("Årlig kostnad (EAC), kr/år"), Style::Total);
    sh.formula(row, 1, eacTerms.join(u'+'), total.figures.eac, kFormatKr, Style::Total);
    sh.name(QStringLiteral("EAC_Total"), row, 1);
    // Leaves one empty row below the EAC line.
    return row + 2;
}

// Where a unit's block lies on the sheet: its system columns, its own columns and its rows.
struct UnitBlock {
    std::vector<SystemColumns> cols;
    int amountCol, presentCol, cumulativeCol, savingCol;
    int titleRow, headingRow, lccRow, eacRow, deltaRow, paybackRow, irrRow;
    int firstYear, lastYear;
    bool compared; // an alternative set against alternative 1
};

UnitBlock unitBlockAt(int row, const ProjectShape& shape, const std::vector<int>& groupOf, int u) {
    UnitBlock b;
    int col = 1;
    for (int i = 1; i <= shape.systNo; ++i)
        if (shape.comparative ? groupOf[std::size_t(i - 1)] == u : i == u) {
            b.cols.push_back({i, col, col + 1, col + 2});
            col += 3;
        }
    b.compared = shape.comparative && u >= 2;
    b.amountCol = col;
    b.presentCol = col + 1;
    b.cumulativeCol = col + 2;
    b.savingCol = col + 3;
    b.titleRow = row;
    b.headingRow = row + 1;
    b.lccRow = row + 2;
    b.eacRow = row + 3;
    b.deltaRow = row + 4;
    b.paybackRow = row + 5;
    b.irrRow = row + 6;
    b.firstYear = row + (b.compared ? 7 : 4);
    b.lastYear = b.firstYear + kLastYearRow;
    return b;
}

void writeUnitHeadings(Sheet& sh, const ProjectRecord& rec, const LifeCycleResult& lcc,
                       const LifeCycleUnit& unit, const UnitBlock& b) {
    sh.text(b.titleRow, 0, lifeCycleUnitName(rec, lcc, unit), Style::Title);
    sh.text(b.headingRow, 0, QStringLiteral("År"), Style::Heading);
    sh.height(b.headingRow, 48); // three lines of the wrapped headings
    for (const SystemColumns& c : b.cols) {
        sh.text(b.headingRow, c.investment,
                QStringLiteral("System %1: investering och restvärde ( kr )").arg(c.system),
                Style::Heading);
        sh.text(b.headingRow, c.running,
                QStringLiteral("System %1: löpande kostnader ( kr )").arg(c.system),
                Style::Heading);
        sh.text(b.headingRow, c.present, QStringLiteral("System %1: nuvärde ( kr )").arg(c.system),
                Style::Heading);
    }
    sh.text(b.headingRow, b.amountCol, QStringLiteral("Belopp ( kr )"), Style::Heading);
    sh.text(b.headingRow, b.presentCol, QStringLiteral("Nuvärde ( kr )"), Style::Heading);
    sh.text(b.headingRow, b.cumulativeCol, QStringLiteral("Ackumulerat nuvärde ( kr )"),
            Style::Heading);
    if (b.compared)
        sh.text(b.headingRow, b.savingCol, QStringLiteral("Besparing mot alternativ 1 ( kr )"),
                Style::Heading);
}

// Each system's year rows, worked out here by the same steps as the formulas and added to the
// unit's in `own`, and its LCC and EAC.
void writeSystemYears(Sheet& sh, const ProjectRecord& rec, const UnitBlock& b, int years,
                      double escalation, UnitYears& own) {
    own.amount.assign(kLastYearRow + 1, 0);
    own.present.assign(kLastYearRow + 1, 0);
    for (const SystemColumns& c : b.cols) {
        const SystemCosts s = systemCosts(rec, c.system);
        const int n = std::max(s.writeOff, 1);
        const int lastInvestment = (years - 1) / n * n;
        const QString i = QString::number(c.system);
        const QString wo = QStringLiteral("MAX(WriteOff_%1,1)").arg(i);
        for (int t = 0; t <= kLastYearRow; ++t) {
            const int r = b.firstYear + t;
            const QString year = QStringLiteral("$A%1").arg(r + 1);
            double invest = (t < years && t % n == 0) ? s.install : 0;
            invest -= t == years ? s.install * double(lastInvestment + n - years) / n : 0;
            const double running =
                t >= 1 && t <= years ? s.energy * std::pow(1 + escalation, t - 1) + s.lamp + s.maint
                                     : 0;
            const double pv = (invest + running) * std::pow(1 + s.rate, -t);
            // A new installation at every write-off period that starts before the end; the
            // last one's remaining value, written off linearly, back at the end.
            sh.formula(r, c.investment,
                       QStringLiteral("IF(%1<Years,IF(MOD(%1,%2)=0,InstallCost_%3,0),0)-"
                                      "IF(%1=Years,InstallCost_%3*(INT((Years-1)/%2)*%2+%2-"
                                      "Years)/%2,0)")
                           .arg(year, wo, i),
                       invest, kFormatKr);
            sh.formula(r, c.running,
                       QStringLiteral("IF(AND(%1>=1,%1<=Years),EnergyCost_%2*(1+Escalation/"
                                      "100)^(%1-1)+LampCost_%2+MaintCost_%2,0)")
                           .arg(year, i),
                       running, kFormatKr);
            sh.formula(r, c.present,
                       QStringLiteral("(%1+%2)*(1+Rate_%3/100)^(-%4)")
                           .arg(cellRef(r, c.investment), cellRef(r, c.running), i, year),
                       pv, kFormatKr);
            own.amount[std::size_t(t)] += invest + running;
            own.present[std::size_t(t)] += pv;
        }
        const LifeCycleFigures f = systemLifeCycle(s, years, escalation);
        sh.formula(b.lccRow, c.present,
                   QStringLiteral("SUM(%1:%2)")
                       .arg(cellRef(b.firstYear, c.present), cellRef(b.lastYear, c.present)),
                   f.lcc, kFormatKr);
        sh.formula(b.eacRow, c.present,
                   QStringLiteral("IF(Rate_%1=0,%2/Years,%2*(Rate_%1/100)/"
                                  "(1-(1+Rate_%1/100)^(-Years)))")
                       .arg(i, cellRef(b.lccRow, c.present)),
                   f.eac, kFormatKr);
    }
}

// The unit's year rows over its systems' columns, and against alternative 1 its saving, which
// it returns.
std::vector<double> writeUnitYears(Sheet& sh, const LifeCycleResult& lcc, const UnitBlock& b,
                                   const BaseBlock& base, UnitYears& own) {
    const int years = lcc.options.years;
    double cumulative = 0;
    std::vector<double> saving(kLastYearRow + 1, 0);
    for (int t = 0; t <= kLastYearRow; ++t) {
        const int r = b.firstYear + t;
        const std::size_t ti = std::size_t(t);
        sh.number(r, 0, t, kFormatWhole, Style::Year);
        QStringList amountTerms, presentTerms;
        for (const SystemColumns& c : b.cols) {
            amountTerms << cellRef(r, c.investment) << cellRef(r, c.running);
            presentTerms << cellRef(r, c.present);
        }
        const QString none = QStringLiteral("0");
        sh.formula(r, b.amountCol, b.cols.empty() ? none : amountTerms.join(u'+'), own.amount[ti],
                   kFormatKr);
        sh.formula(r, b.presentCol, b.cols.empty() ? none : presentTerms.join(u'+'),
                   own.present[ti], kFormatKr);
        cumulative += own.present[ti];
        own.cumulative.push_back(cumulative);
        sh.formula(r, b.cumulativeCol,
                   t == 0 ? cellRef(r, b.presentCol)
                          : cellRef(r - 1, b.cumulativeCol) + u'+' + cellRef(r, b.presentCol),
                   cumulative, kFormatKr);
        if (b.compared) {
            const double baseAmount = t <= years ? lcc.units[0].figures.amounts[ti] : 0.0;
            saving[ti] = baseAmount - own.amount[ti];
            sh.formula(r, b.savingCol,
                       absoluteRef(base.firstYear + t, base.amountCol) + u'-' +
                           cellRef(r, b.amountCol),
                       saving[ti], kFormatKr);
        }
    }
    if (years < kLastYearRow)
        sh.hideRows(b.firstYear + years + 1, b.lastYear);
    return saving;
}

// The unit's LCC and EAC, and against alternative 1 the difference, the pay-back and the rate.
void writeUnitTotals(Sheet& sh, Sheet* helper, const Overview& overview, const LifeCycleUnit& unit,
                     const UnitBlock& b, const BaseBlock& base, const UnitYears& own,
                     const std::vector<double>& saving) {
    const LifeCycleResult& lcc = overview.lifeCycle;
    const int u = unit.number;
    QStringList lccTerms, eacTerms;
    for (const SystemColumns& c : b.cols) {
        lccTerms << cellRef(b.lccRow, c.present);
        eacTerms << cellRef(b.eacRow, c.present);
    }
    sh.text(b.lccRow, 0, QStringLiteral("Livscykelkostnad (LCC), kr"), Style::Total);
    sh.formula(b.lccRow, b.presentCol, b.cols.empty() ? QStringLiteral("0") : lccTerms.join(u'+'),
               unit.figures.lcc, kFormatKr, Style::Total);
    sh.name(fieldName("LCC", u), b.lccRow, b.presentCol);
    sh.text(b.eacRow, 0, QStringLiteral("Årlig kostnad (EAC), kr/år"), Style::Total);
    sh.formula(b.eacRow, b.presentCol, b.cols.empty() ? QStringLiteral("0") : eacTerms.join(u'+'),
               unit.figures.eac, kFormatKr, Style::Total);
    sh.name(fieldName("EAC", u), b.eacRow, b.presentCol);
    if (b.compared) {
        const LifeCycleComparison& cmp = lcc.comparisons[std::size_t(u - 2)];
        sh.text(b.deltaRow, 0, QStringLiteral("Skillnad i LCC mot alternativ 1, kr"));
        sh.formula(b.deltaRow, b.presentCol, QStringLiteral("LCC_%1-LCC_1").arg(u), cmp.deltaLcc,
                   kFormatKr);
        sh.name(fieldName("DeltaLCC", u), b.deltaRow, b.presentCol);
        writeComparisonCells(sh, *helper, overview, u, base, own, b.cumulativeCol, b.savingCol,
                             b.firstYear, b.paybackRow, b.irrRow, saving);
    }
}

} // namespace

PageSetup writeLifeCycleSheet(Sheet& sh, Sheet* helper, const ProjectRecord& rec,
                              const ProjectShape& shape, const Overview& overview,
                              std::vector<LifeCycleBlock>& blocks) {
    const LifeCycleResult& lcc = overview.lifeCycle;
    const int years = lcc.options.years;
    const double escalation = lcc.options.escalation / 100;
    PageSetup setup;
    int row = 0;
    sh.text(row, 0, QStringLiteral("Livscykelkostnad"), Style::Title);
    ++row;
    sh.text(row, 0, QStringLiteral("Analysperiod ( år )"));
    sh.formula(row, 1, QStringLiteral("Years"), years, kFormatYears);
    ++row;
    sh.text(row, 0, QStringLiteral("Energiprisökning ( %/år )"));
    sh.formula(row, 1, QStringLiteral("Escalation"), lcc.options.escalation, kFormatPercent);
    ++row;
    setup.titleRows = row;
    sh.text(row, 0,
            QStringLiteral("Belopp efter analysperiodens sista år räknas som 0. Nuvärden "
                           "diskonteras med varje systems egen kalkylränta. Åren efter "
                           "analysperioden är dolda."),
            Style::Note);
    row += 2;
    if (!shape.comparative && lcc.units.size() > 1)
        row = writeLifeCycleTotal(sh, lcc, row);
    if (shape.comparative && !helper)
        throw std::logic_error("a comparison needs the helper sheet");
    if (helper)
        writeHelperStart(*helper);

    const std::vector<int> groupOf = alternativeOfSystems(rec);
    BaseBlock base;
    int widest = 1;
    for (const LifeCycleUnit& unit : lcc.units) {
        const int u = unit.number;
        const UnitBlock b = unitBlockAt(row, shape, groupOf, u);
        widest = std::max(widest, b.compared ? b.savingCol : b.cumulativeCol);
        // Every unit starts a page; the first follows the sheet's title (and total).
        if (!blocks.empty())
            setup.breaks.push_back(b.titleRow);
        blocks.push_back({u, b.titleRow, b.firstYear, b.cumulativeCol});
        writeUnitHeadings(sh, rec, lcc, unit, b);
        UnitYears own;
        writeSystemYears(sh, rec, b, years, escalation, own);
        const std::vector<double> saving = writeUnitYears(sh, lcc, b, base, own);
        writeUnitTotals(sh, helper, overview, unit, b, base, own, saving);
        if (u == 1) {
            base.amountCol = b.amountCol;
            base.cumulativeCol = b.cumulativeCol;
            base.firstYear = b.firstYear;
            base.years = own;
        }
        row = b.lastYear + 3;
    }
    sh.fitColumns(0, 0, 30);
    sh.fitColumns(1, widest, 15);
    if (helper && shape.comparative)
        helper->fitColumns(0, helperColumnsOf(shape.altNo).change, 15);
    return setup;
}

} // namespace lumora::workbook
