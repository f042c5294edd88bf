// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordFields.h"

#include "core/Cp1252.h"

#include <algorithm>

namespace lumora {

namespace raw {

QString getText(const std::uint8_t* p, int capacity) {
    const int length = std::min<int>(p[0], capacity);
    return fromCp1252(reinterpret_cast<const char*>(p + 1), length);
}

void setText(std::uint8_t* p, int capacity, const QString& text) {
    const QByteArray bytes = toCp1252(text);
    const int length = std::min<int>(static_cast<int>(bytes.size()), capacity);
    p[0] = static_cast<std::uint8_t>(length);
    std::memcpy(p + 1, bytes.constData(), static_cast<size_t>(length));
}

} // namespace raw

} // namespace lumora
