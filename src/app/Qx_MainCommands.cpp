// The project and editing commands of the main window: new, open, close, save, save as,
// print, the edit commands and the luminaire information window. Each runs inside
// platform::runCommand (wired in Qx_Main.cpp).

#include "Qx_Main.h"
#include "Qx_ProjectCommands.h"

namespace lumora {

void TMainForm::Nytt1Click() {
    ProjectCommands::of(*this).New();
}
void TMainForm::ppna1Click() {
    ProjectCommands::of(*this).Open();
}
void TMainForm::Stng1Click() {
    ProjectCommands::of(*this).Close();
}
void TMainForm::Spara1Click() {
    ProjectCommands::of(*this).Save();
}
void TMainForm::Sparasom1Click() {
    ProjectCommands::of(*this).SaveAs();
}

// Not built yet: each command below does nothing until it is filled in.
void TMainForm::Utskrift1Click() {}
void TMainForm::System1Click() {}
void TMainForm::System2Click() {}
void TMainForm::System3Click() {}
void TMainForm::System4Click() {}
void TMainForm::System5Click() {}
void TMainForm::System6Click() {}
void TMainForm::Projektdialog1Click() {}
void TMainForm::AlternativClick() {}
void TMainForm::VisaArmaturinfo1Click() {}

} // namespace lumora
