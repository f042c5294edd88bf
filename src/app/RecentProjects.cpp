// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentProjects.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <functional>

namespace lumora {

namespace {

QString cleanPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The user's settings: ~/.config/Lumora/Lumora.conf.
constexpr QLatin1StringView kSettingsName("Lumora");
constexpr QLatin1StringView kKey("recentProjects");

// Reads the stored list, changes it and writes it back with no other copy in between. A lock
// held longer than a moment (a copy hanging) is not waited for: the list is a convenience.
QStringList updateRecentProjects(const std::function<QStringList(const QStringList&)>& change) {
    const QString settingsFile = QSettings(kSettingsName, kSettingsName).fileName();
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    QLockFile lock(settingsFile + QStringLiteral(".recent.lock"));
    lock.tryLock(2000);
    const QStringList list = change(loadRecentProjects());
    storeRecentProjects(list);
    return list;
}

} // namespace

QStringList withRecentProject(const QStringList& list, const QString& path) {
    const QString first = cleanPath(path);
    QStringList result{first};
    for (const QString& entry : list) {
        if (result.size() == kMaxRecentProjects)
            break;
        if (!entry.isEmpty() && cleanPath(entry) != first && !result.contains(cleanPath(entry)))
            result.append(cleanPath(entry));
    }
    return result;
}

QStringList withoutRecentProject(const QStringList& list, const QString& path) {
    const QString gone = cleanPath(path);
    QStringList result;
    for (const QString& entry : list)
        if (cleanPath(entry) != gone)
            result.append(entry);
    return result;
}

QString recentProjectCaption(int index, const QString& path) {
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}

QString recentProjectHint(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(cleanPath(path)).absolutePath());
}

QStringList loadRecentProjects() {
    return recentProjectsIn(QSettings(kSettingsName, kSettingsName));
}

QStringList recentProjectsIn(const QSettings& settings) {
    const QStringList stored = settings.value(kKey).toStringList();
    QStringList result;
    // Oldest last: adding each from the end rebuilds the same order, cleaned and capped.
    // A NUL ends a name for the system, so a stored name holding one (a damaged or hand-edited
    // file) names no file, or another one.
    for (auto it = stored.crbegin(); it != stored.crend(); ++it)
        if (!it->isEmpty() && !it->contains(QChar(0)))
            result = withRecentProject(result, *it);
    return result;
}

void storeRecentProjects(const QStringList& list) {
    QSettings settings(kSettingsName, kSettingsName);
    settings.setValue(kKey, list);
    settings.sync();
}

QStringList rememberRecentProject(const QString& path) {
    return updateRecentProjects(
        [&path](const QStringList& stored) { return withRecentProject(stored, path); });
}

QStringList forgetRecentProject(const QString& path) {
    return updateRecentProjects(
        [&path](const QStringList& stored) { return withoutRecentProject(stored, path); });
}

} // namespace lumora
