// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface the charts and printed pages draw on: a canvas with a current brush,
// pen, font and text alignment, like the toolkit canvas the layouts were designed for.
// Coordinates are whole units of the surface: pixels with y growing downwards on screen,
// 0.1 mm with y growing upwards on paper (see QtDrawSurface). Layouts produce DrawOp lists,
// so a layout can be checked without a window and replayed on any surface.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace lumora::platform {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The named colours the charts and printed pages use.
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kTeal{0, 128, 128};

// Where the reference point of a text lies on the text.
enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Bottom, Baseline };

struct FontSpec {
    QString face;
    double points = 10; // size in typographic points whatever the surface's units
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

class IDrawSurface {
public:
    virtual ~IDrawSurface() = default;

    virtual void setBrushColor(Rgb color) = 0;
    virtual void setPenColor(Rgb color) = 0;
    virtual void setPenWidth(int width) = 0;
    // Filled with the brush and outlined with the pen; the corners may come in any order.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    // Filled with the brush only.
    virtual void fillRect(int x1, int y1, int x2, int y2) = 0;
    virtual void moveTo(int x, int y) = 0;
    // A line in the pen from the current position, which then moves to (x, y).
    virtual void lineTo(int x, int y) = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual void setTextAlign(HAlign h, VAlign v) = 0;
    // Opaque: a text's box is first filled with the current brush colour.
    virtual void setTextOpaque(bool opaque) = 0;
    virtual void textOut(int x, int y, const QString& text) = 0;
    // Size of a text in the current font, in surface units.
    virtual int textWidth(const QString& text) = 0;
    virtual int textHeight(const QString& text) = 0;
};

// One drawing operation, as a value that can be compared and printed.
struct DrawOp {
    enum class Kind : std::uint8_t {
        BrushColor,
        PenColor,
        PenWidth,
        Rectangle,
        FillRect,
        MoveTo,
        LineTo,
        Font,
        TextAlign,
        TextOpaque,
        TextOut
    };
    Kind kind = Kind::MoveTo;
    Rgb color;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // PenWidth and TextOpaque keep their value in x1
    FontSpec font;
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    QString text;

    bool operator==(const DrawOp&) const = default;

    static DrawOp brushColor(Rgb c);
    static DrawOp penColor(Rgb c);
    static DrawOp penWidth(int w);
    static DrawOp rectangle(int x1, int y1, int x2, int y2);
    static DrawOp fillRect(int x1, int y1, int x2, int y2);
    static DrawOp moveTo(int x, int y);
    static DrawOp lineTo(int x, int y);
    static DrawOp setFont(const FontSpec& f);
    static DrawOp textAlign(HAlign h, VAlign v);
    static DrawOp textOpaque(bool opaque);
    static DrawOp textOut(int x, int y, const QString& s);

    // One line such as `rect 10,20 30,40` or `text 5,6 "12"`, for golden lists and diffs.
    std::string toString() const;
};

using DrawOps = std::vector<DrawOp>;

// Runs the operations on a surface in order.
void replay(const DrawOps& ops, IDrawSurface& surface);
// One line per operation.
std::string toString(const DrawOps& ops);

} // namespace lumora::platform
