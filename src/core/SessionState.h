// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell state of the open project (ProjectDocument::state()): kept by the project
// commands, read by the dialogs and windows that change their wording for an outdoor
// installation.

#include <QString>

namespace lumora {

struct SessionState {
    QString FileName;          // full path of the project file; empty when none
    bool Unsaved = false;      // the project has changes not yet saved
    bool ReadOnly = false;     // opened while another copy holds it: Spara asks for a new name
    bool Outdoor = false;      // systems were entered as an outdoor installation (not saved)
    bool OutdoorReset = false; // the outdoor dialog clears its fields the next time it opens
};

} // namespace lumora
