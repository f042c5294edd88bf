// PLACEHOLDER: the core helper replaces this file with the real calculation.
#include "Qx_Calcul.h"
#include <stdexcept>
namespace lumora {
double PowerOf(double, double) { throw std::logic_error("not built yet"); }
bool CalcAnnuity(ProjectRecord&, platform::IMessageBox&) { throw std::logic_error("not built yet"); }
bool Calculate(ProjectRecord&, platform::IMessageBox&) { throw std::logic_error("not built yet"); }
} // namespace lumora
