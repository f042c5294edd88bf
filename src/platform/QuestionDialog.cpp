// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QuestionDialog.h"

#include "platform/Platform.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora::platform {

// Builds a modal question from a Question and turns the way it ends into a button index. Each
// button ends the dialog with its own result code, kFirstAnswer plus its index. ask() runs the
// dialog through execDialog() and passes the result to answerOf(), which subtracts the offset
// again and falls back on the escape button.
QuestionDialog::QuestionDialog(const Question& question, QWidget* parent)
    : QDialog(parent), buttonCount_(int(question.buttons.size())),
      escapeButton_(question.escapeButton) {
    setObjectName(question.name);
    setWindowTitle(QStringLiteral("Lumora"));
    // No close box: Esc is the one way out besides the buttons, and it means the escape button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    textLabel = new QLabel(question.text, this);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setWordWrap(true);
    textLabel->setMinimumWidth(360);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < buttonCount_; ++i) {
        auto* button = new QPushButton(question.buttons[i], this);
        button->setObjectName(QStringLiteral("answerButton%1").arg(i));
        // A push button in a QDialog is auto-default from the start and would take over Enter
        // whenever it has the focus.
        button->setAutoDefault(false);
        button->setDefault(i == question.defaultButton);
        // i is captured by value, since the click comes long after the loop has ended.
        connect(button, &QPushButton::clicked, this, [this, i] { done(answerCode(i)); });
        buttons->addWidget(button);
        if (i == question.defaultButton)
            button->setFocus();
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

int QuestionDialog::answerOf(int result) const {
    // With two buttons, 101 gives index 1. QDialog::Rejected (0) gives -100 and 102 gives 2, both
    // out of range, so both answer escapeButton_.
    const int index = result - kFirstAnswer;
    return index >= 0 && index < buttonCount_ ? index : escapeButton_;
}

void QuestionDialog::showEvent(QShowEvent* event) {
    // Centred over the window it asks for.
    if (QWidget* owner = parentWidget()) {
        // The size must be final before move(): rect() is used to find the dialog's own centre.
        adjustSize();
        move(owner->window()->frameGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

int ask(QWidget* parent, const Question& question) {
    QuestionDialog dialog(question, parent);
    return dialog.answerOf(execDialog(dialog));
}

Question replaceFileQuestion(const QString& path) {
    return {QStringLiteral("ReplaceFileQuestion"),
            QStringLiteral("Filen %1 finns redan. Vill du ersätta den?")
                .arg(QFileInfo(path).fileName()),
            {QStringLiteral("&Ja"), QStringLiteral("&Nej")},
            1,
            1};
}

} // namespace lumora::platform
