// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every printed section draws with: the drawing surface in page units (0.1 mm, y upwards,
// every position below the top edge negative) and the font size rule of the print job.

#include "model/DrawSurface.h"

#include <QString>

namespace lumora::print {

// 300 divided by the printer's vertical resolution: nominal sizes were chosen for a 300-dot
// printer and shrink by this factor on finer ones.
double printFontFactor(int dpi);
// The point size of a nominal size: round(nominal x factor), halves to even.
int printPoints(double nominal, double fontFactor);
// The em height on paper, in 0.1 mm, of a font of `points` on a `dpi` printer: the printer
// interface turns points into dpi / 72 device units each, and those count as page units.
int emHeight(int points, int dpi);

// The faces of the printed pages: labels in a proportional face, values in a fixed-pitch one
// so that values formatted to a fixed width line up in columns.
inline const QString kLabelFace = QStringLiteral("Arial");
inline const QString kValueFace = QStringLiteral("Courier New");

// The right edge printed figures keep within: x counts from the printable area's left edge, so
// this leaves room for the unprintable margins of usual printers on A4 (210 mm).
inline constexpr int kPageTextRight = 1950;
// The nominal size values are printed at, and the smallest they step down to when the columns
// would otherwise run off the page.
inline constexpr double kValueNominal = 10;
inline constexpr double kSmallestValueNominal = 6;

class PrintSheet {
public:
    PrintSheet(platform::IDrawSurface& surface, double fontFactor)
        : surface_(surface), fontFactor_(fontFactor) {}

    platform::IDrawSurface& surface() { return surface_; }
    double fontFactor() const { return fontFactor_; }

    // Sets a font by its nominal size. A font already in force is not set again, which keeps
    // the drawn operations to what changes.
    void font(const QString& face, double nominal, bool bold = false);
    void heading() { font(kLabelFace, 12, true); }
    void groupHeading() { font(kLabelFace, 10, true); }
    void labels() { font(kLabelFace, 10); }
    void values() { font(kValueFace, kValueNominal); }
    // Values a little smaller than their nominal size, to fit wide columns on the page: the
    // size is kept as it comes, not rounded to whole points, so that each step is a small one.
    void smallerValues(double nominal);

    void text(int x, int y, const QString& s) { surface_.textOut(x, y, s); }
    // A horizontal rule in the current pen.
    void rule(int x1, int x2, int y);
    void align(platform::HAlign h, platform::VAlign v) { surface_.setTextAlign(h, v); }
    // Forgets the font in force (a new device page may not keep it).
    void forgetFont() { hasFont_ = false; }

private:
    void setFont(const platform::FontSpec& spec);

    platform::IDrawSurface& surface_;
    double fontFactor_;
    platform::FontSpec current_;
    bool hasFont_ = false;
};

} // namespace lumora::print
