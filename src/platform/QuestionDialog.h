// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A question with buttons of its own ("Öppna &skrivskyddat", "Öppna &ändå", "&Avbryt"): the
// program's modal questions beyond OK and the save prompt. Shown through
// platform::execDialog, so tests answer it from their script with answerCode(index).

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;

namespace lumora::platform {

struct Question {
    QString name; // the dialog's objectName, by which tests tell questions apart
    QString text;
    QStringList buttons;   // captions, left to right
    int defaultButton = 0; // pressed by Enter
    int escapeButton = 0;  // the answer to Esc and to any other end
};

class QuestionDialog : public QDialog {
    Q_OBJECT
public:
    QuestionDialog(const Question& question, QWidget* parent = nullptr);

    // The dialog's result when button `index` was pressed.
    static int answerCode(int index) { return kFirstAnswer + index; }
    // The button index of a result; the escape button for anything else.
    int answerOf(int result) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kFirstAnswer = 100;
    QLabel* textLabel;
    int buttonCount_;
    int escapeButton_;
};

// Shows the question over `parent` and returns the index of the button pressed.
int ask(QWidget* parent, const Question& question);

// Asked before a save dialog's file replaces one that exists: "Filen NAME finns redan. Vill du
// ersätta den?" with Ja (0) and Nej (1), Nej the default and the answer to Esc.
Question replaceFileQuestion(const QString& path);

} // namespace lumora::platform
