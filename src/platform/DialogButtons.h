// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row of Ok, cancel and help buttons that Lumora's dialogs end with.

#include <QString>
#include <optional>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace lumora::platform {

// Captions (with their accelerators) and hints; an empty hint gives no status tip.
struct DialogButtonTexts {
    QString ok = QStringLiteral("&Ok");
    QString cancel = QStringLiteral("&Avbryt");
    QString help = QStringLiteral("&Hjälp");
    QString okHint, cancelHint, helpHint;
};

// What to do with Ok: accept the dialog, or leave it to the dialog (which checks first).
enum class OkButton { Accepts, ConnectedByDialog };

struct DialogButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr; // none without a help topic
};

// The buttons, children of `dialog` in this order (the tab order follows) and named okButton,
// cancelButton and helpButton. Ok is the default button; cancel rejects; help shows the topic
// `helpContext` (the dialog installs the F1 key itself).
DialogButtons makeDialogButtons(QDialog& dialog, std::optional<int> helpContext,
                                const DialogButtonTexts& texts = {},
                                OkButton ok = OkButton::Accepts);
// Adds the buttons to `row`, side by side in their order.
void addDialogButtons(QHBoxLayout& row, const DialogButtons& buttons);

} // namespace lumora::platform
