// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the widget-free core sends a message for the user: a text and one OK button. A carriage
// return in the text separates its two lines. The platform layer shows it in a message box; the
// report tool and the tests record or print it.

#include <QString>

namespace lumora {

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // Shows `text` with the caption "Lumora" and waits for OK.
    virtual void showMessage(const QString& text) = 0;
};

} // namespace lumora
