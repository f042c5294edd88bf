// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/FiguresChartView.h"

namespace lumora {

FiguresChartView::FiguresChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    // The view is what a screen reader reads; the drawing area inside it has nothing to say.
    viewport()->setFocusPolicy(Qt::NoFocus);
}

void FiguresChartView::setFigures(platform::FiguresTable figures) {
    figures_ = std::move(figures);
    platform::figuresChanged(*this);
}

} // namespace lumora
