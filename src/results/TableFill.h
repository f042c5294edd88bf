// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table widget filled from a pure table: the column headers, each row's label as its
// vertical header, the cells right-aligned.

#include "model/LifeCycleTable.h"

class QTableWidget;

namespace lumora {

// Replaces everything `widget` shows with `table`.
void fillTableWidget(QTableWidget& widget, const LifeCycleTable& table);

} // namespace lumora
