// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSheet.h"

#include "core/NumberFormat.h"

#include <cmath>

namespace lumora::print {

// Scales nominal font sizes to the printer's resolution and draws with them: at 600 dpi the factor
// is 0.5, and a nominal 10 becomes 5 points. Both font and smallerValues go through setFont, which
// alone passes fonts to the surface.
double printFontFactor(int dpi) {
    return 300.0 / dpi;
}

int printPoints(double nominal, double fontFactor) {
    return roundCoord(nominal * fontFactor);
}

int emHeight(int points, int dpi) {
    // For example, 10 points at 600 dpi give 83.3, rounded to 83.
    return static_cast<int>(std::lround(points * static_cast<double>(dpi) / 72.0));
}

void PrintSheet::font(const QString& face, double nominal, bool bold) {
    setFont({face, static_cast<double>(printPoints(nominal, fontFactor_)), bold});
}

void PrintSheet::smallerValues(double nominal) {
    setFont({kValueFace, nominal * fontFactor_, false});
}

void PrintSheet::setFont(const platform::FontSpec& spec) {
    // current_ counts only while hasFont_ is set, so after forgetFont even an equal font reaches
    // the surface.
    if (hasFont_ && spec == current_)
        return;
    current_ = spec;
    hasFont_ = true;
    surface_.setFont(spec);
}

void PrintSheet::rule(int x1, int x2, int y) {
    surface_.moveTo(x1, y);
    surface_.lineTo(x2, y);
}

} // namespace lumora::print
