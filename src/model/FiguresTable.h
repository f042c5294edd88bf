// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart's figures as a table, built without widgets; the accessibility layer
// (platform/Accessibility.h) reads them to a screen reader.

#include <QString>
#include <QStringList>
#include <QVector>

namespace lumora::platform {

// The figures behind a chart, as a screen reader moves through them cell by cell: rows with a
// header each (the units or years), columns with a header each (the components or cases).
struct FiguresTable {
    struct Row {
        QString label;
        QStringList cells; // one per column
    };
    QString name;        // what the chart is, e.g. "Stapeldiagram"
    QString description; // what its figures are, with the unit
    QStringList columns;
    QVector<Row> rows;
};

} // namespace lumora::platform
