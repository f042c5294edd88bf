// SPDX-License-Identifier: GPL-3.0-or-later
// Number reading and number texts on arbitrary text and arbitrary doubles. Number texts are
// also checked against the rule worked out from the exact decimal expansion.
#include "ExactRounding.h"
#include "core/Errors.h"
#include "core/NumberFormat.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace lumora;

// Uses each input twice: as text for the number readers and, if it is long enough, as a double and
// a 64-bit integer for the formatters. The readers' results are not checked, only that they return
// or throw ConversionError; a formatted text that differs from the expected one aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* chars = reinterpret_cast<const char*>(data);
    const int length = static_cast<int>(size);
    for (const QString& text :
         {QString::fromUtf8(chars, length), QString::fromLatin1(chars, length)}) {
        readReal(text);
        readInt(text);
        try {
            toIntStrict(text);
        } catch (const ConversionError&) {
        }
    }
    // Eight bytes make the number, one the width (0 to 39) and one the decimals (0 to 19).
    if (size >= sizeof(double) + 2) {
        double value;
        std::memcpy(&value, data, sizeof value);
        const int width = data[sizeof value] % 40;
        const int decimals = data[sizeof value + 1] % 20;
        const QString text = formatFixed(value, width, decimals);
        if (std::isfinite(value)) {
            const std::string expected = reference::roundedByHand(value, decimals);
            // The width is a minimum: 12.50 keeps its 5 characters in width 3 and gets 3 blanks in
            // front in width 8.
            const auto length = std::max<qsizetype>(width, static_cast<qsizetype>(expected.size()));
            if (text != QString::fromLatin1(expected).rightJustified(length))
                std::abort();
        }
        roundCoord(value);
        std::int64_t whole;
        std::memcpy(&whole, data, sizeof whole);
        const QString number = QString::number(whole);
        if (formatInt(whole, width) !=
            number.rightJustified(std::max<qsizetype>(width, number.size())))
            std::abort();
    }
    return 0;
}
