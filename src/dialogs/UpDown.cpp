// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UpDown.h"

#include "core/NumberFormat.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lumora {

// Builds two stacked arrow buttons and steps the number in an attached line edit. Arrow clicks and
// the field's Up and Down keys, caught by an event filter, both end in stepBy, which keeps the
// result within the limits and remembers it as the position.
UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setObjectName(b == up_ ? QStringLiteral("UpButton") : QStringLiteral("DownButton"));
        b->setAutoRepeat(true);
        // The arrows never take the focus, so stepping leaves the field in charge.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

// The filter moves along with the buddy, so a former field no longer steps this control; null just
// detaches.
void UpDown::setBuddy(QLineEdit* buddy) {
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = buddy;
    if (buddy_)
        buddy_->installEventFilter(this);
}

void UpDown::stepBy(int delta) {
    int pos = position_;
    if (buddy_) {
        const IntReading read = readInt(buddy_->text());
        if (read.ok())
            pos = int(std::clamp<std::int64_t>(read.value, INT32_MIN, INT32_MAX));
    }
    // The inner max keeps the bounds in order, as std::clamp requires. With limits 0 and 100, a
    // typed 250 stepped down becomes 249 and then 100.
    pos = std::clamp(pos + delta, min_, std::max(min_, max_));
    position_ = pos;
    // A disabled field keeps its text although the position has moved.
    if (buddy_ && buddy_->isEnabled())
        buddy_->setText(QString::number(pos));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            // Consumed, so the line edit does not handle the key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumora
