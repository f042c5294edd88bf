#pragma once
// Shared pieces of the dialog tests: finding controls by objectName and keeping the globals.

#include "core/ProjectRecord.h"
#include "core/SettingsRecord.h"

#include <QObject>
#include <QStringList>
#include <QtGlobal>

namespace lumora::testing {

// The child named `name`; fails loudly with the names that do exist.
template <typename T> T* child(QObject* parent, const QString& name) {
    if (T* c = parent->findChild<T*>(name))
        return c;
    QStringList names;
    for (QObject* o : parent->findChildren<QObject*>())
        if (!o->objectName().isEmpty())
            names << o->objectName();
    qFatal("no child %s; found: %s", qPrintable(name), qPrintable(names.join(u' ')));
}

// Restores the project and settings records when the test ends.
class GlobalsGuard {
public:
    GlobalsGuard() : project_(projectRecord().bytes()), settings_(settingsRecord().bytes()) {}
    ~GlobalsGuard() {
        projectRecord().bytes() = project_;
        settingsRecord().bytes() = settings_;
    }
    GlobalsGuard(const GlobalsGuard&) = delete;
    GlobalsGuard& operator=(const GlobalsGuard&) = delete;

private:
    ProjectRecord::Bytes project_;
    SettingsRecord::Bytes settings_;
};

} // namespace lumora::testing
