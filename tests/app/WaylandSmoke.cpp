// SPDX-License-Identifier: GPL-3.0-or-later
// The smoke test scripts/wayland-smoke.sh runs under a Wayland compositor: the program starts
// as lumora does (the real platform services, dialogs shown modally by the toolkit), shows its
// main window, opens the project dialog through Nytt, closes it and quits through Avsluta.
// Exits with 0 when every step happened on the Wayland platform, 1 when one did not, 2 when it
// ran out of time. Any message box the start shows is answered and printed.
#include "app/AfterFirstPaint.h"
#include "app/MainWindow.h"
#include "app/ProjectCommands.h"
#include "core/ProjectDocument.h"
#include "dialogs/ProjectDialog.h"
#include "platform/Accessibility.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <cstdio>

using namespace lumora;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("se.lumora.Lumora"));
    if (QGuiApplication::platformName() != QStringLiteral("wayland")) {
        std::fprintf(stderr, "wayland_smoke: platform %s, not wayland\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    platform::installAccessibility();
    platform::installQtServices(nullptr);

    // Answers what comes up modally: a message box at once, the project dialog once the
    // compositor shows it.
    bool dialogShown = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&dialogShown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::fprintf(stderr, "wayland_smoke: message \"%s\"\n", qPrintable(box->text()));
            box->accept();
        } else if (auto* dialog = qobject_cast<ProjectDialog*>(modal);
                   dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed()) {
            dialogShown = true;
            dialog->reject();
        }
    });
    answer.start(50);
    QTimer::singleShot(60000, [] {
        std::fprintf(stderr, "wayland_smoke: out of time\n");
        QCoreApplication::exit(2);
    });

    lumora::ProjectDocument document;
    MainWindow window(document);
    platform::installQtServices(&window);
    window.showMaximized();
    bool mainShown = false;
    runAfterFirstPaint(window, [&window, &mainShown] {
        mainShown = window.windowHandle() && window.windowHandle()->isExposed();
        window.commands().makeDialogs();
        window.newAction->trigger(); // returns once the project dialog is closed
        window.exitAction->trigger();
    });
    const int result = app.exec();
    if (result != 0)
        return result;
    if (!mainShown || !dialogShown) {
        std::fprintf(stderr, "wayland_smoke: main window %s, project dialog %s\n",
                     mainShown ? "shown" : "not shown", dialogShown ? "shown" : "not shown");
        return 1;
    }
    std::printf("wayland_smoke: main window and project dialog shown on %s, quit cleanly\n",
                qPrintable(QGuiApplication::platformName()));
    return 0;
}
