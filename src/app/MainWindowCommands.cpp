// The project and editing commands of the main window: new, open, close, save, save as,
// print, the edit commands and the luminaire information window. Each runs inside
// platform::runCommand (wired in MainWindow.cpp).

#include "app/MainWindow.h"
#include "app/ProjectCommands.h"
#include "print/PrintCommands.h"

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

void MainWindow::System1Click() {
    commands_->editSystem(1);
}
void MainWindow::System2Click() {
    commands_->editSystem(2);
}
void MainWindow::System3Click() {
    commands_->editSystem(3);
}
void MainWindow::System4Click() {
    commands_->editSystem(4);
}
void MainWindow::System5Click() {
    commands_->editSystem(5);
}
void MainWindow::System6Click() {
    commands_->editSystem(6);
}
void MainWindow::Projektdialog1Click() {
    commands_->editProject();
}
void MainWindow::editAlternatives() {
    commands_->editAlternatives();
}
void MainWindow::VisaArmaturinfo1Click() {
    commands_->toggleLuminaireInfo();
}

void MainWindow::Utskrift1Click() {
    print::PrintCommands::instance().print(this);
}
void MainWindow::PreviewClick() {
    print::PrintCommands::instance().preview(this);
}

} // namespace lumora
