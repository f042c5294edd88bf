// Program start: the platform services, the main window, the dialogs (each made once, in a
// fixed order), then the message loop. The program runs in its data folder (DataFolder.h),
// where the settings file and the light source database live.

#include "app/AfterFirstPaint.h"
#include "app/DataFolder.h"
#include "app/MainWindow.h"
#include "app/ProjectCommands.h"
#include "app/SplashWindow.h"
#include "app/StartupFiles.h"

#include "dialogs/DefaultValuesDialog.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // Ties the windows to the installed desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("se.lumora.Lumora"));
    // The toolkit's own dialogs (file, printer) and buttons speak Swedish like the rest.
    QTranslator qtSwedish;
    if (qtSwedish.load(QStringLiteral("qt_sv"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtSwedish);

    using namespace lumora;
    // Files named on the command line are taken from where the program was started, before it
    // moves into its data folder.
    const QStringList files = startupFiles(QApplication::arguments().mid(1), QDir::currentPath());
    enterDataFolder(QApplication::applicationDirPath());

    // Messages may come while the main window is being made (a missing lamp file).
    platform::installQtServices(nullptr);
    platform::installInsertToggle(app);
    platform::installHintRouter(app);
    // Help is our own help window behind platform::showHelp, in place of a help file.

    MainWindow mainForm;
    platform::installQtServices(&mainForm);

    mainForm.showMaximized();

    // Nothing of the first picture needs the dialogs: they are made once the main window is on
    // the screen (a command used before that makes what it needs itself). Then a project named
    // on the command line opens in the shown window, as Open would open it.
    runAfterFirstPaint(mainForm, [&mainForm, files] {
        // The dialogs, once each, in this order:
        //   ProjectDialog, SystemInputDialog, DefaultValuesDialog, LampChoiceDialog, TLampForm,
        //   SplashWindow, TPrnDlg, SaveChangesDialog, OutdoorDialog, TEraseLampForm.
        // A dialog joins this list when its window is built.
        // The project commands make the project, input, light source choice, outdoor and save
        // prompt dialogs and hook the save prompt and the result windows into the main window.
        ProjectCommands& commands = ProjectCommands::of(mainForm);
        mainForm.SetGlobalForm(new DefaultValuesDialog(&mainForm));
        mainForm.SetAboutForm(new SplashWindow(&mainForm)); // the About window
        openStartupFiles(commands, files);
    });
    return app.exec();
}
