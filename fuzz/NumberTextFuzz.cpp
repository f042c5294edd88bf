// Number reading and number texts on arbitrary text and arbitrary doubles.
#include "core/Errors.h"
#include "core/NumberFormat.h"

#include <QString>
#include <cstring>

using namespace lumora;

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
    if (size >= sizeof(double) + 2) {
        double value;
        std::memcpy(&value, data, sizeof value);
        const int width = data[sizeof value] % 40;
        const int decimals = data[sizeof value + 1] % 20;
        formatFixed(value, width, decimals);
        roundCoord(value);
        std::int64_t whole;
        std::memcpy(&whole, data, sizeof whole);
        formatInt(whole, width);
    }
    return 0;
}
