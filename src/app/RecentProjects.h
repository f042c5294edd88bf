// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The projects opened or saved last, listed in the Arkiv menu ("&1 Kontor plan 3.LM1") and kept
// between runs through QSettings.

#include <QString>
#include <QStringList>

class QSettings;

namespace lumora {

inline constexpr int kMaxRecentProjects = 4;

// The list after `path` was opened or saved: that file first, no other entry for the same
// file, at most kMaxRecentProjects entries. Paths are kept absolute and clean.
QStringList withRecentProject(const QStringList& list, const QString& path);
// The list without `path` (a file that no longer opens).
QStringList withoutRecentProject(const QStringList& list, const QString& path);

// The menu caption of entry `index` (0-based): its accelerator digit and the file's name.
// An "&" in the name is doubled so that it shows instead of marking a letter.
QString recentProjectCaption(int index, const QString& path);
// The status bar hint of an entry: the folder the file lies in.
QString recentProjectHint(const QString& path);

// The stored list (user settings, key "recentProjects"), cleaned up to at most four entries.
QStringList loadRecentProjects();
// The same from `settings`.
QStringList recentProjectsIn(const QSettings& settings);
void storeRecentProjects(const QStringList& list);

// Adds `path` to the stored list or takes it off, and returns the list stored. The list is
// read again just before it is written, under a lock beside the settings file, so what
// another copy of the program stored meanwhile is kept.
QStringList rememberRecentProject(const QString& path);
QStringList forgetRecentProject(const QString& path);

} // namespace lumora
