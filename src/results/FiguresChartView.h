// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart view that keeps the figures of the chart it shows, so that a screen reader reads
// them as a table (platform/Accessibility.h). Whoever fills the chart gives the figures too.

#include "platform/Accessibility.h"

#include <QChartView>

namespace lumora {

class FiguresChartView : public QChartView, public platform::FiguresSource {
    Q_OBJECT
public:
    FiguresChartView(QChart* chart, QWidget* parent);

    void setFigures(platform::FiguresTable figures);
    platform::FiguresTable figures() const override { return figures_; }

private:
    platform::FiguresTable figures_;
};

} // namespace lumora
