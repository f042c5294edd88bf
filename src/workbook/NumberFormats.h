// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells' number formats: the figure with the unit after it. Grouping and the decimal sign
// are written as the file format stores them ("," and "."); a spreadsheet shows them the way
// of the reader's language, a space and a comma in Swedish.

#include "core/NumberFormat.h"

#include <QByteArray>

namespace lumora::workbook {

// The calculation's own tables: the result table's decimals.
inline constexpr const char* kFormatKr = "#,##0\" kr\"";
inline constexpr const char* kFormatKr2 = "#,##0.00\" kr\"";
inline constexpr const char* kFormatKrPerItem = "#,##0\" kr/st\"";
inline constexpr const char* kFormatKrPerItem2 = "#,##0.00\" kr/st\"";
inline constexpr const char* kFormatKrPerKwh = "0.00\" kr/kWh\"";
inline constexpr const char* kFormatWatt = "#,##0\" W\"";
inline constexpr const char* kFormatWatt1 = "#,##0.0\" W\"";
inline constexpr const char* kFormatKwh = "#,##0\" kWh\"";
inline constexpr const char* kFormatHours = "#,##0\" tim\"";
inline constexpr const char* kFormatYears = "0\" år\"";
// The program shows "----" for a pay-off of 0 or below; the cell keeps its value for formulas.
inline constexpr const char* kFormatPayOff = "0.0\" år\";\"----\";\"----\"";
inline constexpr const char* kFormatMonths = "0\" mån\"";
inline constexpr const char* kFormatPercent = "0.00\" %\"";
inline constexpr const char* kFormatItems = "#,##0\" st\"";
inline constexpr const char* kFormatFactor2 = "0.00";
inline constexpr const char* kFormatFactor3 = "0.000";
// An area is held to a tenth of a square metre.
inline constexpr const char* kFormatSquareMetres = "#,##0.0\" m²\"";
inline constexpr const char* kFormatRateOfReturn = "0.00%";
inline constexpr const char* kFormatWhole = "0";
inline constexpr const char* kFormatEmission = "0.000\" kg CO₂/kWh\"";
inline constexpr const char* kFormatScientific =
    "0.00E+00"; // present values near -99 % run to 1e200

// A client figure's format: the unit's decimals (clientDecimals), thousands grouped, the unit
// after it ("#,##0.0\" år\"").
QByteArray clientNumberFormat(ClientUnit unit);

// A formula whose value is the text swedishNumber gives for the value of `expr` (a comma before
// the decimals, a no-break space between thousands, "−" below 0), whatever language the
// spreadsheet runs in: FIXED and TEXT would follow the reader's. Up to 999 999 999.
QString swedishNumberFormula(const QString& expr, int decimals);
// The same with the unit's decimals, a no-break space and the unit: clientFigure's text.
QString clientFigureFormula(const QString& expr, ClientUnit unit);

} // namespace lumora::workbook
