// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DataFolder.h"

#include "core/SettingsRecord.h"
#include "model/LampList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef LUMORA_DATA_FROM_BIN
#define LUMORA_DATA_FROM_BIN "../share/lumora"
#endif

namespace lumora {

QString chooseDataFolder(const QString& workingFolder, const QString& home) {
    const QDir work(workingFolder);
    for (const char* name : {kSettingsFileName, kLampFileName})
        if (QFileInfo(work.filePath(QString::fromLatin1(name))).isFile())
            return work.absolutePath();
    return QDir(home).absoluteFilePath(QStringLiteral("Lumora"));
}

QStringList starterLampFileCandidates(const QString& programFolder) {
    const QDir program(programFolder);
    const QString name = QString::fromLatin1(kLampFileName);
    // The install prefix is found from the program's own place, so a moved prefix still works.
    return {QDir::cleanPath(program.filePath(name)),
            QDir::cleanPath(program.filePath(QStringLiteral(LUMORA_DATA_FROM_BIN "/") + name))};
}

StarterLampFile provideStarterLampFile(const QString& dataFolder, const QStringList& candidates) {
    const QString target = QDir(dataFolder).filePath(QString::fromLatin1(kLampFileName));
    if (QFileInfo::exists(target))
        return StarterLampFile::Present;
    for (const QString& candidate : candidates) {
        if (!QFileInfo(candidate).isFile())
            continue;
        // QFile::copy writes a temporary file and renames it without replacing: a database
        // that appears meanwhile stays, and no half-copied file is ever left in its place.
        if (QFile::copy(candidate, target))
            return StarterLampFile::Copied;
        return QFileInfo::exists(target) ? StarterLampFile::Present : StarterLampFile::Failed;
    }
    return StarterLampFile::Missing;
}

QString enterDataFolder(const QString& programFolder) {
    const QString folder = chooseDataFolder(QDir::currentPath(), QDir::homePath());
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder))
        return {};
    // Without a starter database the light source list starts empty and says so itself.
    provideStarterLampFile(folder, starterLampFileCandidates(programFolder));
    return folder;
}

} // namespace lumora
