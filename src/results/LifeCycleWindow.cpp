// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/LifeCycleWindow.h"
#include "core/AnalysisTerms.h"
#include "core/Leni.h"
#include "core/Overview.h"

#include "core/NumberFormat.h"
#include "core/ProjectDocument.h"
#include "core/ProjectRecord.h"
#include "core/SettingsRecord.h"
#include "dialogs/FilteredEdit.h"
#include "model/ChartFigures.h"
#include "model/ChartPalette.h"
#include "model/OverviewTable.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"
#include "results/ChartExport.h"
#include "results/FiguresChartView.h"
#include "results/SensitivityPage.h"
#include "results/TableFill.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPalette>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <optional>

namespace lumora {

namespace {

// Turns the texts of four fields into life-cycle figures and shows them as a table, a chart and a
// sensitivity page. The field texts are the source of the calculation. A change is read and marked
// in fieldChanged, kept in the project by storeTerms once no field is refused, and then passed to
// refresh, or to updateSensitivity for the span. refresh replaces result_, from which the table,
// the chart and the printed lines are made, so it must be set before them. Printing, saving and
// the workbook options go through checkFields first. One print handler, kept in a static, serves
// all windows.
LifeCycleWindow::PrintHandler& printHandler() {
    static LifeCycleWindow::PrintHandler handler;
    return handler;
}

FilteredEdit* addField(QHBoxLayout* row, QWidget* parent, const char* name, const QString& label,
                       const QString& hint, CharRule rule) {
    auto* edit = new FilteredEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setRule(std::move(rule));
    edit->setStatusTip(hint);
    edit->setMaximumWidth(90);
    edit->setMinimumWidth(60);
    auto* caption = new QLabel(label, parent);
    // The buddy makes the & letter of the label move the focus to this field.
    caption->setBuddy(edit);
    row->addWidget(caption);
    row->addWidget(edit);
    row->addSpacing(16);
    return edit;
}

const QString kChartTitle = kTermDiscountedCumulativeCost;

// A field whose text is not taken stands out, and tells a screen reader why.
void markField(FilteredEdit* edit, const QString& refusal) {
    if (refusal.isEmpty()) {
        // A default palette carries no colours of its own, so the field takes those of its
        // surroundings again.
        edit->setPalette(QPalette());
    } else {
        QPalette marked = edit->palette();
        marked.setColor(QPalette::Base, QColor(255, 214, 214));
        // The text colour is set along with the pale background, so that a dark theme does not
        // leave light text on it.
        marked.setColor(QPalette::Text, Qt::black);
        edit->setPalette(marked);
    }
    // Set in both cases: an empty refusal clears the description left by an earlier one.
    edit->setAccessibleDescription(refusal);
}

} // namespace

// Each call opens the same ini file through a new object, which writes its pending changes at the
// latest when it is destroyed. Callers therefore keep it only for the length of one read or write.
std::unique_ptr<QSettings> LifeCycleWindow::optionsFile() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Lumora"), QStringLiteral("Lumora"));
}

// The kept text is put through the same check as the text of the field. A missing key reads as an
// empty string, so no factor and a refused factor both come back empty.
QString LifeCycleWindow::storedCo2Factor(const QSettings& options) {
    const QString co2 = options.value(QLatin1String(kCo2FactorKey)).toString();
    return lifeCycleFieldMessage(LifeCycleField::Co2Factor, co2).isEmpty() ? co2 : QString();
}

// A blank factor is turned into "no value" here and is not handed to the field reader. The other
// terms come from the project record and the price rise in the settings.
AnalysisTerms LifeCycleWindow::defaultTerms(const ProjectRecord& rec) {
    const QString co2 = storedCo2Factor(*optionsFile());
    return defaultAnalysisTerms(rec, settingsRecord().EnergyPriceRise(),
                                co2.trimmed().isEmpty()
                                    ? std::nullopt
                                    : readLifeCycleField(LifeCycleField::Co2Factor, co2).value);
}

AnalysisTerms LifeCycleWindow::projectTerms(const ProjectDocument& document) {
    return completedTerms(document.data().analysis(), defaultTerms(document.record()));
}

LifeCycleOptions LifeCycleWindow::openingOptions(const ProjectDocument& document) {
    return lifeCycleOptionsOf(projectTerms(document));
}

// Replaces the handler for windows already open too, since they share it. An empty handler makes
// print() return at once.
void LifeCycleWindow::setPrintHandler(PrintHandler handler) {
    printHandler() = std::move(handler);
}

// The order of the steps matters. layOutControls puts the table from buildPages into the tab
// order, and showOpeningTerms writes into the sensitivity page. The signals are connected after
// the first texts are set; otherwise filling the fields would run fieldChanged and store terms in
// the project. As no signal has fired by then, refresh is called by hand.
LifeCycleWindow::LifeCycleWindow(ProjectDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setObjectName(QStringLiteral("LifeCycleWindow"));
    setWindowTitle(QStringLiteral("Livscykelkostnad"));
    // Closing destroys the window, so a pointer kept to it is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    buildFieldRow();
    buildPages();
    layOutControls();
    showOpeningTerms();
    connectControls();
    refresh();
    resize(760, 560);
}

void LifeCycleWindow::buildFieldRow() {
    // The field row scrolls sideways in a narrow window instead of squeezing its labels.
    auto* fieldRow = new QWidget;
    fieldRow->setObjectName(QStringLiteral("fieldRow"));
    auto* fields = new QHBoxLayout(fieldRow);
    fields->setContentsMargins(0, 0, 0, 0);
    yearsEdit = addField(fields, fieldRow, "yearsEdit", QStringLiteral("Analys&period (år):"),
                         QStringLiteral("Antal år som livscykelkostnaden räknas över (1 - 100)."),
                         digitRule(u'0', u'9'));
    escalationEdit = addField(
        fields, fieldRow, "escalationEdit", QStringLiteral("&Energiprisökning (%/år):"),
        QStringLiteral("Årlig ökning av energipriset i procent (-50 - 100); negativ: sjunkande."),
        signedDecimalRule());
    co2Edit = addField(
        fields, fieldRow, "co2Edit", QStringLiteral("E&missionsfaktor (kg CO₂/kWh):"),
        QStringLiteral("Koldioxidutsläpp per kWh el. Tomt fält: ej angivet."), decimalRule());
    buildingKindCombo = new QComboBox(fieldRow);
    buildingKindCombo->setObjectName(QStringLiteral("buildingKindCombo"));
    buildingKindCombo->setStatusTip(
        QStringLiteral("Byggnaden som enheternas energi per kvadratmeter (LENI) prövas som mot "
                       "Upphandlingsmyndighetens krav 11013:1."));
    // The label first: a screen reader names the box by it, not by the first choice.
    auto* kindLabel = new QLabel(QStringLiteral("&Byggnadstyp:"), fieldRow);
    kindLabel->setBuddy(buildingKindCombo);
    // The empty item data stands for "no kind" and is what buildingKindChosen stores for this
    // choice.
    buildingKindCombo->addItem(QStringLiteral("(ingen)"), QString());
    for (const BuildingKind& kind : buildingKinds()) {
        QString caption = QString::fromUtf8(kind.name);
        // Needs a name of at least one character. Just the caption is capitalised; the item data
        // keeps the name as spelled, because findData and the comparison with the project's kind
        // work on that spelling.
        caption[0] = caption[0].toUpper();
        buildingKindCombo->addItem(caption, QString::fromUtf8(kind.name));
    }
    fields->addWidget(kindLabel);
    fields->addWidget(buildingKindCombo);
    fields->addSpacing(16);
    printButton = new QPushButton(QStringLiteral("Skriv &ut..."), fieldRow);
    printButton->setObjectName(QStringLiteral("printButton"));
    printButton->setStatusTip(
        QStringLiteral("Skriver ut tabellen och diagrammet på den valda skrivaren."));
    saveChartButton = new QPushButton(QStringLiteral("Spara &diagram..."), fieldRow);
    saveChartButton->setObjectName(QStringLiteral("saveChartButton"));
    saveChartButton->setStatusTip(QStringLiteral("Sparar diagrammet som PNG- eller SVG-bild."));
    fields->addWidget(printButton);
    fields->addWidget(saveChartButton);
    fields->addStretch(1);
    // Three characters are enough for 100, the top of the period. This is no range check, since
    // 999 fits too; the range is judged when the text is read.
    yearsEdit->setTypingLimit(3);

    fieldScroll = new QScrollArea(this);
    fieldScroll->setObjectName(QStringLiteral("fieldScroll"));
    // The row was made without a parent; from here the scroll area owns it.
    fieldScroll->setWidget(fieldRow);
    fieldScroll->setWidgetResizable(true);
    fieldScroll->setFrameShape(QFrame::NoFrame);
    fieldScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fieldScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Ignored lets the window become narrower than the row, which then scrolls. The fixed height
    // is the one fitFieldScroll sets.
    fieldScroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    fieldScroll->setFocusPolicy(Qt::NoFocus); // only its fields take the focus
    // Lets eventFilter see the Show and Resize events after which the height is worked out again.
    fieldScroll->installEventFilter(this);
}

void LifeCycleWindow::buildPages() {
    resultTable = new QTableWidget(this);
    resultTable->setObjectName(QStringLiteral("resultTable"));
    resultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultTable->setTabKeyNavigation(false); // the arrows move between cells; Tab leaves
    resultTable->setAccessibleName(QStringLiteral("Tabell över livscykelkostnad"));
    resultTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resultTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    chart_ = new QChart;
    chart_->setTitle(kChartTitle);
    // The member is declared as a plain QChartView. The static casts in refresh and fillChart rely
    // on this object being a FiguresChartView.
    chartView = new FiguresChartView(chart_, this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(200);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("lifeCyclePage"));
    splitter->addWidget(resultTable);
    splitter->addWidget(chartView);
    // Extra height goes to the chart, while the table keeps its size.
    splitter->setStretchFactor(1, 1);

    sensitivityPage = new SensitivityPage(document_, this);
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->addTab(splitter, QStringLiteral("&Livscykelkostnad"));
    pages->addTab(sensitivityPage, QStringLiteral("&Känslighet"));
}

void LifeCycleWindow::layOutControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldScroll);
    layout->addWidget(pages, 1);
    setTabOrder(yearsEdit, escalationEdit);
    setTabOrder(escalationEdit, co2Edit);
    setTabOrder(co2Edit, buildingKindCombo);
    setTabOrder(buildingKindCombo, printButton);
    setTabOrder(printButton, saveChartButton);
    setTabOrder(saveChartButton, resultTable);
    // Focus given to the window itself lands in the period field.
    setFocusProxy(yearsEdit);
    platform::installHelpKey(this, kHelpContext);
}

void LifeCycleWindow::showOpeningTerms() {
    // First values by the rule of the fields (a factor in the options file that the window
    // would refuse is dropped). Showing them changes nothing in the project.
    const AnalysisTerms terms = projectTerms(document_);
    // The period, the increase and the span are read without a test, so completedTerms must have
    // filled them. The emission factor alone may be missing and then shows as an empty field.
    yearsEdit->setText(QString::number(*terms.years));
    escalationEdit->setText(formatExact(*terms.escalation, 0, 2));
    co2Edit->setText(terms.co2Factor ? formatExact(*terms.co2Factor, 0, 0) : QString());
    sensitivityPage->spanEdit->setText(formatExact(*terms.span, 0, 0));
    // A kind that is not in the list gives -1 and shows as "(ingen)". The project keeps its stored
    // kind, as the box is not connected yet.
    const int kind = buildingKindCombo->findData(document_.data().buildingKind());
    buildingKindCombo->setCurrentIndex(kind < 0 ? 0 : kind);
}

void LifeCycleWindow::connectControls() {
    for (FilteredEdit* edit : {yearsEdit, escalationEdit, co2Edit, sensitivityPage->spanEdit}) {
        // The opening texts were set before textChanged was connected, so their marks have to be
        // made here.
        markField(edit, refusalOf(edit));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this,
                [this, edit] { platform::runCommand([this, edit] { fieldChanged(edit); }); });
    }
    connect(buildingKindCombo, &QComboBox::currentIndexChanged, this,
            [this] { platform::runCommand([this] { buildingKindChosen(); }); });
    connect(printButton, &QPushButton::clicked, this,
            [this] { platform::runCommand([this] { print(); }); });
    connect(saveChartButton, &QPushButton::clicked, this,
            [this] { platform::runCommand([this] { saveChart(); }); });
}

LifeCycleWindow::~LifeCycleWindow() = default;

// Whatever is not one of the three fields tested counts as the emission factor. Callers must pass
// one of the four fields, and a new field needs a branch of its own here.
LifeCycleField LifeCycleWindow::fieldOf(QObject* edit) const {
    if (edit == yearsEdit)
        return LifeCycleField::Years;
    if (edit == escalationEdit)
        return LifeCycleField::Escalation;
    if (edit == sensitivityPage->spanEdit)
        return LifeCycleField::Span;
    return LifeCycleField::Co2Factor;
}

QString LifeCycleWindow::refusalOf(FilteredEdit* edit) const {
    return lifeCycleFieldMessage(fieldOf(edit), edit->text());
}

// The order of the list decides which message is given when several fields are refused.
QString LifeCycleWindow::firstRefusal(const QList<FilteredEdit*>& edits) const {
    for (FilteredEdit* edit : edits)
        if (const QString refusal = refusalOf(edit); !refusal.isEmpty())
            return refusal;
    return {};
}

// A refused emission factor does not block printing or saving the sensitivity page, and a refused
// span does not block the life-cycle page.
QList<FilteredEdit*> LifeCycleWindow::shownPageFields() const {
    if (pages->currentWidget() == sensitivityPage)
        return {yearsEdit, escalationEdit, sensitivityPage->spanEdit};
    return {yearsEdit, escalationEdit, co2Edit};
}

// Runs at each change of the text, not when the field is left. Typing 20 into an empty period
// field first takes 2 as a period of two years, stores it if the other fields allow, and then does
// the same with 20.
void LifeCycleWindow::fieldChanged(FilteredEdit* edit) {
    const QString text = edit->text();
    const LifeCycleFieldReading reading = readLifeCycleField(fieldOf(edit), text);
    markField(edit, reading.message);
    if (reading.taken()) {
        if (edit == co2Edit) {
            // The factor last given is also the one a new project starts with.
            auto options = optionsFile();
            // The options file is written even if another field is refused and storeTerms then
            // keeps nothing. A blank text removes the key, so that later defaults have no factor
            // instead of an old one.
            if (text.trimmed().isEmpty())
                options->remove(QLatin1String(kCo2FactorKey));
            else
                options->setValue(QLatin1String(kCo2FactorKey), text);
        }
        storeTerms();
    }
    // Only the sensitivity page depends on the span.
    if (edit == sensitivityPage->spanEdit)
        updateSensitivity();
    else
        refresh();
}

void LifeCycleWindow::buildingKindChosen() {
    const QString kind = buildingKindCombo->currentData().toString();
    // Choosing the present kind again must not report the project as changed.
    if (kind == document_.data().buildingKind())
        return;
    document_.data().setBuildingKind(kind);
    emit termsChanged();
    // The output rows of the table are calculated from the project data, which holds the kind.
    refresh();
}

void LifeCycleWindow::storeTerms() {
    // A term is stored only while every field holds a text it takes, so that the project
    // never keeps half of a change.
    const QList<FilteredEdit*> edits = {yearsEdit, escalationEdit, co2Edit,
                                        sensitivityPage->spanEdit};
    // A good period is not stored while, say, the span is refused. Once the span is mended, its
    // own change brings all four terms in together.
    if (!firstRefusal(edits).isEmpty())
        return;
    AnalysisTerms terms;
    // The values are read without a test because the check above has found no refusal.
    terms.years = int(*readLifeCycleField(LifeCycleField::Years, yearsEdit->text()).value);
    terms.escalation = readLifeCycleField(LifeCycleField::Escalation, escalationEdit->text()).value;
    terms.co2Factor = readLifeCycleField(LifeCycleField::Co2Factor, co2Edit->text()).value;
    terms.span = readLifeCycleField(LifeCycleField::Span, sensitivityPage->spanEdit->text()).value;
    // Equal terms end here without termsChanged. For a project that lacks some terms, the first
    // edit taken stores all four, so defaults the user never touched become the project's own.
    if (terms == document_.data().analysis())
        return;
    document_.data().setAnalysis(terms);
    emit termsChanged();
}

void LifeCycleWindow::refresh() {
    const ProjectRecord& rec = document_.record();
    const auto options =
        takenLifeCycleOptions(yearsEdit->text(), escalationEdit->text(), co2Edit->text());
    if (options) {
        // Must come before shownTable and fillChart, which both read result_.
        result_ = calculateLifeCycle(rec, *options);
        fillTable(shownTable());
        fillChart();
        chart_->setTitle(kChartTitle);
    } else {
        // Figures of an earlier text would pass for those of the text shown.
        result_ = {};
        fillTable({});
        clearChart(*chart_);
        // The figures for the screen reader are kept apart from the chart, so clearing the chart
        // alone would leave the old ones readable.
        static_cast<FiguresChartView*>(chartView)->setFigures({});
        // The title is the place of the message while the chart is empty. These are the same three
        // fields that the options above are read from.
        chart_->setTitle(firstRefusal({yearsEdit, escalationEdit, co2Edit}));
    }
    // Done in both cases: that page does not use the emission factor, so it can still show figures
    // when this one is withheld.
    updateSensitivity();
}

void LifeCycleWindow::updateSensitivity() {
    FilteredEdit* span = sensitivityPage->spanEdit;
    if (const QString refusal = firstRefusal({yearsEdit, escalationEdit, span});
        !refusal.isEmpty()) {
        sensitivityPage->withhold(refusal);
        return;
    }
    // The emission factor plays no part in the what-if cases.
    const auto options = takenLifeCycleOptions(yearsEdit->text(), escalationEdit->text(), {});
    // Both values are present, since the period, the increase and the span have passed the check
    // above.
    sensitivityPage->setInputs(*options,
                               *readLifeCycleField(LifeCycleField::Span, span->text()).value);
}

LifeCycleTable LifeCycleWindow::shownTable() const {
    const ProjectRecord& rec = document_.record();
    LifeCycleTable table = buildLifeCycleTable(rec, result_);
    appendOutputRows(table, calculateOverviewOutputs(rec, document_.data()), true);
    return table;
}

void LifeCycleWindow::fillTable(const LifeCycleTable& table) {
    fillTableWidget(*resultTable, table);
}

void LifeCycleWindow::fillChart() {
    // The axes and series below are made anew on each call and would otherwise pile up in the
    // chart.
    clearChart(*chart_);

    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(QStringLiteral("År"));
    xAxis->setLabelFormat(QStringLiteral("%d"));
    xAxis->setRange(0, result_.options.years);
    // Ticks on whole years, at most about ten of them, whatever the period.
    const int years = result_.options.years;
    xAxis->setTickType(QValueAxis::TicksDynamic);
    xAxis->setTickAnchor(0);
    // Examples: 20 years give a step of 2 and ticks at 0, 2 ... 20; 21 years give a step of 5 and
    // ticks at 0, 5 ... 20; 100 years give a step of 10.
    xAxis->setTickInterval(years <= 10 ? 1 : years <= 20 ? 2 : years <= 50 ? 5 : 10);
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(QStringLiteral("kr, nuvärde"));
    yAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(xAxis, Qt::AlignBottom);
    chart_->addAxis(yAxis, Qt::AlignLeft);

    const ProjectRecord& rec = document_.record();
    // Both start at 0, so the zero line is within the axis even when all costs lie on one side of
    // it.
    double lo = 0, hi = 0;
    const auto attach = [&](QXYSeries* series) {
        // The series has to be in the chart, as the axes already are, before an axis can be
        // attached to it.
        chart_->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    };
    const auto point = [&](QXYSeries* series, double t, double y) {
        series->append(t, y);
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    };
    const auto colourOf = [](std::size_t index) {
        const platform::Rgb c = unitColour(index);
        return QColor(c.r, c.g, c.b);
    };
    for (std::size_t i = 0; i < result_.units.size(); ++i) {
        const LifeCycleUnit& unit = result_.units[i];
        auto* series = new QLineSeries;
        series->setName(lifeCycleUnitName(rec, result_, unit));
        series->setColor(colourOf(i));
        const LifeCycleFigures& f = unit.figures;
        // Each unit needs an entry for year 0, which is read without a test.
        point(series, 0, f.cumulative[0]);
        // A year's running costs as a slope over the year, then a new installation (or the
        // remaining value at the end) as a step at its year.
        for (std::size_t t = 1; t < f.cumulative.size(); ++t) {
            // The cumulative figure already includes the step of its year. With 1500 in year 10
            // and a step of 400, the points are (10, 1100) and (10, 1500), which draws an upright
            // line. A year without a step gets one point.
            point(series, double(t), f.cumulative[t] - f.steps[t]);
            if (f.steps[t] != 0)
                point(series, double(t), f.cumulative[t]);
        }
        attach(series);
    }
    auto* crossings = new QScatterSeries;
    crossings->setName(QStringLiteral("Diskonterad återbetalning"));
    crossings->setMarkerSize(11);
    // As on paper: a square, in the legend without a unit's colour, on the curve in the colour
    // of the alternative that pays back there.
    crossings->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    crossings->setColor(Qt::white);
    crossings->setBorderColor(Qt::black);
    for (const LifeCycleComparison& cmp : result_.comparisons)
        if (cmp.discountedPayback) {
            // The height is taken from the curve of the first unit, so a comparison needs at least
            // that unit in the result.
            crossings->append(*cmp.discountedPayback,
                              drawnCumulativeAt(result_.units[0].figures, *cmp.discountedPayback));
            // The index is that of the point just appended, so this must follow the append.
            // Alternatives are counted from 1 and colours from 0: alternative 2 takes the colour
            // of the curve at index 1.
            crossings->setPointConfiguration(crossings->count() - 1,
                                             {{QXYSeries::PointConfiguration::Color,
                                               colourOf(std::size_t(cmp.alternative - 1))}});
        }
    // Without a payback the series is left out, so the legend has no entry for it. It was never
    // given to the chart, which would have owned it, and is therefore deleted here.
    if (crossings->count() > 0)
        attach(crossings);
    else
        delete crossings;
    // Leaves 5 % of air above the highest point: 200000 gives 210000. With no units both limits
    // are 0, and the axis runs from 0 to 1 instead of having no length.
    yAxis->setRange(lo, hi > lo ? hi * 1.05 : lo + 1);
    yAxis->applyNiceNumbers();
    static_cast<FiguresChartView*>(chartView)->setFigures(lifeCycleCurveFigures(rec, result_));
}

QStringList LifeCycleWindow::printedLines() const {
    const ProjectRecord& rec = document_.record();
    QStringList lines = lifeCycleTableText(result_, shownTable());
    const QString project = rec.header().Project().trimmed();
    // The project name goes in as the second line, so the table text must have at least one line.
    // A blank name adds nothing.
    if (!project.isEmpty())
        lines.insert(1, QStringLiteral("Projekt: ") + project);
    return lines;
}

void LifeCycleWindow::print() {
    // The handler is tested first, so without one no field message appears either.
    if (!printHandler() || !checkFields(shownPageFields()))
        return;
    const bool sensitivity = pages->currentWidget() == sensitivityPage;
    // Must come before the lines and the chart are fetched from that page.
    if (sensitivity)
        sensitivityPage->ensureCalculated();
    const QStringList lines = sensitivity ? sensitivityPage->printedLines() : printedLines();
    QChart& chart = sensitivity ? sensitivityPage->chart() : *chart_;
    // The painting function refers to the local lines and chart, so the handler has to run it
    // before it returns and must not keep it for later.
    printHandler()(this,
                   sensitivity ? QStringLiteral("Lumora - Känslighet")
                               : QStringLiteral("Lumora - Livscykelkostnad"),
                   [&](QPagedPaintDevice& device) { paintChartPage(device, lines, chart); });
}

void LifeCycleWindow::saveChart() {
    if (!checkFields(shownPageFields()))
        return;
    if (pages->currentWidget() == sensitivityPage) {
        sensitivityPage->ensureCalculated();
        saveChartImage(this, sensitivityPage->chart(), QStringLiteral("Känslighet"));
    } else {
        saveChartImage(this, *chart_, QStringLiteral("Livscykelkostnad"));
    }
}

void LifeCycleWindow::fitFieldScroll() {
    const QWidget* row = fieldScroll->widget();
    int height = row->sizeHint().height();
    // The scroll bar takes its height from the area, so it is added on top: a row of 30 with a bar
    // of 15 gives 45. The new height causes another Resize event, but it depends on the width
    // alone, so the second pass sets the same value and it ends there.
    if (fieldScroll->width() < row->minimumSizeHint().width())
        height += fieldScroll->horizontalScrollBar()->sizeHint().height();
    fieldScroll->setFixedHeight(height);
}

bool LifeCycleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fieldScroll) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fitFieldScroll();
        return QWidget::eventFilter(watched, event);
    }
    // Moving the focus back in refuseField takes it from another field. Without the flag that
    // field would be checked as well, and a second message could follow the first.
    if (event->type() == QEvent::FocusOut && !refocusing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control of this window leaves the field; a message box or
        // another window taking the activation does not.
        const bool leaves = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                            reason == Qt::OtherFocusReason;
        auto* edit = qobject_cast<FilteredEdit*>(watched);
        if (leaves && edit &&
            (edit == yearsEdit || edit == escalationEdit || edit == co2Edit ||
             edit == sensitivityPage->spanEdit))
            // Checked once the focus change is complete, so that moving the focus back and
            // showing the message do not happen inside it.
            QTimer::singleShot(0, this, [this, edit] {
                platform::runCommand([this, edit] { checkFieldOnExit(edit); });
            });
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<LifeCycleOptions> LifeCycleWindow::periodIncreaseAndFactor() {
    if (!checkFields({yearsEdit, escalationEdit, co2Edit}))
        return std::nullopt;
    return takenLifeCycleOptions(yearsEdit->text(), escalationEdit->text(), co2Edit->text());
}

// Stops at the first refused field, so the user gets one message at a time, in the order of the
// list.
bool LifeCycleWindow::checkFields(const QList<FilteredEdit*>& edits) {
    for (FilteredEdit* edit : edits)
        if (const QString refusal = refusalOf(edit); !refusal.isEmpty()) {
            refuseField(edit, refusal);
            return false;
        }
    return true;
}

// The flag covers just the focus move and is down again before the message shows. The text is
// selected so that typing replaces it.
void LifeCycleWindow::refuseField(FilteredEdit* edit, const QString& message) {
    refocusing_ = true;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    refocusing_ = false;
    platform::showMessage(message);
}

void LifeCycleWindow::checkFieldOnExit(FilteredEdit* edit) {
    // The focus is looked up now, since it may have moved on after the event. Nothing is checked
    // if no widget has it, if it is back in the field, or if it went outside this window. The text
    // is also read afresh, so a value mended meanwhile gives no message.
    QWidget* now = QApplication::focusWidget();
    if (!now || now == edit || !isAncestorOf(now))
        return;
    if (const QString refusal = refusalOf(edit); !refusal.isEmpty())
        refuseField(edit, refusal);
}

} // namespace lumora
