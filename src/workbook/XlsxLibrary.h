// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libxlsxwriter, loaded when the first workbook is written. Linked into the programs it would
// bring its own libraries (zip, crypto) into every start of the main program, whose window
// would come up later for a command few users give; loaded, it costs only that command.

#include <xlsxwriter.h>

namespace lumora::workbook {

// The library's functions the workbook writer calls, each typed by the library's own header.
#define LUMORA_XLSX_FUNCTIONS(X)                                                                   \
    X(workbook_new_opt)                                                                            \
    X(workbook_close)                                                                              \
    X(workbook_add_worksheet)                                                                      \
    X(workbook_add_format)                                                                         \
    X(workbook_define_name)                                                                        \
    X(format_set_num_format)                                                                       \
    X(format_set_bold)                                                                             \
    X(format_set_font_size)                                                                        \
    X(format_set_bottom)                                                                           \
    X(format_set_text_wrap)                                                                        \
    X(format_set_align)                                                                            \
    X(format_set_unlocked)                                                                         \
    X(format_set_bg_color)                                                                         \
    X(worksheet_write_string)                                                                      \
    X(worksheet_write_number)                                                                      \
    X(worksheet_write_formula_num)                                                                 \
    X(worksheet_write_formula_str)                                                                 \
    X(worksheet_set_row)                                                                           \
    X(worksheet_set_row_opt)                                                                       \
    X(worksheet_set_column)                                                                        \
    X(worksheet_set_paper)                                                                         \
    X(worksheet_set_landscape)                                                                     \
    X(worksheet_fit_to_pages)                                                                      \
    X(worksheet_set_header)                                                                        \
    X(worksheet_set_footer)                                                                        \
    X(worksheet_repeat_rows)                                                                       \
    X(worksheet_set_h_pagebreaks)                                                                  \
    X(worksheet_insert_chart_opt)                                                                  \
    X(workbook_add_chart)                                                                          \
    X(chart_add_series)                                                                            \
    X(chart_series_set_name_range)                                                                 \
    X(chart_series_set_line)                                                                       \
    X(chart_title_set_name)                                                                        \
    X(chart_axis_set_name)                                                                         \
    X(chart_axis_set_num_format)                                                                   \
    X(chart_legend_set_position)                                                                   \
    X(worksheet_protect)                                                                           \
    X(worksheet_hide)                                                                              \
    X(worksheet_data_validation_cell)                                                              \
    X(lxw_strerror)

struct XlsxLibrary {
#define LUMORA_XLSX_POINTER(name) decltype(&::name) name = nullptr;
    LUMORA_XLSX_FUNCTIONS(LUMORA_XLSX_POINTER)
#undef LUMORA_XLSX_POINTER
};

// The loaded library (loaded once, kept until the program ends). Throws IoError naming the
// reason when the library or one of its functions cannot be found.
const XlsxLibrary& xlsxLibrary();

} // namespace lumora::workbook
