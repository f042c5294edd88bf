// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt implementations of the platform services, and the two application-wide event
// filters that stand in for what the desktop toolkit did by itself: the Insert toggle and
// the routing of hints to the main window's status bar.

#include "platform/Platform.h"

#include <QString>

class QApplication;
class QWidget;

namespace lumora::platform {

// Installs the real message box, beep, Caps Lock state, help window and file dialogs.
// `mainWindow` parents the message boxes and file dialogs when no other window is active.
// Calling it again replaces the main window only.
void installQtServices(QWidget* mainWindow);

// Flips the program's Insert toggle on every Insert key press in any of its windows.
// Installing twice has no further effect.
void installInsertToggle(QApplication& app);

// Passes every status tip (a control's statusTip under the mouse, a highlighted menu item's
// statusTip), from any window including dialogs, to showHint(). The tip goes nowhere else:
// QMainWindow's own handling would cover the status bar panels with a temporary message.
// A dialog closing clears the hint: the hint of its field must not outlive it. Every
// control's hint also becomes its tooltip and accessible description (describeByHint).
// Installing twice has no further effect.
void installHintRouter(QApplication& app);

// The text a message box shows: a carriage return separates lines.
QString messageBoxText(const QString& text);

// Moves a window (before it is shown, or while shown) to the centre of its screen's
// available area, whatever window owns it.
void centreOnScreen(QWidget& window);

// The Caps Lock state as X11 keeps it; false on any other platform (offscreen, Wayland).
bool x11CapsLock();
// Whether there is an X display to ask for the Caps Lock state.
bool x11CapsLockReadable();

// Whether the window system lets a program keep a window above the others: a Wayland
// compositor decides that alone.
bool windowsCanStayOnTop(const QString& platformName);

// Makes a window stay above the others or not. A window already made keeps its native window
// (changing the widget's flags would make a new one, which the window manager places anew).
void setStaysOnTop(QWidget& window, bool on);

} // namespace lumora::platform
