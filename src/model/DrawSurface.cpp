// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DrawSurface.h"

namespace lumora::platform {

namespace {
DrawOp make(DrawOp::Kind k) {
    DrawOp op;
    op.kind = k;
    return op;
}
DrawOp corners(DrawOp::Kind k, int x1, int y1, int x2, int y2) {
    DrawOp op = make(k);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}
std::string rgb(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
std::string xy(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}
const char* name(HAlign h) {
    switch (h) {
    case HAlign::Left:
        return "left";
    case HAlign::Center:
        return "centre";
    case HAlign::Right:
        return "right";
    }
    return "?";
}
const char* name(VAlign v) {
    switch (v) {
    case VAlign::Top:
        return "top";
    case VAlign::Bottom:
        return "bottom";
    case VAlign::Baseline:
        return "baseline";
    }
    return "?";
}
} // namespace

DrawOp DrawOp::brushColor(Rgb c) {
    DrawOp op = make(Kind::BrushColor);
    op.color = c;
    return op;
}
DrawOp DrawOp::penColor(Rgb c) {
    DrawOp op = make(Kind::PenColor);
    op.color = c;
    return op;
}
DrawOp DrawOp::penWidth(int w) {
    DrawOp op = make(Kind::PenWidth);
    op.x1 = w;
    return op;
}
DrawOp DrawOp::rectangle(int x1, int y1, int x2, int y2) {
    return corners(Kind::Rectangle, x1, y1, x2, y2);
}
DrawOp DrawOp::fillRect(int x1, int y1, int x2, int y2) {
    return corners(Kind::FillRect, x1, y1, x2, y2);
}
DrawOp DrawOp::moveTo(int x, int y) {
    return corners(Kind::MoveTo, x, y, 0, 0);
}
DrawOp DrawOp::lineTo(int x, int y) {
    return corners(Kind::LineTo, x, y, 0, 0);
}
DrawOp DrawOp::setFont(const FontSpec& f) {
    DrawOp op = make(Kind::Font);
    op.font = f;
    return op;
}
DrawOp DrawOp::textAlign(HAlign h, VAlign v) {
    DrawOp op = make(Kind::TextAlign);
    op.h = h;
    op.v = v;
    return op;
}
DrawOp DrawOp::textOpaque(bool opaque) {
    DrawOp op = make(Kind::TextOpaque);
    op.x1 = opaque ? 1 : 0;
    return op;
}
DrawOp DrawOp::textOut(int x, int y, const QString& s) {
    DrawOp op = corners(Kind::TextOut, x, y, 0, 0);
    op.text = s;
    return op;
}

std::string DrawOp::toString() const {
    switch (kind) {
    case Kind::BrushColor:
        return "brush " + rgb(color);
    case Kind::PenColor:
        return "pen " + rgb(color);
    case Kind::PenWidth:
        return "penwidth " + std::to_string(x1);
    case Kind::Rectangle:
        return "rect " + xy(x1, y1) + " " + xy(x2, y2);
    case Kind::FillRect:
        return "fill " + xy(x1, y1) + " " + xy(x2, y2);
    case Kind::MoveTo:
        return "move " + xy(x1, y1);
    case Kind::LineTo:
        return "line " + xy(x1, y1);
    case Kind::Font: {
        std::string pts = std::to_string(font.points);
        pts.erase(pts.find_last_not_of('0') + 1);
        if (!pts.empty() && pts.back() == '.')
            pts.pop_back();
        return "font " + font.face.toStdString() + " " + pts + (font.bold ? " bold" : "");
    }
    case Kind::TextAlign:
        return std::string("align ") + name(h) + "/" + name(v);
    case Kind::TextOpaque:
        return x1 ? "opaque" : "transparent";
    case Kind::TextOut:
        return "text " + xy(x1, y1) + " \"" + text.toStdString() + "\"";
    }
    return "?";
}

void replay(const DrawOps& ops, IDrawSurface& s) {
    for (const DrawOp& op : ops) {
        switch (op.kind) {
        case DrawOp::Kind::BrushColor:
            s.setBrushColor(op.color);
            break;
        case DrawOp::Kind::PenColor:
            s.setPenColor(op.color);
            break;
        case DrawOp::Kind::PenWidth:
            s.setPenWidth(op.x1);
            break;
        case DrawOp::Kind::Rectangle:
            s.rectangle(op.x1, op.y1, op.x2, op.y2);
            break;
        case DrawOp::Kind::FillRect:
            s.fillRect(op.x1, op.y1, op.x2, op.y2);
            break;
        case DrawOp::Kind::MoveTo:
            s.moveTo(op.x1, op.y1);
            break;
        case DrawOp::Kind::LineTo:
            s.lineTo(op.x1, op.y1);
            break;
        case DrawOp::Kind::Font:
            s.setFont(op.font);
            break;
        case DrawOp::Kind::TextAlign:
            s.setTextAlign(op.h, op.v);
            break;
        case DrawOp::Kind::TextOpaque:
            s.setTextOpaque(op.x1 != 0);
            break;
        case DrawOp::Kind::TextOut:
            s.textOut(op.x1, op.y1, op.text);
            break;
        }
    }
}

std::string toString(const DrawOps& ops) {
    std::string out;
    for (const DrawOp& op : ops)
        out += op.toString() + "\n";
    return out;
}

} // namespace lumora::platform
