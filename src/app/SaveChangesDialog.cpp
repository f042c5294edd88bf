// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SaveChangesDialog.h"

#include "platform/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace lumora {

// Asks whether to save before a command goes on, and gives back one of three answers. The buttons
// end the modal run with a result code, Ja and Nej with values of their own and Avbryt through
// reject(), and ask() turns that code into an Answer. showEvent() places the dialog over its
// owner's window before it appears.
SaveChangesDialog::SaveChangesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SaveChangesDialog"));
    setWindowTitle(QStringLiteral("Spara kalkyl"));
    // A title bar without the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    messageLabel = new QLabel(QStringLiteral("Kalkylen är inte sparad !"), this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    questionLabel = new QLabel(QStringLiteral("Skall den sparas ?"), this);
    questionLabel->setObjectName(QStringLiteral("questionLabel"));
    yesButton = new QPushButton(QStringLiteral("&Ja"), this);
    yesButton->setObjectName(QStringLiteral("yesButton"));
    noButton = new QPushButton(QStringLiteral("&Nej"), this);
    noButton->setObjectName(QStringLiteral("noButton"));
    cancelButton = new QPushButton(QStringLiteral("&Avbryt"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    yesButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(yesButton);
    buttons->addWidget(noButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel);
    layout->addWidget(questionLabel);
    layout->addLayout(buttons);

    // Ends with the enum's own value because accept() would give QDialog::Accepted, which is 1 and
    // which ask() would read as Cancel.
    connect(yesButton, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(noButton, &QPushButton::clicked, this, [this] { done(No); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

SaveChangesDialog::Answer SaveChangesDialog::ask() {
    switch (platform::execDialog(*this)) {
    case Yes:
        return Yes;
    case No:
        return No;
    default:
        return Cancel;
    }
}

void SaveChangesDialog::showEvent(QShowEvent* event) {
    // Centred over the main window at each opening; a restore by the window system leaves it
    // where it is.
    QWidget* owner = parentWidget();
    if (owner && !event->spontaneous()) {
        adjustSize();
        const QRect frame = owner->window()->frameGeometry();
        // rect().center() is the distance from the dialog's corner to its middle: at 200 by 100 it
        // is (99, 49), so over a frame centred on (500, 400) the dialog goes to (401, 351). The
        // size must be settled first, hence adjustSize() above.
        move(frame.center() - rect().center());
    }
    QDialog::showEvent(event);
}

} // namespace lumora
