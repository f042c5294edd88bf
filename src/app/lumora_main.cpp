// Program start: the platform services, the main window, the dialogs (each made once, in a
// fixed order), then the message loop. The program runs in its working folder, where the
// settings file and the light source database live.

#include "app/MainWindow.h"
#include "app/ProgramIcon.h"
#include "app/SplashWindow.h"
#include "app/ToolkitLanguage.h"

#include "dialogs/DefaultValuesDialog.h"
#include "lamps/LampEditorDialog.h"
#include "platform/QtPlatform.h"
#include "print/PrintCommands.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // The toolkit's own dialogs (file, printer) and buttons speak Swedish like the rest.
    lumora::installSwedishToolkitTexts(app);
    lumora::installProgramIcon();

    using namespace lumora;
    // Messages may come while the main window is being made (a missing lamp file).
    platform::installQtServices(nullptr);
    platform::installInsertToggle(app);
    // Help is our own help window behind platform::showHelp, in place of a help file.

    MainWindow mainWindow;
    platform::installQtServices(&mainWindow);
    print::PrintCommands::installTextPrinting(); // F5 in the result table

    // The dialogs, once each: the main window's project commands made the project, input,
    // light source choice, outdoor and save prompt dialogs; here come the default values
    // dialog, the light source editor with its delete question, and the About window.
    DefaultValuesDialog defaultValuesDialog(&mainWindow);
    mainWindow.setDefaultValuesDialog(&defaultValuesDialog);
    LampEditorDialog::of(mainWindow); // the light source editor, with its delete question
    SplashWindow aboutWindow(&mainWindow); // the About window
    mainWindow.setAboutWindow(&aboutWindow);

    mainWindow.showMaximized();
    return app.exec();
}
