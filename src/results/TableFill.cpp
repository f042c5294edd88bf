// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/TableFill.h"

#include <QTableWidget>

namespace lumora {

void fillTableWidget(QTableWidget& widget, const LifeCycleTable& table) {
    widget.clear();
    // clear() empties the cells and headers but keeps the old dimensions, so both counts are set
    // anew. They come before the labels and items, which need their columns and rows to exist.
    widget.setColumnCount(int(table.columns.size()));
    widget.setRowCount(int(table.rows.size()));
    widget.setHorizontalHeaderLabels(table.columns);
    for (int r = 0; r < table.rows.size(); ++r) {
        widget.setVerticalHeaderItem(r, new QTableWidgetItem(table.rows[r].label));
        for (int c = 0; c < table.rows[r].cells.size(); ++c) {
            auto* item = new QTableWidgetItem(table.rows[r].cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The widget takes ownership of the item.
            widget.setItem(r, c, item);
        }
    }
}

} // namespace lumora
