// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/Book.h"

#include "core/Errors.h"
#include "workbook/CellNames.h"

namespace lumora::workbook {

namespace {

// The shading of the cells a client may change.
constexpr lxw_color_t kInputShade = 0xFFF2CC;

// Returns the exception instead of throwing it, so the throw stays visible at each call.
IoError bookCreationError() {
    return IoError(QStringLiteral("Kalkylbladet kunde inte skapas."));
}

} // namespace

// The paths are kept as UTF-8 bytes in members, so the pointers given to the library stay valid.
// If creation fails the constructor throws, and the destructor does not run.
Book::Book(const QString& path, const QString& tempFolder)
    : lib_(xlsxLibrary()), path_(path.toUtf8()), temp_(tempFolder.toUtf8()) {
    lxw_workbook_options o{};
    o.tmpdir = temp_.data();
    book_ = lib_.workbook_new_opt(path_.constData(), &o);
    if (!book_)
        throw bookCreationError();
}

Book::~Book() {
    if (book_)
        lib_.workbook_close(book_); // only after a failure: the file is discarded
}

// The pointer is cleared first because the library frees the workbook even when closing fails.
// Otherwise the destructor would close it a second time after check() throws.
void Book::close() {
    lxw_workbook* b = book_;
    book_ = nullptr;
    check(lib_.workbook_close(b));
}

// The library returns null for a name it refuses, such as a duplicate or one over 31 characters.
// The workbook owns the sheet, so the pointer is dead after close().
lxw_worksheet* Book::addSheet(const QString& name) {
    lxw_worksheet* ws = lib_.workbook_add_worksheet(book_, name.toUtf8().constData());
    if (!ws)
        throw bookCreationError();
    return ws;
}

lxw_chart* Book::addChart(std::uint8_t type) {
    lxw_chart* chart = lib_.workbook_add_chart(book_, type);
    if (!chart)
        throw bookCreationError();
    return chart;
}

void Book::defineName(const QString& name, const QString& sheet, int row, int col) {
    // Held in a local so that the bytes outlive the call that reads them.
    const QByteArray formula = (QLatin1Char('=') + sheetCellRef(sheet, row, col)).toUtf8();
    check(lib_.workbook_define_name(book_, name.toUtf8().constData(), formula.constData()));
}

// Each pair of style and number format is created once and then shared by its cells, so changing a
// returned format changes them all.
lxw_format* Book::format(Style style, const char* numberFormat) {
    const auto key = std::make_pair(int(style), QByteArray(numberFormat ? numberFormat : ""));
    auto it = formats_.find(key);
    if (it != formats_.end())
        return it->second;
    lxw_format* f = lib_.workbook_add_format(book_);
    if (numberFormat)
        lib_.format_set_num_format(f, numberFormat);
    switch (style) {
    case Style::Title:
        lib_.format_set_bold(f);
        lib_.format_set_font_size(f, 13);
        break;
    case Style::Heading:
        lib_.format_set_bold(f);
        lib_.format_set_bottom(f, LXW_BORDER_THIN);
        lib_.format_set_text_wrap(f);
        lib_.format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        break;
    case Style::Input:
        // Cells are locked by default; unlocking takes effect only once the sheet is protected.
        lib_.format_set_unlocked(f);
        lib_.format_set_bg_color(f, kInputShade);
        break;
    case Style::Total:
        lib_.format_set_bold(f);
        break;
    case Style::Year:
        lib_.format_set_align(f, LXW_ALIGN_LEFT);
        break;
    // These styles add nothing beyond the number format.
    case Style::Plain:
    case Style::Formula:
    case Style::Note:
        break;
    }
    formats_.emplace(key, f);
    return f;
}

// Turns a library error code into an exception carrying the library's own text.
void Book::check(lxw_error e) {
    if (e != LXW_NO_ERROR)
        throw IoError(QStringLiteral("Kalkylbladet kunde inte skrivas (%1).")
                          .arg(QString::fromUtf8(xlsxLibrary().lxw_strerror(e))));
}

} // namespace lumora::workbook
