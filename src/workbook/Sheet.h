// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One worksheet with the writers every sheet shares: texts, numbers and formulas with Lumora's
// value cached, defined names, row heights and hidden rows, and the page setup. It keeps the
// widest text of each column, so that a column can be made wide enough to show its texts
// whole (the library has no automatic fit).

#include "workbook/Book.h"
#include "workbook/PageBreaks.h"

#include <QString>
#include <map>
#include <vector>

namespace lumora::workbook {

// How a sheet prints: A4, one page wide, its title rows on every page, the header and footer.
struct PageSetup {
    QString header, footer;
    bool landscape = true;
    int titleRows = 1;              // rows 0..titleRows-1 repeat on every page
    std::vector<int> breaks;        // page breaks before these rows
    std::vector<RowSpan> keepWhole; // groups kept on one page where they fit
};

class Sheet {
public:
    Sheet(Book& book, const QString& name);

    const QString& name() const { return name_; }
    lxw_worksheet* raw() { return ws_; }
    Book& book() { return book_; }
    const XlsxLibrary& lib() const { return book_.lib(); }

    void text(int row, int col, const QString& t, Style style = Style::Plain);
    void number(int row, int col, double v, const char* numberFormat, Style style);
    // A formula with Lumora's value cached; a value that is not a finite number is cached as
    // an empty text, as the file format has no number for it.
    void formula(int row, int col, const QString& f, double cached, const char* numberFormat,
                 Style style = Style::Formula);
    // A formula whose value is a text (a verdict, a label that names the period).
    void textFormula(int row, int col, const QString& f, const QString& cached,
                     Style style = Style::Formula, const char* numberFormat = nullptr);
    void name(const QString& n, int row, int col) { book_.defineName(n, name_, row, col); }
    void height(int row, double points);
    // Hidden rows keep their formulas; a client shows them again.
    void hideRows(int firstRow, int lastRow);
    // The columns' width in characters, whatever their texts.
    void width(int firstCol, int lastCol, double characters);
    // The columns at least `minimum` characters wide and wide enough for their widest text.
    void fitColumns(int firstCol, int lastCol, double minimum);

    // Page setup and protection; fitColumns and the rows come first.
    void finish(const PageSetup& setup);

private:
    void noteWidth(int col, const QString& t, Style style);
    PageModel pageModel(const PageSetup& setup) const;

    Book& book_;
    QString name_;
    lxw_worksheet* ws_;
    std::map<int, double> textWidth_;   // widest text of a column, in characters
    std::map<int, double> columnWidth_; // as set, in characters
    std::map<int, double> rowHeight_;   // rows not of the default height, in points
    int lastRow_ = 0;
};

} // namespace lumora::workbook
