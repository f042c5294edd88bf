// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the screenshot that the software centre shows: the main window with the example
// project open, drawn off screen by the program's own windows.
//
//   screenshot QXLAMPS.DAT Exempel.LM1 lumora.png   (run with QT_QPA_PLATFORM=offscreen)

#include "app/MainWindow.h"
#include "app/ProgramIcon.h"
#include "app/ProjectCommands.h"
#include "core/ProjectDocument.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

using namespace lumora;

namespace {

int fail(const QString& text) {
    std::fprintf(stderr, "screenshot: %s\n", text.toLocal8Bit().constData());
    return 1;
}

// Any message the program shows means the picture would not show the project.
class FailingMessages : public platform::IMessageBox {
public:
    void showMessage(const QString& text) override { shown << text; }
    QStringList shown;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lumora::installProgramIcon(); // the windows carry the program's icon, as in the program
    if (argc != 4)
        return fail(QStringLiteral("usage: screenshot <QXLAMPS.DAT> <project.LM1> <out.png>"));
    const QString lamps = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString project = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();

    // The program's files in a scratch folder: settings written at exit stay out of the build.
    QTemporaryDir work;
    if (!work.isValid() || !QFile::copy(lamps, work.filePath(QStringLiteral("QXLAMPS.DAT"))))
        return fail(QStringLiteral("cannot prepare a working folder"));
    QDir::setCurrent(work.path());

    FailingMessages messages;
    platform::services().messages = &messages;
    int status = 0;
    {
        ProjectDocument document;
        MainWindow form(document);
        form.resize(1100, 720);
        form.show();
        QApplication::processEvents();
        form.commands().openProject(project);
        // Table and diagram side by side, so the picture shows both.
        if (auto* area = form.findChild<QMdiArea*>())
            area->tileSubWindows();
        QApplication::processEvents();
        if (!messages.shown.isEmpty())
            status = fail(QStringLiteral("the program said: ") + messages.shown.join(" / "));
        else if (!form.grab().save(out, "PNG"))
            status = fail(QStringLiteral("cannot write ") + out);
    }
    platform::services().messages = nullptr;
    return status;
}
