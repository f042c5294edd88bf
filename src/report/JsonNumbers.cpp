// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/JsonNumbers.h"

#include <QString>
#include <cmath>

namespace lumora::report {

// Turns figures into JSON values: jsonNumber tests for NaN and infinity before it passes a double
// on, and optionalJsonNumber maps an empty optional to null.
QJsonValue jsonNumber(double v) {
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    return v;
}

QJsonValue optionalJsonNumber(const std::optional<double>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}

} // namespace lumora::report
