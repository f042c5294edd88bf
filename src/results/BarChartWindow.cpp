// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/BarChartWindow.h"

#include "core/ProjectDocument.h"
#include "model/BarChartLayout.h"
#include "model/ChartFigures.h"
#include "model/QtDrawSurface.h"
#include "platform/Accessibility.h"
#include "platform/Platform.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

namespace lumora {

namespace {

// Read by a screen reader as the table of its figures: the drawing alone says nothing.
class BarChartArea : public QWidget, public platform::FiguresSource {
    Q_OBJECT
public:
    BarChartArea(const ProjectDocument& document, QWidget* parent)
        : QWidget(parent), document_(document) {
        // Takes focus by Tab as well as by click, so the chart can be reached from the keyboard.
        setFocusPolicy(Qt::StrongFocus);
    }

    // Built from the record on each call, as the painting is, so the table and the bars come from
    // the same data.
    platform::FiguresTable figures() const override { return barChartFigures(document_.record()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor face = palette().color(QPalette::Button);
        painter.fillRect(rect(), face);
        // The layout is given the same colour the area was just filled with. QColor's channels lie
        // in 0 to 255, so the casts lose nothing.
        const platform::Rgb bf{static_cast<std::uint8_t>(face.red()),
                               static_cast<std::uint8_t>(face.green()),
                               static_cast<std::uint8_t>(face.blue())};
        platform::QtDrawSurface surface(painter);
        platform::replay(barDiagramLayout(document_.record(), width(), height(), bf), surface);
    }
    // Every coordinate depends on the size, so the whole area is drawn again.
    void resizeEvent(QResizeEvent*) override { update(); }

private:
    // Held by reference and read at every paint, so the document must outlive this widget.
    const ProjectDocument& document_;
};

} // namespace

BarChartWindow::BarChartWindow(ProjectDocument& document, QWidget* parent) : QMdiSubWindow(parent) {
    setObjectName(QStringLiteral("BarChartWindow"));
    // Closing destroys the window and its chart area, so a pointer kept from chart() is invalid
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Resultat från Ekonomikalkyl - Stapeldiagram"));
    setMinimumSize(380, 270);
    chart_ = new BarChartArea(document, this);
    chart_->setObjectName(QStringLiteral("chart"));
    setWidget(chart_);
    // Focus given to the window goes on to the chart area. That widget handles no keys itself, so
    // they travel up to keyPressEvent below.
    setFocusProxy(chart_);
}

void BarChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        platform::showHelp(kBarChartHelpContext);
        return;
    }
    // Other keys must reach the base class, which handles moving and resizing the subwindow from
    // the keyboard.
    QMdiSubWindow::keyPressEvent(event);
}

} // namespace lumora

#include "BarChartWindow.moc"
