// The project and editing commands of the main window: new, open, close, save, save as,
// print, the edit commands and the luminaire information window. Each runs inside
// platform::runCommand (wired in MainWindow.cpp).

#include "app/MainWindow.h"
#include "app/ProjectCommands.h"

namespace lumora {

void MainWindow::Nytt1Click() {
    commands_->newProject();
}
void MainWindow::ppna1Click() {
    commands_->openProject();
}
void MainWindow::Stng1Click() {
    commands_->closeProject();
}
void MainWindow::Spara1Click() {
    commands_->saveProject();
}
void MainWindow::Sparasom1Click() {
    commands_->saveProjectAs();
}

// Not built yet: each command below does nothing until it is filled in.
void MainWindow::Utskrift1Click() {}
void MainWindow::System1Click() {}
void MainWindow::System2Click() {}
void MainWindow::System3Click() {}
void MainWindow::System4Click() {}
void MainWindow::System5Click() {}
void MainWindow::System6Click() {}
void MainWindow::Projektdialog1Click() {}
void MainWindow::editAlternatives() {}
void MainWindow::VisaArmaturinfo1Click() {}

} // namespace lumora
