// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figures as the report's JSON objects carry them.

#include <QJsonValue>
#include <optional>

namespace lumora::report {

// QJsonDocument writes doubles in their shortest round-trip form; only the non-finite ones,
// which JSON has no number for, need a word ("NaN", "Infinity", "-Infinity").
QJsonValue jsonNumber(double v);
// A figure that may be missing (no CO2 factor, no pay-off): null when it is.
QJsonValue optionalJsonNumber(const std::optional<double>& v);

} // namespace lumora::report
