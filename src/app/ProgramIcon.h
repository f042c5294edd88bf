// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own icon, shown by every window instead of the toolkit's logo.

#include <QIcon>

namespace lumora {

// The Lumora icon in the sizes drawn from icons/lumora.svg.
QIcon programIcon();

// Makes programIcon() the application's window icon, which every window without an icon of
// its own (main window, child windows, dialogs) shows.
void installProgramIcon();

} // namespace lumora
