// SPDX-License-Identifier: GPL-3.0-or-later
// LampList's loading with its message to the user: the message box is the platform layer's, so
// this one member is defined here rather than beside the rest of the list in model/.
#include "model/LampList.h"

#include "platform/Platform.h"

namespace lumora {

void LampList::loadFromFile(const QString& path) {
    if (!readFile(path))
        platform::showMessage(QStringLiteral("Fil med lampdata ej hittad!"));
}

} // namespace lumora
