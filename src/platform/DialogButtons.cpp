// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogButtons.h"

#include "platform/Platform.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace lumora::platform {

namespace {

// The dialog is the parent of the button and deletes it, so callers keep plain pointers. The
// object name lets code find the button with findChild.
QPushButton* dialogButton(QDialog& dialog, const QString& name, const QString& caption,
                          const QString& hint) {
    auto* b = new QPushButton(caption, &dialog);
    b->setObjectName(name);
    if (!hint.isEmpty())
        b->setStatusTip(hint);
    return b;
}

} // namespace

DialogButtons makeDialogButtons(QDialog& dialog, std::optional<int> helpContext,
                                const DialogButtonTexts& texts, OkButton ok) {
    DialogButtons b;
    b.ok = dialogButton(dialog, QStringLiteral("okButton"), texts.ok, texts.okHint);
    b.cancel = dialogButton(dialog, QStringLiteral("cancelButton"), texts.cancel, texts.cancelHint);
    // Without a topic no button is made, and help stays null in the result.
    if (helpContext)
        b.help = dialogButton(dialog, QStringLiteral("helpButton"), texts.help, texts.helpHint);
    b.ok->setDefault(true);
    // With the other choice no click handler is connected to Ok here, so the dialog must connect
    // its own.
    if (ok == OkButton::Accepts)
        QObject::connect(b.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(b.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // A help button exists only when helpContext holds a value, so this test also guards the
    // dereference. The number is captured by value because the click comes after this function has
    // returned.
    if (b.help)
        QObject::connect(b.help, &QPushButton::clicked, &dialog, [context = *helpContext] {
            runCommand([context] { showHelp(context); });
        });
    return b;
}

// Expects ok and cancel to be set; only help may be null.
void addDialogButtons(QHBoxLayout& row, const DialogButtons& buttons) {
    row.addWidget(buttons.ok);
    row.addWidget(buttons.cancel);
    if (buttons.help)
        row.addWidget(buttons.help);
}

} // namespace lumora::platform
