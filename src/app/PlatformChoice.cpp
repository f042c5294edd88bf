// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlatformChoice.h"

namespace lumora {

QByteArray preferredPlatform(const QProcessEnvironment& environment) {
    // A variable that is set but empty counts as not given, since value() returns an empty string
    // in both cases.
    const auto given = [&environment](const char* name) {
        return !environment.value(QLatin1String(name)).isEmpty();
    };
    if (given("QT_QPA_PLATFORM") || given("DISPLAY") || !given("WAYLAND_DISPLAY"))
        return {};
    return QByteArrayLiteral("wayland");
}

} // namespace lumora
