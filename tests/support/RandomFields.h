// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Record fields filled at random, for the tests that a dialog filled from a record and
// confirmed unchanged leaves the record as it was: any bytes a damaged or foreign file may hold
// (NAN, huge numbers, a length byte past the capacity, undefined code page bytes), or values a
// user could have typed.

#include "core/RecordFields.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>

namespace lumora::testing {

inline int fieldByteCount(const FieldDesc& f) {
    switch (f.type) {
    case FieldType::Text:
        return f.capacity + 1;
    case FieldType::F64:
        return 8;
    case FieldType::I32:
        return 4;
    case FieldType::U16:
        return 2;
    case FieldType::U8:
        break;
    }
    return 1;
}

// Any bytes; a number field gets a pattern of few significant bits as often as a random one, so
// that short decimals and whole numbers come up too.
inline void randomFieldBytes(std::uint8_t* base, const FieldDesc& f, std::mt19937_64& random) {
    std::uint8_t* p = base + f.offset;
    const int n = fieldByteCount(f);
    for (int i = 0; i < n; ++i)
        p[i] = static_cast<std::uint8_t>(random());
    if (f.type == FieldType::F64 && random() % 2 == 0) {
        const double tenths = static_cast<double>(random() % 2000001) / 10;
        raw::setF64(p, random() % 3 == 0 ? tenths / 10 : tenths);
    }
}

// A value a user could have typed: a finite number of any size, a whole number that fits, a
// text of the field's capacity at most in characters the code page holds.
inline void randomFieldValue(std::uint8_t* base, const FieldDesc& f, std::mt19937_64& random) {
    std::uint8_t* p = base + f.offset;
    switch (f.type) {
    case FieldType::Text: {
        static const QString letters = QStringLiteral("abcxyzÅÄÖåäöé 0123456789.,-/()");
        QString text;
        const int length = static_cast<int>(random() % static_cast<unsigned>(f.capacity + 1));
        for (int i = 0; i < length; ++i)
            text += letters[static_cast<qsizetype>(random() % letters.size())];
        raw::setText(p, f.capacity, text);
        return;
    }
    case FieldType::F64: {
        double v = 0;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
        } while (!std::isfinite(v));
        if (random() % 2 == 0)
            v = static_cast<double>(random() % 1000001) / 100; // a price of two decimals
        raw::setF64(p, v);
        return;
    }
    case FieldType::I32:
    case FieldType::U16:
    case FieldType::U8:
        for (int i = 0; i < fieldByteCount(f); ++i)
            p[i] = static_cast<std::uint8_t>(random());
        if (f.type == FieldType::I32)
            raw::setI32(p, raw::getI32(p) & 0xFFFF);
        return;
    }
}

} // namespace lumora::testing
