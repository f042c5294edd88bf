// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Känslighet" page of the life-cycle window: a span, a choice of what to show (a unit's
// LCC or an alternative's ΔLCC against alternative 1), a tornado chart of the seven factors
// (the bar from the low to the high case around the base value, the largest swing on top), a
// table of the figures and the break-even lines.
//
// The page follows the window's period and increase and the project; it calculates only while
// it is shown, once per change (every case on a copy of the record, never the record itself).

#include "core/Sensitivity.h"

#include <QWidget>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QTableWidget;

namespace lumora {

class FilteredEdit;
class ProjectDocument;

class SensitivityPage : public QWidget {
    Q_OBJECT
public:
    explicit SensitivityPage(ProjectDocument& document, QWidget* parent = nullptr);

    // The period and increase and the span (the window has checked their fields), or a
    // changed project: the figures are formed again, at once when the page is shown,
    // otherwise when it is next shown.
    void setInputs(const LifeCycleOptions& options, double span);
    // A field the figures are formed from holds a text that is not taken: until the next
    // setInputs the page shows `reason` in place of any figures.
    void withhold(const QString& reason);
    // Forms the figures now if they are out of date.
    void ensureCalculated();

    const SensitivityResult& result() const { return result_; }
    SensitivityMeasure measure() const;
    QChart& chart() { return *chart_; }
    // What a print of the page puts above the chart.
    QStringList printedLines() const;

    FilteredEdit* spanEdit;
    QComboBox* measureCombo;
    QChartView* tornadoView;
    QTableWidget* sensitivityTable;
    QLabel* breakEvenLabel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void calculate();
    void showWithheld();
    void showMeasure();
    void fillTornado();
    void fillTable();

    ProjectDocument& document_;
    QChart* chart_;
    LifeCycleOptions options_;
    double span_ = kDefaultSensitivitySpan;
    QString withheld_; // why no figures are shown; empty when they are
    SensitivityResult result_;
    bool stale_ = true;
};

} // namespace lumora
