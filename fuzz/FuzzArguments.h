// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fuzz input as a program's command-line arguments: NUL bytes separate them, as they do in the
// argument vector, and each is read as UTF-8 as the toolkit reads them.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace lumora::fuzz {

inline QStringList argumentList(const std::uint8_t* data, std::size_t size) {
    QStringList arguments;
    const auto* chars = reinterpret_cast<const char*>(data);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || chars[i] == '\0') {
            if (i > start || i < size)
                arguments << QString::fromUtf8(chars + start, static_cast<qsizetype>(i - start));
            start = i + 1;
        }
    }
    return arguments;
}

} // namespace lumora::fuzz
