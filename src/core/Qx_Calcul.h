#pragma once
// The annuity cost calculation over a project record.

#include "Qx_Dekl.h"
#include "Qx_Errors.h"

namespace lumora {

namespace platform {
class IMessageBox;
}

// The calculation's own input errors; caught inside CalcAnnuity and shown as a message.
class Calc_Exeception : public Exception {
public:
    using Exception::Exception;
};

// x raised to the real power y, as e^(y ln x). x <= 0 throws EInvalidOp.
double PowerOf(double x, double y);

// Runs the annuity calculation over `rec`. A failed input check shows its message through
// `messages` and returns false. Arithmetic and range faults (EInvalidOp, EZeroDivide,
// ERangeError) are thrown to the caller with the fields before them already written.
bool CalcAnnuity(ProjectRecord& rec, platform::IMessageBox& messages);

// CalcAnnuity when the header's CalcMethod is 1; false at once, untouched, otherwise.
bool Calculate(ProjectRecord& rec, platform::IMessageBox& messages);

} // namespace lumora
