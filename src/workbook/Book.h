// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open workbook file of libxlsxwriter: its sheets, charts, defined names and cell formats,
// with every library error turned into an IoError.

#include "workbook/XlsxLibrary.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <utility>

namespace lumora::workbook {

// How a cell looks. Title, Heading and Note texts do not widen their column: a title and a
// note run over the empty cells beside them, a heading wraps.
enum class Style { Plain, Title, Heading, Input, Formula, Total, Year, Note };

class Book {
public:
    // A new workbook written to `path` on close(), the library's temporaries in `tempFolder`.
    Book(const QString& path, const QString& tempFolder);
    ~Book();
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    // Writes the file.
    void close();

    lxw_worksheet* addSheet(const QString& name);
    lxw_chart* addChart(std::uint8_t type);
    // A defined name for one cell: `name` = 'sheet'!$B$7.
    void defineName(const QString& name, const QString& sheet, int row, int col);
    // The format of a style with an optional number format, made once.
    lxw_format* format(Style style, const char* numberFormat = nullptr);

    static void check(lxw_error e);
    const XlsxLibrary& lib() const { return lib_; }

private:
    const XlsxLibrary& lib_;
    QByteArray path_, temp_;
    lxw_workbook* book_ = nullptr;
    std::map<std::pair<int, QByteArray>, lxw_format*> formats_;
};

} // namespace lumora::workbook
