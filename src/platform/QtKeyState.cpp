// SPDX-License-Identifier: GPL-3.0-or-later
// Caps Lock from the X server. Kept apart: the X11 headers define macros (Bool, Status, None,
// KeyPress) that clash with Qt names.
#include "platform/QtPlatform.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>

namespace lumora::platform {

namespace {

Display* x11Display() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen plugin answers too, with no display.
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool x11CapsLockReadable() {
    return x11Display() != nullptr;
}

bool x11CapsLock() {
    Display* display = x11Display();
    if (!display)
        return false;
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & LockMask) != 0;
}

} // namespace lumora::platform
