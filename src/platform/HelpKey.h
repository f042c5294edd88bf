// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F1 in a window opens that window's help topic.

class QWidget;

namespace lumora::platform {

// F1 (without modifiers) pressed in `window`, or in any control of it that has no use for the
// key, opens help context `context`.
void installHelpKey(QWidget* window, int context);

} // namespace lumora::platform
