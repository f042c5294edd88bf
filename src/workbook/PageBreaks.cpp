// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/PageBreaks.h"

#include <algorithm>

namespace lumora::workbook {

std::vector<int> groupPageBreaks(const PageModel& model, const std::vector<RowSpan>& groups) {
    const int rows = int(model.rowHeights.size());
    const auto heightOf = [&](int row) {
        return row >= 0 && row < rows ? model.rowHeights[std::size_t(row)] : 0.0;
    };
    // The first row of every page, from the top, breaking before `forced` rows too.
    std::vector<int> breaks;
    int pageStart = 0;
    double used = 0;
    const auto room = [&] {
        return pageStart == 0 ? model.pageHeight : model.pageHeight - model.repeatedHeight;
    };
    const auto startPageAt = [&](int row) {
        pageStart = row;
        used = 0;
    };
    int next = 0; // the next row to place
    const auto placeUpTo = [&](int end) {
        for (; next < end; ++next) {
            const double h = heightOf(next);
            if (used + h > room() && next > pageStart)
                startPageAt(next);
            used += h;
        }
    };
    for (const RowSpan& g : groups) {
        if (g.first < next || g.last < g.first)
            continue; // out of order or empty: nothing to keep together
        placeUpTo(g.first);
        if (used + heightOf(g.first) > room() && g.first > pageStart)
            startPageAt(g.first); // the group starts a page anyway
        double height = 0;
        for (int r = g.first; r <= g.last; ++r)
            height += heightOf(r);
        const double laterRoom = model.pageHeight - model.repeatedHeight;
        if (used + height > room() && g.first > pageStart && height <= laterRoom) {
            breaks.push_back(g.first);
            startPageAt(g.first);
        }
        placeUpTo(g.last + 1);
    }
    return breaks;
}

} // namespace lumora::workbook
