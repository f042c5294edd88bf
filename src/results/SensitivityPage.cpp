// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/SensitivityPage.h"

#include "core/NumberFormat.h"
#include "core/ProjectDocument.h"
#include "core/ProjectRecord.h"
#include "dialogs/FilteredEdit.h"
#include "model/ChartFigures.h"
#include "model/SensitivityTable.h"
#include "results/ChartExport.h"
#include "results/FiguresChartView.h"
#include "results/TableFill.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLegendMarker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace lumora {

namespace {

// The tornado chart's height beside its bars: title, legend, value axis with its title, and
// margins.
constexpr int kChartFrameHeight = 150;
// Room between two factor labels.
constexpr int kLabelGap = 6;

} // namespace

SensitivityPage::SensitivityPage(ProjectDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setObjectName(QStringLiteral("sensitivityPage"));

    auto* row = new QHBoxLayout;
    // The page only holds this field and never reads it: the span the figures use is the one
    // passed to setInputs.
    spanEdit = new FilteredEdit(this);
    spanEdit->setObjectName(QStringLiteral("spanEdit"));
    spanEdit->setRule(decimalRule());
    spanEdit->setTypingLimit(5);
    spanEdit->setMaximumWidth(70);
    spanEdit->setStatusTip(
        QStringLiteral("Hur mycket varje faktor ändras nedåt och uppåt, i procent (1 - 90)."));
    auto* spanLabel = new QLabel(QStringLiteral("&Variation (±%):"), this);
    spanLabel->setBuddy(spanEdit);
    measureCombo = new QComboBox(this);
    measureCombo->setObjectName(QStringLiteral("measureCombo"));
    measureCombo->setStatusTip(QStringLiteral("Vad diagrammet och tabellen visar."));
    measureCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* measureLabel = new QLabel(QStringLiteral("Vi&sa:"), this);
    measureLabel->setBuddy(measureCombo);
    row->addWidget(spanLabel);
    row->addWidget(spanEdit);
    row->addSpacing(16);
    row->addWidget(measureLabel);
    row->addWidget(measureCombo, 1);

    chart_ = new QChart;
    tornadoView = new FiguresChartView(chart_, this);
    tornadoView->setObjectName(QStringLiteral("tornadoView"));
    tornadoView->setRenderHint(QPainter::Antialiasing);

    sensitivityTable = new QTableWidget(this);
    sensitivityTable->setObjectName(QStringLiteral("sensitivityTable"));
    sensitivityTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sensitivityTable->setTabKeyNavigation(false); // the arrows move between cells; Tab leaves
    sensitivityTable->setAccessibleName(QStringLiteral("Tabell över känslighet"));
    sensitivityTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sensitivityTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    breakEvenLabel = new QLabel(this);
    breakEvenLabel->setObjectName(QStringLiteral("breakEvenLabel"));
    breakEvenLabel->setWordWrap(true);
    breakEvenLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(tornadoView);
    splitter->addWidget(sensitivityTable);
    splitter->setStretchFactor(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(splitter, 1);
    layout->addWidget(breakEvenLabel);

    // Another choice is drawn from the stored result without calculating again. While the page is
    // stale or withheld the change is passed over, but not lost: calculate() reads the current
    // choice and draws it.
    connect(measureCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!stale_ && withheld_.isEmpty())
            showMeasure();
    });
}

void SensitivityPage::setInputs(const LifeCycleOptions& options, double span) {
    options_ = options;
    span_ = span;
    withheld_.clear();
    // Set also when the page is hidden. The next showEvent then calculates once, however many
    // changes came in between.
    stale_ = true;
    if (isVisible())
        calculate();
}

void SensitivityPage::withhold(const QString& reason) {
    withheld_ = reason;
    stale_ = true;
    if (isVisible())
        calculate();
}

void SensitivityPage::ensureCalculated() {
    if (stale_)
        calculate();
}

void SensitivityPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ensureCalculated();
}

// Decodes the number stored with the chosen item: the index, plus 100 for a difference. So 2 gives
// {false, 2} and 102 gives {true, 2}, which holds as long as an index stays below 100. With
// nothing chosen, as in an empty list, the default measure is returned. calculate() writes the
// same code, so the two must change together.
SensitivityMeasure SensitivityPage::measure() const {
    const QVariant data = measureCombo->currentData();
    if (!data.isValid())
        return {};
    const int code = data.toInt();
    return {code >= 100, code % 100};
}

void SensitivityPage::calculate() {
    if (!withheld_.isEmpty()) {
        showWithheld();
        return;
    }
    // Read before the list is cleared below, which would lose the user's choice.
    const SensitivityMeasure shown = measure();
    result_ = calculateSensitivity(document_.record(), options_, span_, document_.lampLives());
    stale_ = false;
    // The choices of this project; the one shown stays when it is still there.
    const QSignalBlocker block(measureCombo);
    // The signals are blocked because clearing and refilling change the current index. With stale_
    // already false, each such change would draw the chart and table from a half-filled list. The
    // one drawing needed is the showMeasure() call at the end.
    measureCombo->clear();
    // Without a base result there are no choices: the list stays empty and measure() falls back to
    // its default.
    if (result_.base.result)
        for (const SensitivityChoice& c :
             sensitivityChoices(document_.record(), *result_.base.result))
            measureCombo->addItem(c.label, c.measure.index + (c.measure.delta ? 100 : 0));
    // Looked up by code and not by position, since the list may have grown or shrunk. If 102 was
    // shown and the project no longer has it, findData gives -1 and the first choice is taken.
    const int again = measureCombo->findData(shown.index + (shown.delta ? 100 : 0));
    measureCombo->setCurrentIndex(again >= 0 ? again : 0);
    showMeasure();
}

void SensitivityPage::showWithheld() {
    // Figures of an earlier text would pass for those of the text shown.
    result_ = {};
    // The reason now shown counts as up to date, so ensureCalculated() leaves it alone until
    // setInputs or withhold marks the page stale again.
    stale_ = false;
    clearChart(*chart_);
    chart_->setTitle(withheld_);
    sensitivityTable->clear();
    sensitivityTable->setRowCount(0);
    sensitivityTable->setColumnCount(0);
    breakEvenLabel->clear();
    breakEvenLabel->hide();
}

// Draws everything from result_ and the current choice, so both must be in place before the call.
void SensitivityPage::showMeasure() {
    fillTornado();
    fillTable();
    breakEvenLabel->setText(breakEvenLines(result_).join(u'\n'));
    breakEvenLabel->setVisible(!result_.breakEven.empty());
}

void SensitivityPage::fillTornado() {
    clearChart(*chart_);
    const SensitivityMeasure m = measure();
    // The member is declared as a plain QChartView, but the constructor always makes a
    // FiguresChartView, so the cast holds. The figures are set before the base is tested, so they
    // are replaced also when no chart can be drawn.
    static_cast<FiguresChartView*>(tornadoView)
        ->setFigures(tornadoFigures(result_, m, measureCombo->currentText()));
    const std::optional<double> base = measureOf(result_.base, m);
    // The bars are deviations from the base value, so without one only the message is shown, as
    // the chart's title.
    if (!base) {
        chart_->setTitle(result_.base.message);
        return;
    }
    chart_->setTitle(
        QStringLiteral("%1: %2 kr").arg(measureCombo->currentText(), formatFixed(*base, 0, 0)));

    // Each bar runs from the low to the high case, as deviations from the base value: a
    // transparent offset carries a bar that lies wholly on one side of the base.
    const QString span = QString::number(result_.span);
    auto* offset = new QBarSet(QString());
    offset->setColor(Qt::transparent);
    offset->setBorderColor(Qt::transparent);
    auto* low = new QBarSet(QStringLiteral("Lågt fall (-%1 %)").arg(span));
    auto* high = new QBarSet(QStringLiteral("Högt fall (+%1 %)").arg(span));
    QStringList categories;
    // Both start at 0, so the base value itself is always within the axis range.
    double lo = 0, hi = 0;
    const std::vector<TornadoBar> bars = tornadoBars(result_, m);
    // A horizontal bar chart lists its categories from the bottom: the largest swing last.
    for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
        categories << sensitivityFactorInfo(it->factor).label;
        // A case without a value counts as no deviation and adds no length to its side of the bar.
        const double a = it->low ? *it->low - *base : 0;
        const double b = it->high ? *it->high - *base : 0;
        lo = std::min({lo, a, b});
        hi = std::max({hi, a, b});
        // The cases lie on opposite sides of the base, or one is on it: both parts start at zero.
        // With a = -200 and b = 300 the low part runs to -200 and the high part to 300.
        if ((a <= 0) != (b <= 0) || a == 0 || b == 0) {
            *offset << 0;
            *low << a;
            *high << b;
        } else {
            // Both on one side: from the nearer case to the farther one.
            const bool lowFarther = std::abs(a) > std::abs(b);
            // With a = 100 and b = 300 the offset is 100 and the high part 200, so the bar covers
            // 100 to 300. With a = -300 and b = -100 the offset is -100 and the low part -200.
            // Equal cases leave a part of length 0.
            const double nearer = lowFarther ? b : a;
            const double farther = lowFarther ? a : b;
            *offset << nearer;
            *low << (lowFarther ? farther - nearer : 0);
            *high << (lowFarther ? 0 : farther - nearer);
        }
    }
    auto* series = new QHorizontalStackedBarSeries;
    series->append(offset);
    series->append(low);
    series->append(high);
    series->setBarWidth(0.6);
    chart_->addSeries(series);
    // Hides the legend entry of the offset, which is the first marker because its set was appended
    // first. Appending the sets in another order would hide a real case instead.
    if (!chart_->legend()->markers(series).isEmpty())
        chart_->legend()->markers(series).first()->setVisible(false);

    auto* factors = new QBarCategoryAxis;
    factors->append(categories);
    // The category axis leaves out a label that has no room: the chart is at least as tall
    // as the labels need, above the room its title, legend and value axis take.
    const int labelLine = QFontMetrics(factors->labelsFont()).height() + kLabelGap;
    // With seven factors and a font 14 pixels high this gives 150 + 7 * (14 + 6) = 290.
    tornadoView->setMinimumHeight(kChartFrameHeight + int(categories.size()) * labelLine);
    auto* values = new QValueAxis;
    values->setTitleText(QStringLiteral("Avvikelse från basvärdet, kr"));
    values->setLabelFormat(QStringLiteral("%.0f"));
    // Five per cent of air at each end: -200 to 300 becomes -225 to 325. When no factor moves the
    // value, both ends are 0 and the added 1 gives -1 to 1 instead of an empty range.
    const double margin = (hi - lo) * 0.05 + (hi == lo ? 1 : 0);
    values->setRange(lo - margin, hi + margin);
    values->setTickCount(5); // labels that stay readable in a narrow window
    // Rounds the range and tick count set above to even steps, so it has to come after both.
    values->applyNiceNumbers();
    // A series can only be attached to axes of its own chart, so the series and both axes are
    // added before attachAxis.
    chart_->addAxis(factors, Qt::AlignLeft);
    chart_->addAxis(values, Qt::AlignBottom);
    series->attachAxis(factors);
    series->attachAxis(values);
}

void SensitivityPage::fillTable() {
    fillTableWidget(*sensitivityTable, buildSensitivityTable(result_, measure()));
}

// Prints result_ as last calculated and does not calculate itself, so a caller that needs current
// figures calls ensureCalculated() first. The project line goes in second, after the first line of
// the heading, and is left out when the name is blank.
QStringList SensitivityPage::printedLines() const {
    QStringList lines = sensitivityText(document_.record(), result_).mid(0, 4);
    const QString project = document_.record().header().Project().trimmed();
    if (!project.isEmpty())
        lines.insert(1, QStringLiteral("Projekt: ") + project);
    lines << QString()
          << fixedPitchTable(measureCombo->currentText() + QStringLiteral(", kr"),
                             buildSensitivityTable(result_, measure()));
    const QStringList breakEven = breakEvenLines(result_);
    if (!breakEven.isEmpty())
        lines << QString() << breakEven;
    return lines;
}

} // namespace lumora
