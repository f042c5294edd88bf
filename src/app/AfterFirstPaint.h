// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up work that the user need not wait for: it runs once the main window has been drawn
// on the screen for the first time.

#include <functional>

class QWidget;

namespace lumora {

// Runs `work` once, right after `window` (shown, top-level) was first exposed and drawn. A
// window that is never exposed (started minimized, no compositor) gets it after at most
// `latestMs` milliseconds all the same, as does one that is closed before it was drawn.
void runAfterFirstPaint(QWidget& window, std::function<void()> work, int latestMs = 2000);

} // namespace lumora
