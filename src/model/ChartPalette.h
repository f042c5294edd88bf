// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour of each unit (a system of a normal calculation, an alternative of a comparative
// one) in every chart of units: the life-cycle window with its saved images and printed page,
// the printed summary and the workbook's chart. One list, so that alternative k has one colour
// wherever the client meets it. Widget-free: print and workbook use it too.

#include "model/DrawSurface.h"

#include <cstddef>
#include <cstdint>

namespace lumora {

// Unit `index` counted from 0 (alternative 1 or system 1 is 0); the colours repeat after the
// six a project can have.
platform::Rgb unitColour(std::size_t index);

// The colour as 0xRRGGBB, as spreadsheet files write it.
std::uint32_t rgbValue(platform::Rgb colour);

} // namespace lumora
