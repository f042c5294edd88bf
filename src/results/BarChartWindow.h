// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar diagram window: the yearly cost of each system or alternative as stacked bars.
// It keeps no data: every paint lays the chart out again from the current project record and
// the size of its client area.

#include <QMdiSubWindow>

namespace lumora {

class ProjectDocument;

inline constexpr int kBarChartHelpContext = 902;

class BarChartWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit BarChartWindow(ProjectDocument& document, QWidget* parent = nullptr);

    // The chart area (the client area the layout fills).
    QWidget* chart() const { return chart_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* chart_;
};

} // namespace lumora
