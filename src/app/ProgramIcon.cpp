// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramIcon.h"

#include <QApplication>

// The resources live in a static library: pull them in explicitly (outside any namespace).
static void initIconResources() {
    Q_INIT_RESOURCE(lumora_icons);
}

namespace lumora {

QIcon programIcon() {
    initIconResources();
    // PNGs rather than the SVG itself: no image plugin needed to show them.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/lumora/icons/lumora_%1.png").arg(size), QSize(size, size));
    return icon;
}

void installProgramIcon() {
    QApplication::setWindowIcon(programIcon());
}

} // namespace lumora
