// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the program's own options file (~/.config/Lumora/Lumora.conf): the recent
// projects of the file menu and the life-cycle options kept from run to run, read as the
// program reads them and put to their use. The list comes out as at most four different
// absolute clean paths, the emission factor as one the window's field takes.
#include "FuzzSupport.h"
#include "app/RecentProjects.h"
#include "model/LifeCycleTable.h"
#include "printdialogs/PrintCommands.h"
#include "results/LifeCycleWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <cstdlib>

using namespace lumora;

namespace {

void useRecentProjects(const QStringList& list) {
    if (list.size() > kMaxRecentProjects)
        std::abort();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString& path = list[i];
        if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path || list.indexOf(path) != i)
            std::abort();
        recentProjectCaption(static_cast<int>(i), path);
        recentProjectHint(path);
    }
    // Opening a project puts it first; one that no longer opens is taken off.
    const QString opened = QStringLiteral("/home/user/Kontor.LM1");
    if (withRecentProject(list, opened).value(0) != opened)
        std::abort();
    if (!list.isEmpty() && withoutRecentProject(list, list.front()).contains(list.front()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The toolkit keeps what it read of a settings file and reads it again only when its time
    // or size changed: every input gets a time of its own.
    static qint64 inputs = 0;
    fuzz::readAsFile(
        data, size,
        [](const QString& path) {
            QFile written(path);
            if (!written.open(QIODevice::ReadWrite) ||
                !written.setFileTime(QDateTime::fromMSecsSinceEpoch(++inputs * 1000),
                                     QFileDevice::FileModificationTime))
                std::abort();
            written.close();
            const QSettings options(path, QSettings::IniFormat);
            useRecentProjects(recentProjectsIn(options));
            const QString co2 = LifeCycleWindow::storedCo2Factor(options);
            if (!lifeCycleFieldMessage(LifeCycleField::Co2Factor, co2).isEmpty())
                std::abort();
            lifeCycleOptionsFrom(QStringLiteral("20"), QStringLiteral("0"), co2);
            print::PrintCommands::storedOverviewChoice(options);
            return true;
        },
        QStringLiteral("Lumora.conf"));
    return 0;
}
