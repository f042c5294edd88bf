// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the toolkit's platform plugins the program asks for before the toolkit starts.

#include <QByteArray>
#include <QProcessEnvironment>

namespace lumora {

// "wayland" on a desktop that offers Wayland and no X display, where the user chose no
// platform (QT_QPA_PLATFORM): the toolkit would try X alone there and stop. Empty otherwise:
// the toolkit's own choice (Wayland in a Wayland session, X where there is a display).
QByteArray preferredPlatform(const QProcessEnvironment& environment);

} // namespace lumora
