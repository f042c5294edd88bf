// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save prompt: "Kalkylen är inte sparad !" with Ja, Nej and Avbryt. It has no close box;
// Esc and every other way of closing it count as Avbryt.

#include <QDialog>

class QLabel;
class QPushButton;

namespace lumora {

class SaveChangesDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog's results: running it ends with one of these.
    enum Answer { Cancel = QDialog::Rejected, Yes = 100, No = 101 };

    explicit SaveChangesDialog(QWidget* parent = nullptr);

    // Runs the dialog through platform::execDialog; any other end than Ja or Nej is Avbryt.
    Answer ask();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* messageLabel;
    QLabel* questionLabel;
    QPushButton* yesButton;
    QPushButton* noButton;
    QPushButton* cancelButton;
};

} // namespace lumora
