// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/CellNames.h"

namespace lumora::workbook {

QString columnName(int col) {
    QString name;
    // Letters stand for 1 to 26 with no zero digit, so 1 is taken off before each remainder and
    // division. Column 27 starts as n = 28: 27 % 26 gives B, 27 / 26 leaves 1, which gives A, so
    // "AB". A column of -1 gives an empty name.
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

QString cellRef(int row, int col) {
    return columnName(col) + QString::number(row + 1);
}

QString absoluteRef(int row, int col) {
    return QLatin1Char('$') + columnName(col) + QLatin1Char('$') + QString::number(row + 1);
}

QString sheetCellRef(const QString& sheet, int row, int col) {
    // A quote inside a quoted sheet name is doubled; the workbook's own names have none.
    QString quoted = sheet;
    quoted.replace(QLatin1String("'"), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1String("'!") + absoluteRef(row, col);
}

QString sheetColumnRange(const QString& sheet, int col, int firstRow, int lastRow) {
    // The sheet name stands before the first corner and covers the whole range, so the second
    // corner goes without it.
    return sheetCellRef(sheet, firstRow, col) + u':' + absoluteRef(lastRow, col);
}

QString formulaText(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QString fieldName(const char* field, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(field)).arg(i);
}

} // namespace lumora::workbook
