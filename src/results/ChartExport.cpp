// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ChartExport.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/Version.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

namespace lumora {

namespace {

// Where the chart lies in its scene; a chart never shown is given a size first.
QRectF chartArea(QChart& chart) {
    if (chart.size().width() < 10 || chart.size().height() < 10)
        chart.resize(640, 400);
    return chart.sceneBoundingRect();
}

void renderChart(QChart& chart, QPainter& painter, const QRectF& target) {
    const QRectF source = chartArea(chart);
    if (QGraphicsScene* scene = chart.scene()) {
        scene->render(&painter, target, source, Qt::KeepAspectRatio);
    } else {
        // A chart outside any view has no scene to draw it; it gets one for the moment.
        QGraphicsScene own;
        own.addItem(&chart);
        own.render(&painter, target, chart.sceneBoundingRect(), Qt::KeepAspectRatio);
        own.removeItem(&chart);
    }
}

} // namespace

void clearChart(QChart& chart) {
    chart.removeAllSeries();
    // Removed axes go back to their caller; nothing else holds them.
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

QByteArray chartPng(QChart& chart) {
    const QRectF area = chartArea(chart);
    QImage image((area.size() * 2).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderChart(chart, painter, QRectF(QPointF(0, 0), area.size() * 2));
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw IoError(QStringLiteral("Bilden kunde inte skapas."));
    return data;
}

QByteArray chartSvg(QChart& chart, const QString& title) {
    const QRectF area = chartArea(chart);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(area.size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), area.size()));
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Lumora ") + QLatin1String(kLumoraVersion));
    {
        QPainter painter(&svg);
        renderChart(chart, painter, QRectF(QPointF(0, 0), area.size()));
    }
    return data;
}

void saveChartImage(QWidget* parent, QChart& chart, const QString& name) {
    platform::FileDialogOptions options;
    options.kind = platform::FileKind::PdfOrImage;
    options.caption = QStringLiteral("Spara diagram");
    options.filter = QStringLiteral("PNG-bild (*.png);;SVG-bild (*.svg)");
    options.defaultSuffix = QStringLiteral("png");
    options.fileName = name + QStringLiteral(".png");
    const QString path = platform::saveFileName(parent, options);
    if (path.isEmpty())
        return;
    const QByteArray data = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
                                ? chartSvg(chart, name)
                                : chartPng(chart);
    writeFileAtomically(path, data.constData(), data.size());
}

void paintChartPage(QPagedPaintDevice& device, const QStringList& lines, QChart& chart) {
    QPainter painter;
    if (!painter.begin(&device))
        throw Exception(QStringLiteral("Utskriften kunde inte påbörjas: skrivaren tog inte "
                                       "emot utskriftsjobbet."));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page(0, 0, device.width(), device.height());
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.5);
    // A table wider than the page is printed smaller rather than cut.
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, QFontMetricsF(font, &device).horizontalAdvance(line));
    if (widest > page.width())
        font.setPointSizeF(std::max(4.0, 8.5 * page.width() / widest));
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    double y = metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(QPointF(0, y), line);
        y += metrics.lineSpacing();
    }
    y += metrics.lineSpacing();
    // The chart over the page's width in the proportions of a page-wide picture, whatever the
    // shape of the window it is shown in; the window's chart gets its own size back.
    const QSizeF shown = chart.size();
    chart.resize(1000, 640);
    const double height = std::min(page.height() - y, page.width() * 0.64);
    if (height > 0)
        renderChart(chart, painter, QRectF(0, y, page.width(), height));
    chart.resize(shown);
    if (!painter.end())
        throw Exception(QStringLiteral("Utskriften kunde inte avslutas."));
}

} // namespace lumora
