// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An up-down control (two small arrow buttons) attached to an edit field: each arrow, or the
// Up/Down key in the field, steps the whole number in the field by one between `Min` and
// `Max`, without wrap-around. The number is read from the field at each step (the last
// stepped position when the field holds no number). Typing in the field is not limited here.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace lumora {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void setBuddy(QLineEdit* buddy);
    QLineEdit* buddy() const { return buddy_; }

    int minimum() const { return min_; }
    void setMinimum(int v) { min_ = v; }
    int maximum() const { return max_; }
    void setMaximum(int v) { max_ = v; }
    int position() const { return position_; }
    void setPosition(int v) { position_ = v; }

    void stepBy(int delta);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* buddy_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

} // namespace lumora
