// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader gets beyond the toolkit's own accessibility: charts that read as tables
// of their figures, plain top-level widgets that read as windows, and combo boxes named by
// their label rather than by their value.

#include "model/FiguresTable.h"

class QWidget;

namespace lumora::platform {

// A drawn chart offering its figures. A widget that inherits this reads as a table to a
// screen reader (once installAccessibility() has run).
class FiguresSource {
public:
    virtual ~FiguresSource() = default;
    virtual FiguresTable figures() const = 0;
};

// Tells a screen reader that the chart's figures were formed again; a chart that keeps its
// figures calls it after every change.
void figuresChanged(FiguresSource& source);

// Installs the accessibility factory of the program: charts (FiguresSource widgets) as tables,
// top-level windows made of a plain widget as windows, and combo boxes with a label (or an
// accessible name) named by it, with their value apart. Call once, before the first window
// is shown; calling again has no further effect.
void installAccessibility();

// The hint of a control (its statusTip) as its tooltip and accessible description, where it
// has neither of its own. The hint router does it for every control as it is polished and
// again as it takes the focus, so that a hint changed meanwhile is read too.
void describeByHint(QWidget& control);

} // namespace lumora::platform
