// The project and editing commands of the main window: new, open, close, save, save as,
// print, the edit commands and the luminaire information window. Each runs inside
// platform::runCommand (wired in MainWindow.cpp).

#include "app/MainWindow.h"
#include "app/ProjectCommands.h"
#include "print/PrintCommands.h"

namespace lumora {

void MainWindow::Nytt1Click() {
    ProjectCommands::of(*this).New();
}
void MainWindow::ppna1Click() {
    ProjectCommands::of(*this).Open();
}
void MainWindow::Stng1Click() {
    ProjectCommands::of(*this).Close();
}
void MainWindow::Spara1Click() {
    ProjectCommands::of(*this).Save();
}
void MainWindow::Sparasom1Click() {
    ProjectCommands::of(*this).SaveAs();
}

void MainWindow::Utskrift1Click() {
    print::PrintCommands::instance().print(this);
}
void MainWindow::PreviewClick() {
    print::PrintCommands::instance().preview(this);
}

// Not built yet: each command below does nothing until it is filled in.
void MainWindow::System1Click() {}
void MainWindow::System2Click() {}
void MainWindow::System3Click() {}
void MainWindow::System4Click() {}
void MainWindow::System5Click() {}
void MainWindow::System6Click() {}
void MainWindow::Projektdialog1Click() {}
void MainWindow::AlternativClick() {}
void MainWindow::VisaArmaturinfo1Click() {}

} // namespace lumora
