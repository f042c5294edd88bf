// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Project files given on the command line (`lumora FILE.LM1`, also how the desktop's "open
// with" and a double click in a file manager start the program).

#include <QString>
#include <QStringList>

namespace lumora {

class ProjectCommands;

// The files among the program's arguments (without the program name), as absolute paths
// taken against `workingFolder`; file: URLs become their local paths. Arguments starting with
// "-" are options, not files, unless they come after "--".
QStringList startupFiles(const QStringList& arguments, const QString& workingFolder);

// Opens the first file as the Open command does. More than one: the rest are not opened and
// the user is told that the program opens one project at a time.
void openStartupFiles(ProjectCommands& commands, const QStringList& files);

} // namespace lumora
