// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain message box is the core's message interface; the platform implements it.

#include "core/MessageBox.h"

namespace lumora::platform {

using IMessageBox = lumora::IMessageBox;

} // namespace lumora::platform
