#include "results/LifeCycleWindow.h"

#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "dialogs/FilteredEdit.h"
#include "core/SettingsRecord.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

namespace lumora {

namespace {

FilteredEdit* addField(QHBoxLayout* row, QWidget* parent, const char* name, const QString& label,
                       const QString& hint, CharRule rule) {
    auto* edit = new FilteredEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setRule(std::move(rule));
    edit->setStatusTip(hint);
    edit->setMaximumWidth(90);
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(edit);
    row->addWidget(caption);
    row->addWidget(edit);
    row->addSpacing(16);
    return edit;
}

// The value of C(t) at a time between two whole years, as the pay-off interpolates it.
double cumulativeAt(const std::vector<double>& c, double t) {
    const auto year = std::size_t(std::floor(t));
    if (year + 1 >= c.size())
        return c.back();
    return c[year] + (c[year + 1] - c[year]) * (t - double(year));
}

} // namespace

std::unique_ptr<QSettings> LifeCycleWindow::optionsFile() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Lumora"), QStringLiteral("Lumora"));
}

LifeCycleWindow::LifeCycleWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LifeCycleWindow"));
    setWindowTitle(QStringLiteral("Livscykelkostnad"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* fields = new QHBoxLayout;
    yearsEdit = addField(fields, this, "yearsEdit", QStringLiteral("Analys&period (år):"),
                         QStringLiteral("Antal år som livscykelkostnaden räknas över (1 - 100)."),
                         digitRule(u'0', u'9'));
    escalationEdit =
        addField(fields, this, "escalationEdit", QStringLiteral("&Energiprisökning (%/år):"),
                 QStringLiteral("Årlig ökning av energipriset i procent."), decimalRule());
    co2Edit = addField(fields, this, "co2Edit", QStringLiteral("E&missionsfaktor (kg CO₂/kWh):"),
                       QStringLiteral("Koldioxidutsläpp per kWh el. Tomt fält: ej angivet."),
                       decimalRule());
    fields->addStretch(1);
    yearsEdit->setTypingLimit(3);

    resultTable = new QTableWidget(this);
    resultTable->setObjectName(QStringLiteral("resultTable"));
    resultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resultTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    chart_ = new QChart;
    chart_->setTitle(QStringLiteral("Diskonterad ackumulerad kostnad"));
    chartView = new QChartView(chart_, this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(200);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(resultTable);
    splitter->addWidget(chartView);
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(splitter, 1);
    setTabOrder(yearsEdit, escalationEdit);
    setTabOrder(escalationEdit, co2Edit);
    setTabOrder(co2Edit, resultTable);
    setFocusProxy(yearsEdit);

    // First values: the longest write-off period, the settings' price increase and the factor
    // used last (dropped when the options file holds one that is not taken).
    yearsEdit->setText(QString::number(longestWriteOff(projectRecord())));
    const double rise = settingsRecord().EnergyPriceRise();
    escalationEdit->setText(formatFixed(rise >= 0 && rise <= 100 ? rise : 0, 0, 2));
    const QString co2 = optionsFile()->value(QLatin1String(kCo2FactorKey)).toString();
    co2Edit->setText(lifeCycleFieldMessage(LifeCycleField::Co2Factor, co2).isEmpty() ? co2
                                                                                     : QString());

    for (FilteredEdit* edit : {yearsEdit, escalationEdit, co2Edit}) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this,
                [this] { platform::runCommand([this] { fieldChanged(); }); });
    }
    refresh();
    resize(760, 560);
}

LifeCycleWindow::~LifeCycleWindow() = default;

LifeCycleField LifeCycleWindow::fieldOf(QObject* edit) const {
    if (edit == yearsEdit)
        return LifeCycleField::Years;
    if (edit == escalationEdit)
        return LifeCycleField::Escalation;
    return LifeCycleField::Co2Factor;
}

void LifeCycleWindow::fieldChanged() {
    const QString co2 = co2Edit->text().trimmed();
    if (lifeCycleFieldMessage(LifeCycleField::Co2Factor, co2).isEmpty()) {
        auto options = optionsFile();
        if (co2.isEmpty())
            options->remove(QLatin1String(kCo2FactorKey));
        else
            options->setValue(QLatin1String(kCo2FactorKey), co2);
    }
    refresh();
}

void LifeCycleWindow::refresh() {
    for (FilteredEdit* edit : {yearsEdit, escalationEdit, co2Edit})
        if (!lifeCycleFieldMessage(fieldOf(edit), edit->text()).isEmpty())
            return;
    const ProjectRecord& rec = projectRecord();
    result_ = calculateLifeCycle(
        rec, lifeCycleOptionsFrom(yearsEdit->text(), escalationEdit->text(), co2Edit->text()));
    fillTable(buildLifeCycleTable(rec, result_));
    fillChart();
}

void LifeCycleWindow::fillTable(const LifeCycleTable& table) {
    resultTable->clear();
    resultTable->setColumnCount(int(table.columns.size()));
    resultTable->setRowCount(int(table.rows.size()));
    resultTable->setHorizontalHeaderLabels(table.columns);
    for (int r = 0; r < table.rows.size(); ++r) {
        resultTable->setVerticalHeaderItem(r, new QTableWidgetItem(table.rows[r].label));
        for (int c = 0; c < table.rows[r].cells.size(); ++c) {
            auto* item = new QTableWidgetItem(table.rows[r].cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            resultTable->setItem(r, c, item);
        }
    }
}

void LifeCycleWindow::fillChart() {
    chart_->removeAllSeries();
    // Removed axes go back to their caller; nothing else holds them.
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }

    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(QStringLiteral("År"));
    xAxis->setLabelFormat(QStringLiteral("%d"));
    xAxis->setRange(0, result_.options.years);
    // Ticks on whole years, at most about ten of them, whatever the period.
    const int years = result_.options.years;
    xAxis->setTickType(QValueAxis::TicksDynamic);
    xAxis->setTickAnchor(0);
    xAxis->setTickInterval(years <= 10 ? 1 : years <= 20 ? 2 : years <= 50 ? 5 : 10);
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(QStringLiteral("kr, nuvärde"));
    yAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(xAxis, Qt::AlignBottom);
    chart_->addAxis(yAxis, Qt::AlignLeft);

    const ProjectRecord& rec = projectRecord();
    double lo = 0, hi = 0;
    const auto attach = [&](QXYSeries* series) {
        chart_->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    };
    for (const LifeCycleUnit& unit : result_.units) {
        auto* series = new QLineSeries;
        series->setName(lifeCycleUnitName(rec, result_, unit));
        const auto& c = unit.figures.cumulative;
        for (std::size_t t = 0; t < c.size(); ++t) {
            series->append(double(t), c[t]);
            lo = std::min(lo, c[t]);
            hi = std::max(hi, c[t]);
        }
        attach(series);
    }
    auto* crossings = new QScatterSeries;
    crossings->setName(QStringLiteral("Diskonterad återbetalning"));
    crossings->setMarkerSize(11);
    for (const LifeCycleComparison& cmp : result_.comparisons)
        if (cmp.discountedPayback)
            crossings->append(
                *cmp.discountedPayback,
                cumulativeAt(result_.units[0].figures.cumulative, *cmp.discountedPayback));
    if (crossings->count() > 0)
        attach(crossings);
    else
        delete crossings;
    yAxis->setRange(lo, hi > lo ? hi * 1.05 : lo + 1);
    yAxis->applyNiceNumbers();
}

bool LifeCycleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !refocusing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control of this window leaves the field; a message box or
        // another window taking the activation does not.
        const bool leaves = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                            reason == Qt::OtherFocusReason;
        auto* edit = qobject_cast<FilteredEdit*>(watched);
        if (leaves && edit && (edit == yearsEdit || edit == escalationEdit || edit == co2Edit))
            // Checked once the focus change is complete, so that moving the focus back and
            // showing the message do not happen inside it.
            QTimer::singleShot(0, this, [this, edit] {
                platform::runCommand([this, edit] { checkFieldOnExit(edit); });
            });
    }
    return QWidget::eventFilter(watched, event);
}

void LifeCycleWindow::checkFieldOnExit(FilteredEdit* edit) {
    QWidget* now = QApplication::focusWidget();
    if (!now || now == edit || !isAncestorOf(now))
        return;
    const QString message = lifeCycleFieldMessage(fieldOf(edit), edit->text());
    if (message.isEmpty())
        return;
    refocusing_ = true;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    refocusing_ = false;
    platform::showMessage(message);
}

} // namespace lumora
