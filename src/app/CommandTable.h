// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menus and toolbar as one table: every menu, item, separator, button and
// gap in the order the window shows them, with the control it makes and the command it runs.
// The window builds itself by walking the table; tests walk it to check what was built.

#include "app/ToolBarPictures.h"

#include <QKeyCombination>
#include <span>

class QAction;
class QMenu;
class QToolButton;

namespace lumora {

class MainWindow;

class CommandTable {
public:
    enum class Kind {
        Menu,      // a menu of the menu bar; the items after it belong to it
        Item,      // an item of the last menu
        Separator, // a line in the last menu
        Button,    // a toolbar button, left to right
        Gap,       // a small space between toolbar buttons
    };

    // States an item has when the window is built.
    enum Flag {
        Checkable = 1,
        Checked = 2,
        Hidden = 4,
        AppWide = 8, // the shortcut works in every window of the program, not only this one
    };

    using Command = void (*)(MainWindow&);

    struct Entry {
        Kind kind;
        const char* name = nullptr;    // objectName, also the member's name
        const char* caption = nullptr; // menus and items, UTF-8
        QKeyCombination shortcut{Qt::Key(0)};
        int helpContext = 0;
        const char* hint = nullptr; // UTF-8; for buttons "short|long"
        Command command = nullptr;
        int flags = 0;
        QMenu* MainWindow::*menu = nullptr;
        QAction* MainWindow::*action = nullptr;
        QToolButton* MainWindow::*button = nullptr;
        ToolBarPictures::Picture picture = ToolBarPictures::Picture::New;
    };

    static std::span<const Entry> entries();
};

} // namespace lumora
