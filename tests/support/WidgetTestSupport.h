// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the widget tests: finding controls by objectName, and a guard that puts
// back every global a test changes.

#include "TestDocument.h"
#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "core/SettingsRecord.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/OutdoorDialog.h"
#include "model/LampList.h"
#include "model/SystemInput.h"

#include <QObject>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <array>

namespace lumora::testing {

// The child named `name`; fails loudly with the names that do exist.
template <typename T> T* child(const QObject* parent, const QString& name) {
    if (T* c = parent->findChild<T*>(name))
        return c;
    QStringList names;
    for (QObject* o : parent->findChildren<QObject*>())
        if (!o->objectName().isEmpty())
            names << o->objectName();
    qFatal("no child %s; found: %s", qPrintable(name), qPrintable(names.join(u' ')));
}

// The system input dialog's edit of `text`, by the name the field table gives it.
inline FilteredEdit* inputEdit(const QWidget& dialog, QString SystemInput::*text) {
    return child<FilteredEdit>(&dialog, systemInputField(text).objectName);
}

// What a window manager does to a window when the user minimises the main window and
// restores it: the window's state goes to minimised and back, which Qt answers with a
// spontaneous hide and a spontaneous show event.
inline void minimiseAndRestore(QWidget& window) {
    const Qt::WindowStates was = window.windowState();
    window.setWindowState(was | Qt::WindowMinimized);
    window.setWindowState(was & ~Qt::WindowMinimized);
}

// Saves the project record, settings, session state, lamp list, outdoor records and the
// outdoor result, and restores them when it goes.
class GlobalsGuard {
public:
    GlobalsGuard()
        : record_(testDocument().record()), data_(testDocument().data()),
          settings_(settingsRecord()), session_(testDocument().state()), lamps_(lampList()),
          outdoorResult_(outdoorResult()) {
        for (int i = 0; i < 6; ++i)
            outdoor_[static_cast<size_t>(i)] = outdoorRecord(i + 1);
    }
    ~GlobalsGuard() {
        testDocument().record() = record_;
        testDocument().clearData();
        testDocument().data() = data_;
        settingsRecord() = settings_;
        testDocument().state() = session_;
        lampList() = lamps_;
        outdoorResult() = outdoorResult_;
        for (int i = 0; i < 6; ++i)
            outdoorRecord(i + 1) = outdoor_[static_cast<size_t>(i)];
    }
    GlobalsGuard(const GlobalsGuard&) = delete;
    GlobalsGuard& operator=(const GlobalsGuard&) = delete;

private:
    ProjectRecord record_;
    ProjectData data_;
    SettingsRecord settings_;
    SessionState session_;
    LampList lamps_;
    OutdoorResult outdoorResult_;
    std::array<OutdoorRecord, 6> outdoor_;
};

} // namespace lumora::testing
