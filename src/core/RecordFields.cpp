// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordFields.h"

#include "core/Cp1252.h"
#include "core/Errors.h"

#include <algorithm>

namespace lumora {

namespace raw {

QString getText(const std::uint8_t* p, int capacity) {
    const int length = std::min<int>(p[0], capacity);
    return fromCp1252(reinterpret_cast<const char*>(p + 1), length);
}

void setText(std::uint8_t* p, int capacity, const QString& text) {
    const QByteArray bytes = toCp1252(text);
    // Clipping comes after the conversion, so capacity counts code page bytes: 50 of them in a
    // 40-byte field store 40, with 40 in the length byte.
    const int length = std::min<int>(static_cast<int>(bytes.size()), capacity);
    p[0] = static_cast<std::uint8_t>(length);
    std::memcpy(p + 1, bytes.constData(), static_cast<size_t>(length));
}

} // namespace raw

// The search is linear and case-sensitive, and the result refers into the caller's table, so it
// lives only as long as that table does.
const FieldDesc& fieldNamed(std::span<const FieldDesc> fields, const char* name) {
    for (const FieldDesc& f : fields)
        if (std::strcmp(f.name, name) == 0)
            return f;
    throw RangeError();
}

// `base` must be the start of the record that the offset counts from, such as one system, not the
// whole image. The integer kinds all fit a double exactly.
double numberAt(const std::uint8_t* base, const FieldDesc& f) {
    const std::uint8_t* p = base + f.offset;
    switch (f.type) {
    case FieldType::F64:
        return raw::getF64(p);
    case FieldType::I32:
        return raw::getI32(p);
    case FieldType::U16:
        return raw::getU16(p);
    case FieldType::U8:
        return *p;
    case FieldType::Text:
        // Text has no numeric value, so it leaves the switch and reaches the throw.
        break;
    }
    throw RangeError();
}

} // namespace lumora
