// The project and editing commands of the main window: new, open, close, save, save as,
// print, the edit commands and the luminaire information window. Each runs inside
// platform::runCommand (wired in Qx_Main.cpp).

#include "Qx_Main.h"

namespace lumora {

// Not built yet: each command below does nothing until its project command is filled in.
void TMainForm::Nytt1Click() {}
void TMainForm::ppna1Click() {}
void TMainForm::Stng1Click() {}
void TMainForm::Spara1Click() {}
void TMainForm::Sparasom1Click() {}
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
