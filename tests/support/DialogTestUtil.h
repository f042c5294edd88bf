#pragma once
// Shared bits of the dialog tests: finding controls by name, and a guard that puts back every
// global a test changes.

#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "core/SettingsRecord.h"
#include "dialogs/OutdoorDialog.h"
#include "lamps/LampList.h"

#include <QStringList>
#include <QTest>
#include <QWidget>
#include <array>

namespace lumora::testing {

// The child named `name`, failing the test loudly (with the names that exist) when missing.
template <typename T> T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        QStringList names;
        for (QObject* o : parent->findChildren<QObject*>())
            if (!o->objectName().isEmpty())
                names << o->objectName();
        qFatal("no child %s; found: %s", name, qPrintable(names.join(u',')));
    }
    return found;
}

// Saves the project record, settings, shell state, lamp list, outdoor records and the outdoor
// result, and restores them when it goes.
class GlobalsGuard {
public:
    GlobalsGuard()
        : record_(projectRecord()), settings_(settingsRecord()), shell_(sessionState()),
          lamps_(lampList()), trafic_(outdoorResult()) {
        for (int i = 0; i < 6; ++i)
            outdoor_[static_cast<size_t>(i)] = outdoorRecord(i + 1);
    }
    ~GlobalsGuard() {
        projectRecord() = record_;
        settingsRecord() = settings_;
        sessionState() = shell_;
        lampList() = lamps_;
        outdoorResult() = trafic_;
        for (int i = 0; i < 6; ++i)
            outdoorRecord(i + 1) = outdoor_[static_cast<size_t>(i)];
    }
    GlobalsGuard(const GlobalsGuard&) = delete;
    GlobalsGuard& operator=(const GlobalsGuard&) = delete;

private:
    ProjectRecord record_;
    SettingsRecord settings_;
    SessionState shell_;
    LampList lamps_;
    OutdoorResult trafic_;
    std::array<OutdoorRecord, 6> outdoor_;
};

} // namespace lumora::testing
