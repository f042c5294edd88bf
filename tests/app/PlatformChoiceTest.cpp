// SPDX-License-Identifier: GPL-3.0-or-later
// The platform plugin the program asks for before the toolkit starts.
#include "app/PlatformChoice.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(PlatformChoice, WaylandOnlyWhereThereIsNoXAndNoChoiceOfTheUser) {
    const struct {
        const char* platform;
        const char* display;
        const char* wayland;
        const char* wanted;
    } cases[] = {
        {"", "", "wayland-0", "wayland"}, // a Wayland desktop without X
        {"", ":0", "wayland-0", ""},      // X too: the toolkit's own choice
        {"", "", "", ""},                 // neither: the toolkit says what is missing
        {"xcb", "", "wayland-0", ""},     // the user's choice stands
        {"offscreen", "", "", ""},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(c.wayland));
        EXPECT_EQ(preferredPlatform(env), QByteArray(c.wanted))
            << c.platform << "|" << c.display << "|" << c.wayland;
    }
}
