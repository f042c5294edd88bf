#pragma once
// The life-cycle cost window: analysis period, energy price increase and emission factor at
// the top, the figures of every unit in a table and the discounted cumulative cost of every
// unit over the years in a chart, with the discounted pay-off of each alternative marked.
//
// A plain widget shown as a child of the main window's document area. It reads the project
// record whenever it recalculates and never writes it; only the emission factor is kept, in
// the program's options file. Changing a field recalculates at once; a field left with a
// value it does not take gets the message and the focus back.

#include "core/LifeCycleCost.h"
#include "results/LifeCycleTable.h"

#include <QString>
#include <QWidget>
#include <memory>

class QChart;
class QChartView;
class QLineEdit;
class QSettings;
class QTableWidget;

namespace lumora {

class FilteredEdit;

class LifeCycleWindow : public QWidget {
    Q_OBJECT
public:
    // The key of the emission factor in the options file.
    static constexpr const char* kCo2FactorKey = "LifeCycle/Co2Factor";
    // The program's own options file (an ini file in the user's configuration folder).
    static std::unique_ptr<QSettings> optionsFile();

    // Fields filled from the project record (longest write-off period), the settings (energy
    // price increase) and the options file (emission factor); figures calculated.
    explicit LifeCycleWindow(QWidget* parent = nullptr);
    ~LifeCycleWindow() override;

    // Recalculates from the project record as it is now. While a field holds a value it does
    // not take the figures of the last valid values stay.
    void refresh();

    const LifeCycleResult& result() const { return result_; }

    FilteredEdit* yearsEdit;
    FilteredEdit* escalationEdit;
    FilteredEdit* co2Edit;
    QTableWidget* resultTable;
    QChartView* chartView;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LifeCycleField fieldOf(QObject* edit) const;
    // The check made when the focus leaves a field for another control of this window.
    void checkFieldOnExit(FilteredEdit* edit);
    void fieldChanged();
    void fillTable(const LifeCycleTable& table);
    void fillChart();

    QChart* chart_;
    LifeCycleResult result_;
    bool refocusing_ = false;
};

} // namespace lumora
