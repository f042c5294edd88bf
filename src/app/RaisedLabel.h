// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label whose text stands out from its background: a shadow a few pixels down and right
// and a thin highlight up and left, the text itself on top in the label's text colour.

#include <QString>
#include <QWidget>

namespace lumora {

class RaisedLabel : public QWidget {
    Q_OBJECT
public:
    explicit RaisedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    // How far the shadow lies below and right of the text, in pixels.
    int shadowDepth() const { return depth_; }
    void setShadowDepth(int depth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    int depth_ = 4;
};

} // namespace lumora
