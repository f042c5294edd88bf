// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/Sheet.h"

#include <algorithm>
#include <cmath>

namespace lumora::workbook {

namespace {

// Writes one worksheet through the spreadsheet library and keeps its own record of the rows, text
// widths and sizes, from which the printed layout is worked out. The cell writers note the last
// row and the room that text needs; fitColumns turns the latter into column widths. At the end,
// finish builds a page model from the record, gets the breaks that keep groups whole from
// groupPageBreaks and applies the page settings and protection. Text must therefore come before
// fitColumns, and all content and sizes before finish.
constexpr double kDefaultRowHeight = 15;     // points
constexpr double kDefaultColumnWidth = 8.43; // characters
// A4 less the library's default margins (0.7" at the sides, 0.75" above and below), points.
constexpr double kA4Short = 595.3 - 2 * 0.7 * 72;
constexpr double kA4Long = 841.9 - 2 * 0.75 * 72;
constexpr double kA4LongAcross = 841.9 - 2 * 0.7 * 72;
constexpr double kA4ShortDown = 595.3 - 2 * 0.75 * 72;

// A column width in characters as printed, in points: the spreadsheet's rule for the default
// font (7 pixels a character and 5 of padding at 96 pixels an inch).
double columnPoints(double characters) {
    // Whole pixels first, then 0.75 points a pixel: the default 8.43 characters give 64.01, cut to
    // 64 pixels, or 48 points.
    return std::trunc(characters * 7 + 5) * 0.75;
}

} // namespace

Sheet::Sheet(Book& book, const QString& name)
    : book_(book), name_(name), ws_(book.addSheet(name)) {}

void Sheet::noteWidth(int col, const QString& t, Style style) {
    // These styles do not widen a column, so one long title cannot stretch the first column.
    if (style == Style::Title || style == Style::Heading || style == Style::Note)
        return;
    // Bold and wide letters take more room than the average character the width counts.
    const double characters = t.size() * (style == Style::Total ? 1.15 : 1.05) + 1;
    // A column seen for the first time starts at 0 here, so its first text sets the width.
    double& widest = textWidth_[col];
    widest = std::max(widest, characters);
}

void Sheet::text(int row, int col, const QString& t, Style style) {
    // Counted before the empty check, so a row with only empty text still takes up height in the
    // page model.
    lastRow_ = std::max(lastRow_, row);
    // An empty input cell is still written, since it needs its format.
    if (t.isEmpty() && style != Style::Input)
        return;
    noteWidth(col, t, style);
    Book::check(
        lib().worksheet_write_string(ws_, row, col, t.toUtf8().constData(), book_.format(style)));
}

// Leaves the text widths alone, so the column's minimum has to leave room for the figure.
void Sheet::number(int row, int col, double v, const char* numberFormat, Style style) {
    lastRow_ = std::max(lastRow_, row);
    Book::check(lib().worksheet_write_number(ws_, row, col, v, book_.format(style, numberFormat)));
}

void Sheet::formula(int row, int col, const QString& f, double cached, const char* numberFormat,
                    Style style) {
    lastRow_ = std::max(lastRow_, row);
    const QByteArray text = (QLatin1Char('=') + f).toUtf8();
    lxw_format* fmt = book_.format(style, numberFormat);
    // A cell cannot store infinity or NaN as a number, so such a result is cached as empty text;
    // the formula itself is written either way.
    if (std::isfinite(cached))
        Book::check(
            lib().worksheet_write_formula_num(ws_, row, col, text.constData(), fmt, cached));
    else
        Book::check(lib().worksheet_write_formula_str(ws_, row, col, text.constData(), fmt, ""));
}

void Sheet::textFormula(int row, int col, const QString& f, const QString& cached, Style style,
                        const char* numberFormat) {
    lastRow_ = std::max(lastRow_, row);
    // Measures the cached text, which is what the cell shows, not the formula.
    noteWidth(col, cached, style);
    const QByteArray text = (QLatin1Char('=') + f).toUtf8();
    Book::check(lib().worksheet_write_formula_str(ws_, row, col, text.constData(),
                                                  book_.format(style, numberFormat),
                                                  cached.toUtf8().constData()));
}

void Sheet::height(int row, double points) {
    rowHeight_[row] = points;
    Book::check(lib().worksheet_set_row(ws_, row, points, nullptr));
}

void Sheet::hideRows(int firstRow, int lastRow) {
    lxw_row_col_options hidden{};
    hidden.hidden = 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        // Passes on the height set earlier, so the row regains it when the reader shows it. Call
        // height first: a later call would record a printed height for the hidden row again.
        const auto it = rowHeight_.find(row);
        const double h = it == rowHeight_.end() ? LXW_DEF_ROW_HEIGHT : it->second;
        Book::check(lib().worksheet_set_row_opt(ws_, row, h, nullptr, &hidden));
        rowHeight_[row] = 0; // prints no height
    }
}

void Sheet::width(int firstCol, int lastCol, double characters) {
    for (int c = firstCol; c <= lastCol; ++c)
        columnWidth_[c] = characters;
    Book::check(lib().worksheet_set_column(ws_, firstCol, lastCol, characters, nullptr));
}

void Sheet::fitColumns(int firstCol, int lastCol, double minimum) {
    for (int c = firstCol; c <= lastCol; ++c) {
        const auto it = textWidth_.find(c);
        // A column without measured text gets the minimum.
        width(c, c, std::max(minimum, it == textWidth_.end() ? 0.0 : it->second));
    }
}

PageModel Sheet::pageModel(const PageSetup& setup) const {
    double across = 0;
    // Columns to the right of the last one with a set width are left out of the page width.
    const int lastCol = columnWidth_.empty() ? 0 : columnWidth_.rbegin()->first;
    for (int c = 0; c <= lastCol; ++c) {
        const auto it = columnWidth_.find(c);
        across += columnPoints(it == columnWidth_.end() ? kDefaultColumnWidth : it->second);
    }
    const double pageWidth = setup.landscape ? kA4LongAcross : kA4Short;
    const double pageHeight = setup.landscape ? kA4ShortDown : kA4Long;
    // Fitted to one page wide: the sheet prints scaled down by as much as its width needs.
    const double scale = across > pageWidth ? pageWidth / across : 1.0;
    PageModel model;
    // The page grows instead of the rows shrinking: in portrait, 989 points of columns against
    // 494.5 give scale 0.5, and the 733.9 points of height hold 1467.8 points of rows.
    model.pageHeight = pageHeight / scale;
    for (int row = 0; row <= lastRow_; ++row) {
        const auto it = rowHeight_.find(row);
        const double h = it == rowHeight_.end() ? kDefaultRowHeight : it->second;
        model.rowHeights.push_back(h);
        // Title rows count both as ordinary rows, for the first page, and as the height repeated
        // on later ones.
        if (row < setup.titleRows)
            model.repeatedHeight += h;
    }
    return model;
}

void Sheet::finish(const PageSetup& setup) {
    lib().worksheet_set_paper(ws_, 9); // A4
    if (setup.landscape)
        lib().worksheet_set_landscape(ws_);
    // One page wide and, with 0, as many pages tall as needed.
    lib().worksheet_fit_to_pages(ws_, 1, 0);
    if (setup.titleRows > 0)
        Book::check(lib().worksheet_repeat_rows(ws_, 0, lxw_row_t(setup.titleRows - 1)));
    std::vector<int> breaks = setup.breaks;
    for (const int row : groupPageBreaks(pageModel(setup), setup.keepWhole))
        breaks.push_back(row);
    // A row may come both from the setup and from the model, and unique only drops neighbours, so
    // the list is sorted first.
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    // A break at row 0 would end the library's list early and lose those after it.
    breaks.erase(std::remove(breaks.begin(), breaks.end(), 0), breaks.end());
    if (!breaks.empty()) {
        // The library takes a list that ends with 0, of at most 1023 breaks.
        std::vector<lxw_row_t> list(breaks.begin(),
                                    breaks.begin() + std::min<std::size_t>(breaks.size(), 1023));
        list.push_back(0);
        Book::check(lib().worksheet_set_h_pagebreaks(ws_, list.data()));
    }
    Book::check(lib().worksheet_set_header(ws_, setup.header.toUtf8().constData()));
    Book::check(lib().worksheet_set_footer(ws_, setup.footer.toUtf8().constData()));
    lxw_protection protection{};
    protection.format_columns = 1; // a client may widen a column
    protection.format_rows = 1;    // and show the rows of a longer period
    lib().worksheet_protect(ws_, nullptr, &protection);
}

} // namespace lumora::workbook
