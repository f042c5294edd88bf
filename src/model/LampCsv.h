// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light source database as a spreadsheet file (CSV) and back, for lumora-report's
// lamps-export and lamps-import. No widgets; bytes in, bytes out, apart from reading the file
// to import.
//
// The format: UTF-8, ";" between columns, one header row and then one entry a row in list
// order. Numbers use a decimal point and no thousands separator, in their shortest form that
// reads back to the same double; a type holding ";", a quote or a line break is quoted with
// doubled quotes inside. A type that a spreadsheet would take for a formula (it starts with
// "=", "+", "-", "@", a tab or a carriage return) or that starts with an apostrophe is written
// after an apostrophe, which reading takes off again.

#include "model/LampList.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace lumora {

// The header row, whose names are matched in any letter case when reading.
// A list of five columns, without the flux, is read too.
inline constexpr const char* kLampCsvHeader = "Typ;Effekt;Pris;Livslängd;Egenförbrukning;Ljusflöde";

// The shortest text that reads back to exactly `value` ("12.5", "0.1", "1e+300"; "inf",
// "-inf" and "nan" for values that are not finite).
QString shortestNumberText(double value);

// The list as CSV, header first; rows end with a line feed.
QByteArray lampsToCsv(const LampList& list);

// A row the reader refused: its first line in the file (counted from 1) and why.
struct CsvRefusal {
    int line = 0;
    QString reason;
};

struct LampCsvReading {
    LampList list;                    // the entries, when nothing was refused
    std::vector<CsvRefusal> refusals; // every problem found, in file order
    bool ok() const { return refusals.empty(); }
};

// Reads CSV as lampsToCsv writes it. A UTF-8 byte order mark, CRLF or LF line ends and
// lines with nothing on them are accepted, a decimal comma reads as a point, and one
// apostrophe at the start of a type is taken off. Every row is checked: as many columns as the
// header (six, or five without the flux), a type of at most 30 characters that the file's code
// page can hold, power, price and ballast that are numbers, a life that is a whole number in
// 0..1 000 000 and a flux that is empty or a whole number in 0..10 000 000. Any refusal leaves
// the list empty.
LampCsvReading lampsFromCsv(const QByteArray& csv);

// The largest CSV file read for an import: far more than the rows of the largest database
// (65535 entries), so that a wrong file named by mistake is refused before it fills memory.
inline constexpr qint64 kMaxLampCsvBytes = 32 * 1024 * 1024;

// The bytes of the CSV file at `path`, or none with the Swedish reason why (no such file, not a
// regular file, larger than kMaxLampCsvBytes, a read error). Never reads more than the limit.
struct LampCsvFile {
    std::optional<QByteArray> bytes;
    QString reason;
};
LampCsvFile readLampCsvFile(const QString& path);

} // namespace lumora
