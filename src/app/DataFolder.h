// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder the program works in: its settings file and light source database live there,
// and a first start there gets the starter light source database that comes with the program.

#include <QString>
#include <QStringList>

namespace lumora {

// The working folder when it already holds the settings file or the light source database
// (the program was started in a data folder of its own), otherwise `home`/Lumora, so that a
// program started from the desktop menu or a file manager finds the same files every time.
QString chooseDataFolder(const QString& workingFolder, const QString& home);

// Where the starter light source database may lie for a program in `programFolder`, in the
// order asked: beside the program (a build tree), then under its install prefix.
QStringList starterLampFileCandidates(const QString& programFolder);

enum class StarterLampFile {
    Present, // the folder already has a light source database; it is left as it is
    Copied,  // the starter database was copied into the folder
    Missing, // no starter database was found
    Failed,  // found, but it could not be copied
};

// Gives `dataFolder` the first existing candidate as its light source database when it has
// none. An existing database is never replaced, not even by a copy racing with this one.
StarterLampFile provideStarterLampFile(const QString& dataFolder, const QStringList& candidates);

// At program start: chooses the data folder, makes it if needed, gives it the starter
// database and makes it the working folder. Returns the folder, or an empty text when it could
// not be made (the program then stays in the folder it was started in).
QString enterDataFolder(const QString& programFolder);

} // namespace lumora
