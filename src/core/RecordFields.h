// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed access to little-endian fields inside a fixed byte image, and the one macro that turns
// a record's field list into both its accessors and its field table.
//
// A record's fields are listed once as an X-macro, each entry X(Kind, Name, Offset, Capacity):
//     #define LUMORA_EXAMPLE_FIELDS(X) X(F64, Rate, 8, 0) X(Text, Name, 16, 40)
// LUMORA_FIELD_GETTER / LUMORA_FIELD_SETTER expand an entry into `Rate()` / `setRate()` over a
// member function `at(offset)` that returns the byte pointer; LUMORA_FIELD_DESC expands it into
// a FieldDesc row. Offsets are then written in exactly one place.

#include <QString>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace lumora {

// Raw little-endian field access on a byte image. Inline: the calculation reads and writes
// hundreds of fields per run. memcpy avoids misaligned access; the image is little-endian like
// every machine we build for.
namespace raw {
static_assert(std::endian::native == std::endian::little);
template <typename T> inline T load(const std::uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <typename T> inline void store(std::uint8_t* p, T v) {
    std::memcpy(p, &v, sizeof v);
}
inline double getF64(const std::uint8_t* p) {
    return load<double>(p);
}
inline void setF64(std::uint8_t* p, double v) {
    store(p, v);
}
inline std::int32_t getI32(const std::uint8_t* p) {
    return load<std::int32_t>(p);
}
inline void setI32(std::uint8_t* p, std::int32_t v) {
    store(p, v);
}
inline std::uint16_t getU16(const std::uint8_t* p) {
    return load<std::uint16_t>(p);
}
inline void setU16(std::uint8_t* p, std::uint16_t v) {
    store(p, v);
}
// A length-prefixed code page 1252 text of `capacity` characters at p (capacity + 1 bytes).
// A length byte above the capacity (damaged file) is read as the capacity.
QString getText(const std::uint8_t* p, int capacity);
// Copies at most `capacity` characters and sets the length; bytes past it keep their value.
void setText(std::uint8_t* p, int capacity, const QString& text);
} // namespace raw

// How a field is stored, for code that walks every field (the JSON report, tests).
enum class FieldType : std::uint8_t { Text, F64, I32, U16, U8 };
struct FieldDesc {
    const char* name;
    int offset;
    FieldType type;
    int capacity; // characters, for Text only
};
// The field of that name in a field table; RangeError when the table has none.
const FieldDesc& fieldNamed(std::span<const FieldDesc> fields, const char* name);
// The value of a number field `f` of the record image at `base`; RangeError for a text field.
double numberAt(const std::uint8_t* base, const FieldDesc& f);

// One codec per field kind named in the field lists: the accessor's value type and how it is
// read and written. Bool is a byte on disk (non-zero is true, written as 1).
namespace field {
struct Text {
    using Value = QString;
    using Arg = const QString&;
    static constexpr FieldType type = FieldType::Text;
    static Value get(const std::uint8_t* p, int cap) { return raw::getText(p, cap); }
    static void set(std::uint8_t* p, int cap, Arg v) { raw::setText(p, cap, v); }
};
struct F64 {
    using Value = double;
    using Arg = double;
    static constexpr FieldType type = FieldType::F64;
    static Value get(const std::uint8_t* p, int) { return raw::getF64(p); }
    static void set(std::uint8_t* p, int, Arg v) { raw::setF64(p, v); }
};
struct I32 {
    using Value = std::int32_t;
    using Arg = std::int32_t;
    static constexpr FieldType type = FieldType::I32;
    static Value get(const std::uint8_t* p, int) { return raw::getI32(p); }
    static void set(std::uint8_t* p, int, Arg v) { raw::setI32(p, v); }
};
struct U16 {
    using Value = std::uint16_t;
    using Arg = std::uint16_t;
    static constexpr FieldType type = FieldType::U16;
    static Value get(const std::uint8_t* p, int) { return raw::getU16(p); }
    static void set(std::uint8_t* p, int, Arg v) { raw::setU16(p, v); }
};
struct U8 {
    using Value = std::uint8_t;
    using Arg = std::uint8_t;
    static constexpr FieldType type = FieldType::U8;
    static Value get(const std::uint8_t* p, int) { return *p; }
    static void set(std::uint8_t* p, int, Arg v) { *p = v; }
};
struct Bool {
    using Value = bool;
    using Arg = bool;
    static constexpr FieldType type = FieldType::U8;
    static Value get(const std::uint8_t* p, int) { return *p != 0; }
    static void set(std::uint8_t* p, int, Arg v) { *p = v ? 1 : 0; }
};
} // namespace field

#define LUMORA_FIELD_GETTER(Kind, Name, Off, Cap)                                                  \
    ::lumora::field::Kind::Value Name() const {                                                    \
        return ::lumora::field::Kind::get(at(Off), Cap);                                           \
    }
#define LUMORA_FIELD_SETTER(Kind, Name, Off, Cap)                                                  \
    void set##Name(::lumora::field::Kind::Arg v) {                                                 \
        ::lumora::field::Kind::set(at(Off), Cap, v);                                               \
    }
#define LUMORA_FIELD_DESC(Kind, Name, Off, Cap) {#Name, Off, ::lumora::field::Kind::type, Cap},

} // namespace lumora
