// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The life-cycle cost window: analysis period, energy price increase and emission factor at
// the top, the figures of every unit in a table and the discounted cumulative cost of every
// unit over the years in a chart, with the discounted pay-off of each alternative marked; a
// second page "Känslighet" (SensitivityPage) shows what-if figures over the same period and
// increase. The chart of the page shown can be saved as an image and printed with its table.
//
// A plain widget shown as a child of the main window's document area. It reads the project
// record whenever it recalculates and never writes it; the terms it is made on are the
// project's own. Changing a field recalculates at once
// from the text the field shows. While a field holds a text it does not take (a value half
// typed, or out of range), the field is marked and the figures made from it are withheld,
// its message standing in their place: nothing is shown, printed, saved or exported from an
// earlier text. A field left with such a text, and a print, chart image or workbook that
// needs it, gets the message and the focus back in the field.
//
// The fields (the sensitivity span too) open with the project's terms (kept in the project's
// own data and saved with it); a term the project has not set shows its default: the longest
// write-off period, the energy price increase of the default values, and the emission factor
// last given (kept in the program's options file, so also from an earlier run; none at
// first). A value the user gives that the field takes becomes the project's term, an edit
// of the project like any other (termsChanged).

#include "core/AnalysisTerms.h"
#include "core/LifeCycleCost.h"
#include "model/LifeCycleTable.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QChart;
class QChartView;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QScrollArea;
class QSettings;
class QTabWidget;
class QTableWidget;

class QComboBox;

namespace lumora {

class FilteredEdit;
class ProjectDocument;
class SensitivityPage;

class LifeCycleWindow : public QWidget {
    Q_OBJECT
public:
    // The key of the emission factor in the options file.
    static constexpr const char* kCo2FactorKey = "LifeCycle/Co2Factor";
    // The help context of the window (F1).
    static constexpr int kHelpContext = 904;
    // The program's own options file (an ini file in the user's configuration folder).
    static std::unique_ptr<QSettings> optionsFile();
    // The emission factor kept in `options` when the window's field takes it; else empty.
    static QString storedCo2Factor(const QSettings& options);
    // The terms of a project with none of its own, by the rule above.
    static AnalysisTerms defaultTerms(const ProjectRecord& rec);
    // The terms a window on `document` opens with, by the rule above: the project's own,
    // completed from the defaults.
    static AnalysisTerms projectTerms(const ProjectDocument& document);
    // The period, increase and emission factor of those terms.
    static LifeCycleOptions openingOptions(const ProjectDocument& document);

    // Asks for the printer (a dialog over `parent`) and runs `paint` on it as one job named
    // `title`; installed by the printing commands. Until one is installed the print button
    // does nothing.
    using PrintHandler = std::function<void(QWidget* parent, const QString& title,
                                            const std::function<void(QPagedPaintDevice&)>& paint)>;
    static void setPrintHandler(PrintHandler handler);

    // Fields filled by the rule above; figures calculated.
    explicit LifeCycleWindow(ProjectDocument& document, QWidget* parent = nullptr);
    ~LifeCycleWindow() override;

    // Recalculates from the project record as it is now and the texts of the fields. The
    // figures of a page one of whose fields holds a text it does not take are withheld.
    void refresh();

    // The figures shown on the life-cycle page; no units while they are withheld.
    const LifeCycleResult& result() const { return result_; }

    // The printed page of the page shown: options, table and chart (through the print
    // handler), once every field the page is made from holds a text it takes.
    void print();
    // The chart of the page shown as a PNG or SVG file chosen through the file dialog, on the
    // same condition.
    void saveChart();
    // The period, increase and emission factor as their fields show them, for a workbook;
    // none, with the message and the focus in the field, when one of them is not taken.
    std::optional<LifeCycleOptions> periodIncreaseAndFactor();
    // What print() puts above the chart of the life-cycle page.
    QStringList printedLines() const;

signals:
    // A field's new value was taken into the project's terms: the project has changed.
    void termsChanged();

public:
    FilteredEdit* yearsEdit;
    FilteredEdit* escalationEdit;
    FilteredEdit* co2Edit;
    // The building kind the project's units are checked as (energy per square metre).
    QComboBox* buildingKindCombo;
    QPushButton* printButton;
    QPushButton* saveChartButton;
    QScrollArea* fieldScroll;
    QTabWidget* pages;
    QTableWidget* resultTable;
    QChartView* chartView;
    SensitivityPage* sensitivityPage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFieldRow();
    void buildPages();
    void layOutControls();
    // The fields' first texts; showing them changes nothing in the project.
    void showOpeningTerms();
    void connectControls();
    LifeCycleField fieldOf(QObject* edit) const;
    QString refusalOf(FilteredEdit* edit) const;
    // The refusal of the first of `edits` whose text is not taken; empty when all are.
    QString firstRefusal(const QList<FilteredEdit*>& edits) const;
    // The fields the page shown is made from.
    QList<FilteredEdit*> shownPageFields() const;
    // True when every one of `edits` holds a text it takes; otherwise the first that does not
    // gets the focus back and its message shows.
    bool checkFields(const QList<FilteredEdit*>& edits);
    void refuseField(FilteredEdit* edit, const QString& message);
    // The check made when the focus leaves a field for another control of this window.
    void checkFieldOnExit(FilteredEdit* edit);
    void fieldChanged(FilteredEdit* edit);
    void updateSensitivity();
    void fillTable(const LifeCycleTable& table);
    // The figures of the result, then what each unit gives in light and its LENI.
    LifeCycleTable shownTable() const;
    void fillChart();
    // The field row's height: its controls, and the scroll bar when the window is too narrow.
    void fitFieldScroll();

    // The fields' texts, once each is taken, into the project's terms.
    void buildingKindChosen();
    void storeTerms();

    ProjectDocument& document_;
    QChart* chart_;
    LifeCycleResult result_;
    bool refocusing_ = false;
};

} // namespace lumora
