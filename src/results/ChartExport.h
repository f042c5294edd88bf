// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's chart emptied, as a file or on paper: PNG and SVG images written atomically, and
// a page with text lines above the chart. Used by the life-cycle window for both of its charts.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QChart;
class QPagedPaintDevice;
class QWidget;

namespace lumora {

// Takes every series and axis off the chart (both belong to it, so they are deleted).
void clearChart(QChart& chart);

// The chart as it is laid out in its view (at least 640 x 400 pixels when it has never been
// shown): a PNG image at twice that size, or an SVG drawing titled `title`.
QByteArray chartPng(QChart& chart);
QByteArray chartSvg(QChart& chart, const QString& title);

// Asks for a file through the program's file dialog and writes the chart there atomically:
// SVG when the final name ends in ".svg", else PNG. A name typed without either ending gets
// the one of the filter chosen (platform::saveFileName), so the filter decides the format.
// IoError when it cannot be written; nothing when the user cancels. `name` is the proposed
// file name without its ending.
void saveChartImage(QWidget* parent, QChart& chart, const QString& name);

// One page: `lines` in a fixed-pitch font from the top of the printable area, then the chart
// over the rest of the page's width. Throws Exception when the device takes no painter.
void paintChartPage(QPagedPaintDevice& device, const QStringList& lines, QChart& chart);

} // namespace lumora
