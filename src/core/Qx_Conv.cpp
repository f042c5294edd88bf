// PLACEHOLDER: the core helper replaces this file with the real conversions.
#include "Qx_Conv.h"
#include <stdexcept>
namespace lumora {
ValReal valReal(const QString&) { throw std::logic_error("valReal not built yet"); }
ValInt valInt(const QString&) { throw std::logic_error("valInt not built yet"); }
std::int32_t strToInt(const QString&) { throw std::logic_error("strToInt not built yet"); }
QString fmtFixed(double, int, int) { throw std::logic_error("fmtFixed not built yet"); }
QString fmtInt(std::int64_t, int) { throw std::logic_error("fmtInt not built yet"); }
int roundCoord(double) { throw std::logic_error("roundCoord not built yet"); }
} // namespace lumora
