// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The annuity cost calculation over a project record.

#include "core/Errors.h"
#include "core/MessageBox.h"
#include "core/ProjectRecord.h"

namespace lumora {

// The calculation's own input errors; caught inside calculateAnnuity and shown as a message.
class CalculationInputError : public Exception {
public:
    using Exception::Exception;
};

// x raised to the real power y, as e^(y ln x). x <= 0 throws InvalidOperation.
double powerOf(double x, double y);

// Runs the annuity calculation over `rec`. A failed input check shows its message through
// `messages` and returns false. Arithmetic and range faults (InvalidOperation, DivisionByZero,
// RangeError) are thrown to the caller with the fields before them already written.
bool calculateAnnuity(ProjectRecord& rec, IMessageBox& messages);

// calculateAnnuity when the header's CalcMethod is 1; false at once, untouched, otherwise.
bool calculateCosts(ProjectRecord& rec, IMessageBox& messages);

} // namespace lumora
