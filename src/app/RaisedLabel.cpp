// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RaisedLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace lumora {

// Paints one string three times, shadow first, then highlight, then the text itself, so that the
// last pass lies on top. The setters store the value, tell the layout that the wanted size may
// have changed and request a repaint. sizeHint() and paintEvent() share the same margin
// arithmetic, so a change in one needs the same change in the other.
RaisedLabel::RaisedLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void RaisedLabel::setText(const QString& text) {
    text_ = text;
    updateGeometry();
    update();
}

void RaisedLabel::setShadowDepth(int depth) {
    depth_ = depth < 0 ? 0 : depth;
    updateGeometry();
    update();
}

QSize RaisedLabel::sizeHint() const {
    const QFontMetrics fm(font());
    // One pixel of highlight above and left, the shadow below and right.
    return {fm.horizontalAdvance(text_) + 1 + depth_, fm.height() + 1 + depth_};
}

void RaisedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QSize hint = sizeHint();
    // Centred in the widget, whatever size the layout gives it.
    const QPoint origin((width() - hint.width()) / 2 + 1, (height() - hint.height()) / 2 + 1);
    // Takes the margins off the hint again: for text of 100 by 20 at depth 4 the hint is 105 by 25
    // and the box 100 by 20.
    const QRect box(origin, QSize(hint.width() - 1 - depth_, hint.height() - 1 - depth_));
    p.setPen(palette().color(QPalette::Dark));
    p.drawText(box.translated(depth_, depth_), Qt::AlignLeft | Qt::AlignVCenter, text_);
    p.setPen(palette().color(QPalette::Light));
    p.drawText(box.translated(-1, -1), Qt::AlignLeft | Qt::AlignVCenter, text_);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text_);
}

} // namespace lumora
