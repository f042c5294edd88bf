// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SectionRows.h"

#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"

#include <algorithm>

namespace lumora::print {

void printRows(PrintSheet& sheet, const Rows& rows, int valueX) {
    if (std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.group; })) {
        sheet.groupHeading();
        for (const Row& r : rows)
            if (r.group)
                sheet.text(200, r.y, r.label);
    }
    sheet.labels();
    for (const Row& r : rows)
        if (!r.group && !r.label.isEmpty())
            sheet.text(200, r.y, r.label);
    sheet.values();
    for (const Row& r : rows)
        if (!r.value.isEmpty())
            sheet.text(r.valueX ? r.valueX : valueX, r.valueLine(), r.value);
}

} // namespace lumora::print
