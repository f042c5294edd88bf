// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks before the light source editor deletes the entry on show. Accepted means "&Ja";
// "&Nej", Esc and the close box decline.

#include <QDialog>

class QPushButton;

namespace lumora {

class DeleteLampDialog : public QDialog {
    Q_OBJECT
public:
    explicit DeleteLampDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* yesButton;
    QPushButton* noButton;
};

} // namespace lumora
