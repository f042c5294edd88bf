// Program start: the platform services, the main window, the dialogs (each made once, in a
// fixed order), then the message loop. The program runs in its working folder, where the
// settings file and the light source database live.

#include "app/MainWindow.h"
#include "app/ProjectCommands.h"
#include "app/SplashWindow.h"

#include "dialogs/DefaultValuesDialog.h"
#include "platform/QtPlatform.h"
#include "print/PrintCommands.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // The toolkit's own dialogs (file, printer) and buttons speak Swedish like the rest.
    QTranslator qtSwedish;
    if (qtSwedish.load(QStringLiteral("qt_sv"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtSwedish);

    using namespace lumora;
    // Messages may come while the main window is being made (a missing lamp file).
    platform::installQtServices(nullptr);
    platform::installInsertToggle(app);
    platform::installHintRouter(app);
    // Help is our own help window behind platform::showHelp, in place of a help file.

    MainWindow mainForm;
    platform::installQtServices(&mainForm);
    print::PrintCommands::installTextPrinting(); // F5 in the result table

    // The dialogs, once each, in this order:
    //   ProjectDialog, SystemInputDialog, DefaultValuesDialog, LampChoiceDialog, TLampForm,
    //   SplashWindow, TPrnDlg, SaveChangesDialog, OutdoorDialog, TEraseLampForm.
    // A dialog joins this list when its window is built.
    // The project commands make the project, input, light source choice, outdoor and save
    // prompt dialogs and hook the save prompt and the result windows into the main window.
    ProjectCommands::of(mainForm);
    DefaultValuesDialog globalForm(&mainForm);
    mainForm.SetGlobalForm(&globalForm);
    SplashWindow splashForm(&mainForm); // the About window
    mainForm.SetAboutForm(&splashForm);

    mainForm.showMaximized();
    return app.exec();
}
