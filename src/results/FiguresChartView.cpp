// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/FiguresChartView.h"

namespace lumora {

// Stores the new figures before announcing the change, so that a reader who asks at once gets
// them.
FiguresChartView::FiguresChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {}

void FiguresChartView::setFigures(platform::FiguresTable figures) {
    figures_ = std::move(figures);
    platform::figuresChanged(*this);
}

} // namespace lumora
