// SPDX-License-Identifier: GPL-3.0-or-later
// The project and editing commands of the main window: new, open, close, save, save as,
// print, the edit commands and the luminaire information window. Each runs inside
// platform::runCommand (wired in MainWindow.cpp).

#include "app/MainWindow.h"
#include "app/ProjectCommands.h"
#include "app/RecentProjects.h"
#include "printdialogs/PrintCommands.h"

#include <QAction>

namespace lumora {

void MainWindow::newProject() {
    commands_->newProject();
}
void MainWindow::openProject() {
    commands_->openProject();
}
void MainWindow::openRecentProject(int place) {
    // The file the item shows: another copy may have rewritten the stored list since.
    QAction* const items[] = {recent1Action, recent2Action, recent3Action, recent4Action};
    if (place < 1 || place > kMaxRecentProjects)
        return;
    const QString path = items[place - 1]->data().toString();
    if (items[place - 1]->isVisible() && !path.isEmpty())
        commands_->openProject(path);
}

void MainWindow::showRecentProjects() {
    const QStringList recent = loadRecentProjects();
    QAction* const items[] = {recent1Action, recent2Action, recent3Action, recent4Action};
    for (int i = 0; i < kMaxRecentProjects; ++i) {
        const QString path = recent.value(i);
        items[i]->setVisible(!path.isEmpty());
        items[i]->setData(path);
        if (!path.isEmpty()) {
            items[i]->setText(recentProjectCaption(i, path));
            items[i]->setStatusTip(recentProjectHint(path));
        }
    }
}

void MainWindow::closeProject() {
    commands_->closeProject();
}
void MainWindow::saveProject() {
    commands_->saveProject();
}
void MainWindow::saveProjectAs() {
    commands_->saveProjectAs();
}

void MainWindow::editSystem(int system) {
    commands_->editSystem(system);
}
void MainWindow::editProject() {
    commands_->editProject();
}
void MainWindow::editAlternatives() {
    commands_->editAlternatives();
}
void MainWindow::toggleLuminaireInfo() {
    commands_->toggleLuminaireInfo();
}

void MainWindow::print() {
    print::PrintCommands::instance().print(this, document_);
}
void MainWindow::printPreview() {
    print::PrintCommands::instance().preview(this, document_);
}

} // namespace lumora
