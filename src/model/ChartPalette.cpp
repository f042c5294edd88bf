// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ChartPalette.h"

#include <iterator>

namespace lumora {

namespace {

// Dark enough for thin lines on white paper; blue and orange, the usual comparison of two,
// stay apart for readers who confuse red and green.
constexpr platform::Rgb kUnitColours[] = {{0, 90, 160},  {220, 110, 0},  {0, 140, 70},
                                          {190, 30, 45}, {120, 70, 160}, {110, 80, 50}};

} // namespace

platform::Rgb unitColour(std::size_t index) {
    return kUnitColours[index % std::size(kUnitColours)];
}

std::uint32_t rgbValue(platform::Rgb colour) {
    return std::uint32_t(colour.r) << 16 | std::uint32_t(colour.g) << 8 | colour.b;
}

} // namespace lumora
