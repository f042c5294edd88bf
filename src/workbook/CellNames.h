// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cell addresses and defined names as the workbook's formulas write them.

#include <QString>

namespace lumora::workbook {

// "A".."Z", "AA", ... for the 0-based column.
QString columnName(int col);
// "B7" for the 0-based row and column.
QString cellRef(int row, int col);
// "$B$7".
QString absoluteRef(int row, int col);
// "'Livscykel'!$B$7": a cell of another sheet.
QString sheetCellRef(const QString& sheet, int row, int col);
// "'Livscykel'!$B$7:$B$107": a column's cells from `firstRow` to `lastRow`.
QString sheetColumnRange(const QString& sheet, int col, int firstRow, int lastRow);
// A text as a formula's string constant: in double quotes, a quote inside doubled.
QString formulaText(const QString& text);
// "LumNo_1": a field's defined name for system or alternative i.
QString fieldName(const char* field, int i);

} // namespace lumora::workbook
