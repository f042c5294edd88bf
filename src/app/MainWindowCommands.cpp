// SPDX-License-Identifier: GPL-3.0-or-later
// The project and editing commands of the main window: new, open, close, save, save as,
// print, the edit commands and the luminaire information window. Each runs inside
// platform::runCommand (wired in MainWindow.cpp).

#include "app/MainWindow.h"
#include "app/ProjectCommands.h"
#include "app/RecentProjects.h"
#include "print/PrintCommands.h"

#include <QAction>

namespace lumora {

void MainWindow::newProject() {
    commands_->newProject();
}
void MainWindow::openProject() {
    commands_->openProject();
}
void MainWindow::openRecentProject(int place) {
    const QStringList recent = loadRecentProjects();
    if (place >= 1 && place <= recent.size())
        commands_->openProject(recent[place - 1]);
}

void MainWindow::showRecentProjects() {
    const QStringList recent = loadRecentProjects();
    QAction* const items[] = {recent1Action, recent2Action, recent3Action, recent4Action};
    for (int i = 0; i < kMaxRecentProjects; ++i) {
        items[i]->setVisible(i < recent.size());
        if (i < recent.size()) {
            items[i]->setText(recentProjectCaption(i, recent[i]));
            items[i]->setStatusTip(recentProjectHint(recent[i]));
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
    print::PrintCommands::instance().print(this);
}
void MainWindow::printPreview() {
    print::PrintCommands::instance().preview(this);
}

} // namespace lumora
