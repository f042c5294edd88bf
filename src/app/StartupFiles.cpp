// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupFiles.h"

#include "app/ProjectCommands.h"
#include "platform/Platform.h"

#include <QDir>
#include <QUrl>

namespace lumora {

QStringList startupFiles(const QStringList& arguments, const QString& workingFolder) {
    const QDir work(workingFolder);
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (argument.isEmpty())
            continue;
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // The program has no options of its own (the toolkit took its own out already).
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')))
            continue;
        QString path = argument;
        if (argument.startsWith(QLatin1String("file:"))) {
            path = QUrl(argument).toLocalFile();
            if (path.isEmpty())
                continue;
        }
        // Not QDir::absoluteFilePath: it keeps a name starting with ":" as it is, taking it for
        // one of the toolkit's resources, and cleaning ":/../a" would then give a relative "a".
        const QString absolute = path.startsWith(QLatin1Char('/'))
                                     ? path
                                     : work.absolutePath() + QLatin1Char('/') + path;
        files.append(QDir::cleanPath(absolute));
    }
    return files;
}

void openStartupFiles(ProjectCommands& commands, const QStringList& files) {
    if (files.isEmpty())
        return;
    platform::runCommand([&] { commands.openProject(files.first()); });
    if (files.size() > 1)
        platform::showMessage(QStringLiteral("Lumora öppnar ett projekt i taget.\r"
                                             "Bara den första filen har öppnats: %1")
                                  .arg(files.first()));
}

} // namespace lumora
