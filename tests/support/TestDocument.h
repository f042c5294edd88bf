// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project document the tests hand to the windows, dialogs and commands under test, as the
// program hands them its one document. Tests that change it put it back (the fixtures do).

#include "core/ProjectDocument.h"

inline lumora::ProjectDocument& testDocument() {
    static lumora::ProjectDocument document;
    return document;
}
