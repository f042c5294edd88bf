// SPDX-License-Identifier: GPL-3.0-or-later
#include "lamps/DeleteLampDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace lumora {

DeleteLampDialog::DeleteLampDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DeleteLampDialog"));
    setWindowTitle(QStringLiteral("Radera ljuskälledata"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* text =
        new QLabel(QStringLiteral("Bekräfta att visad armaturdatapost skall raderas. "), this);
    text->setObjectName(QStringLiteral("questionLabel"));
    // The buttons are default when focused (a dialog's push buttons are), so Enter presses
    // the focused one; "&Ja" is the default otherwise.
    yesButton = new QPushButton(QStringLiteral("&Ja"), this);
    yesButton->setObjectName(QStringLiteral("yesButton"));
    yesButton->setDefault(true);
    noButton = new QPushButton(QStringLiteral("&Nej"), this);
    noButton->setObjectName(QStringLiteral("noButton"));
    connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yesButton);
    buttons->addWidget(noButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DeleteLampDialog::showEvent(QShowEvent* event) {
    // Each question starts on "&Ja", whichever button answered the last one; a restore by the
    // window system keeps the focus where it was.
    if (!event->spontaneous())
        yesButton->setFocus();
    QDialog::showEvent(event);
}

} // namespace lumora
