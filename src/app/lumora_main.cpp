// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the platform services, the main window, the dialogs (each made once, in a
// fixed order), then the message loop. The program runs in its data folder (DataFolder.h),
// where the settings file and the light source database live.

#include "app/AfterFirstPaint.h"
#include "app/DataFolder.h"
#include "app/MainWindow.h"
#include "app/PlatformChoice.h"
#include "app/ProgramIcon.h"
#include "app/ProjectCommands.h"
#include "app/SplashWindow.h"
#include "app/StartupFiles.h"
#include "app/ToolkitLanguage.h"

#include "core/ProjectDocument.h"
#include "dialogs/DefaultValuesDialog.h"
#include "lamps/LampEditorDialog.h"
#include "platform/Accessibility.h"
#include "platform/QtPlatform.h"
#include "printdialogs/PrintCommands.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    if (const QByteArray platform =
            lumora::preferredPlatform(QProcessEnvironment::systemEnvironment());
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // Ties the windows to the installed desktop entry (its icon and name in the task bar); on
    // Wayland it is the windows' app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("se.lumora.Lumora"));
    // The toolkit's own dialogs (file, printer) and buttons speak Swedish like the rest.
    lumora::installSwedishToolkitTexts(app);

    using namespace lumora;
    // Charts read as tables, windows as windows, before the first window is made.
    platform::installAccessibility();
    // Files named on the command line are taken from where the program was started, before it
    // moves into its data folder.
    const QStringList files = startupFiles(QApplication::arguments().mid(1), QDir::currentPath());
    enterDataFolder(QApplication::applicationDirPath());

    // Messages may come while the main window is being made (a missing lamp file).
    platform::installQtServices(nullptr);
    platform::installInsertToggle(app);
    // Help is our own help window behind platform::showHelp, in place of a help file.

    // The open project, one for the run, handed to everything that shows or changes it.
    ProjectDocument document;
    MainWindow mainWindow(document);
    platform::installQtServices(&mainWindow);
    print::PrintCommands::installTextPrinting(); // F5 in the result table

    mainWindow.showMaximized();

    // Nothing of the first picture needs the splash window or the dialogs: the splash comes
    // over the main window once that is on the screen, the dialogs once the splash is (a
    // command used before that makes what it needs itself). Then a project named on the
    // command line opens in the shown window, as Open would open it.
    runAfterFirstPaint(mainWindow, [&mainWindow, files] {
        // The icon too: decoding its pictures, and the window manager reading them from the
        // window, would hold back the window's first appearance.
        installProgramIcon();
        const auto rest = [&mainWindow, files] {
            // The project, system input, light source choice, outdoor and save prompt dialogs.
            mainWindow.commands().makeDialogs();
            mainWindow.defaultValuesDialog();
            LampEditorDialog::of(mainWindow); // the light source editor, with its delete question
            mainWindow.setAboutWindow(new SplashWindow(&mainWindow)); // the About window
            mainWindow.showRecentProjects(); // the file menu's recent projects
            openStartupFiles(mainWindow.commands(), files);
        };
        if (SplashWindow* splash = mainWindow.showStartupSplash())
            runAfterFirstPaint(*splash, rest, 200);
        else
            rest();
    });
    return app.exec();
}
