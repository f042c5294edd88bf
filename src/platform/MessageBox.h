#pragma once
// The plain message box: a text and one OK button. A carriage return in the text separates
// its two lines. Header-only so the widget-free core can report through it too.

#include <QString>

namespace lumora::platform {

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // Shows `text` with the caption "Lumora" and waits for OK.
    virtual void showMessage(const QString& text) = 0;
};

} // namespace lumora::platform
