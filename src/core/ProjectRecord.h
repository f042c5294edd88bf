#pragma once
// The project record: one 2560-byte image holding the header, six luminaire systems and six
// alternative totals. A project file is exactly this image. Accessors read and write the
// little-endian fields in place, so reserved bytes and stale text bytes survive untouched.

#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace lumora {

inline constexpr int kProjectRecordSize = 2560;
inline constexpr int kHeaderSize = 160;
inline constexpr int kSystemOffset = 160;
inline constexpr int kSystemSize = 312;
inline constexpr int kAltOffset = 2032;
inline constexpr int kAltSize = 88;
inline constexpr int kMaxSystems = 6;
inline constexpr int kMaxAlternatives = 6;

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

// Description of one field, for code that walks every field (the JSON report, tests).
enum class FieldType : std::uint8_t { Text, F64, I32, U16, U8 };
struct FieldDesc {
    const char* name;
    int offset;
    FieldType type;
    int capacity; // characters, for Text only
};
std::span<const FieldDesc> headerFields();
std::span<const FieldDesc> systemFields();
std::span<const FieldDesc> alternativeFields();

#define LUMORA_TEXT(Name, Off, Cap)                                                                \
    QString Name() const {                                                                         \
        return raw::getText(p_ + (Off), Cap);                                                      \
    }                                                                                              \
    void set##Name(const QString& v) {                                                             \
        raw::setText(p_ + (Off), Cap, v);                                                          \
    }
#define LUMORA_F64(Name, Off)                                                                      \
    double Name() const {                                                                          \
        return raw::getF64(p_ + (Off));                                                            \
    }                                                                                              \
    void set##Name(double v) {                                                                     \
        raw::setF64(p_ + (Off), v);                                                                \
    }
#define LUMORA_I32(Name, Off)                                                                      \
    std::int32_t Name() const {                                                                    \
        return raw::getI32(p_ + (Off));                                                            \
    }                                                                                              \
    void set##Name(std::int32_t v) {                                                               \
        raw::setI32(p_ + (Off), v);                                                                \
    }
#define LUMORA_U16(Name, Off)                                                                      \
    std::uint16_t Name() const {                                                                   \
        return raw::getU16(p_ + (Off));                                                            \
    }                                                                                              \
    void set##Name(std::uint16_t v) {                                                              \
        raw::setU16(p_ + (Off), v);                                                                \
    }
#define LUMORA_U8(Name, Off)                                                                       \
    std::uint8_t Name() const {                                                                    \
        return p_[Off];                                                                            \
    }                                                                                              \
    void set##Name(std::uint8_t v) {                                                               \
        p_[Off] = v;                                                                               \
    }

// A view of the 160-byte header. Setters are non-const: a const view only reads.
class ProjectHeaderRef {
public:
    explicit ProjectHeaderRef(std::uint8_t* p) : p_(p) {}
    LUMORA_TEXT(Project, 0, 40)
    LUMORA_TEXT(Descr, 41, 40)
    LUMORA_TEXT(Date, 82, 10)
    LUMORA_TEXT(Name, 93, 40)
    LUMORA_U8(CalcMethod, 140)
    LUMORA_F64(Area, 144)
    LUMORA_I32(SystNo, 152)
    LUMORA_I32(AltNo, 156)
private:
    std::uint8_t* p_;
};

// A view of one 312-byte system record.
class SystemRecordRef {
public:
    explicit SystemRecordRef(std::uint8_t* p) : p_(p) {}
    LUMORA_TEXT(Descr, 0, 30)
    LUMORA_TEXT(AltName, 31, 30)
    LUMORA_F64(SaveFactor, 64)
    LUMORA_F64(EnergyPrice, 72)
    LUMORA_U16(BurningTime, 80)
    LUMORA_U16(WriteOff, 82)
    LUMORA_F64(Rate, 88)
    LUMORA_F64(AnnuityFactor, 96)
    LUMORA_TEXT(LumType, 104, 20)
    LUMORA_U16(LumNo, 126)
    LUMORA_F64(LumPrice, 128)
    LUMORA_F64(LumMont, 136)
    LUMORA_U8(LampNo, 144)
    LUMORA_F64(Common, 152)
    LUMORA_TEXT(LampType, 160, 20)
    LUMORA_F64(LampPower, 184)
    LUMORA_F64(LampPrice, 192)
    LUMORA_U16(LampLife, 200)
    LUMORA_F64(Ballast, 208)
    LUMORA_F64(LampChange, 216)
    LUMORA_F64(LumCleaning, 224)
    LUMORA_U16(MaintTermin, 232)
    LUMORA_F64(InstPower, 240)
    LUMORA_F64(EnergyUse, 248)
    LUMORA_I32(Alternative, 256)
    LUMORA_F64(InstallCost, 264)
    LUMORA_F64(CapitalCost, 272)
    LUMORA_F64(EnergyCost, 280)
    LUMORA_F64(LampCost, 288)
    LUMORA_F64(MaintCost, 296)
    LUMORA_F64(TotalCost, 304)
private:
    std::uint8_t* p_;
};

// A view of one 88-byte alternative totals record.
class AlternativeTotalsRef {
public:
    explicit AlternativeTotalsRef(std::uint8_t* p) : p_(p) {}
    LUMORA_F64(InstallCost, 0)
    LUMORA_F64(CapitalCost, 8)
    LUMORA_F64(EnergyCost, 16)
    LUMORA_F64(LampCost, 24)
    LUMORA_F64(MaintCost, 32)
    LUMORA_F64(TotalCost, 40)
    LUMORA_F64(PayOff, 48)
    LUMORA_F64(InstPower, 56)
    LUMORA_F64(EnergyUse, 64)
    LUMORA_F64(PowerDensity, 72)
    LUMORA_F64(Area, 80)
private:
    std::uint8_t* p_;
};

#undef LUMORA_TEXT
#undef LUMORA_F64
#undef LUMORA_I32
#undef LUMORA_U16
#undef LUMORA_U8

class ProjectRecord {
public:
    using Bytes = std::array<std::uint8_t, kProjectRecordSize>;

    ProjectRecord() { bytes_.fill(0); }

    ProjectHeaderRef header() { return ProjectHeaderRef(bytes_.data()); }
    const ProjectHeaderRef header() const { return ProjectHeaderRef(mut()); }

    // System i, 1..6; any other index throws RangeError.
    SystemRecordRef syst(int i) { return SystemRecordRef(systemBytes(i)); }
    const SystemRecordRef syst(int i) const { return SystemRecordRef(systemBytes(i)); }
    // Alternative totals k, 1..6; any other index throws RangeError.
    AlternativeTotalsRef alt(int k) { return AlternativeTotalsRef(altBytes(k)); }
    const AlternativeTotalsRef alt(int k) const { return AlternativeTotalsRef(altBytes(k)); }

    Bytes& bytes() { return bytes_; }
    const Bytes& bytes() const { return bytes_; }

    bool operator==(const ProjectRecord& o) const { return bytes_ == o.bytes_; }

private:
    std::uint8_t* mut() const { return const_cast<std::uint8_t*>(bytes_.data()); }
    [[noreturn]] static void rangeError();
    std::uint8_t* systemBytes(int i) const {
        if (i < 1 || i > kMaxSystems)
            rangeError();
        return mut() + kSystemOffset + (i - 1) * kSystemSize;
    }
    std::uint8_t* altBytes(int k) const {
        if (k < 1 || k > kMaxAlternatives)
            rangeError();
        return mut() + kAltOffset + (k - 1) * kAltSize;
    }
    Bytes bytes_;
};

// The one project record of the running program: zero at start, never cleared.
ProjectRecord& projectRecord();

// Reads exactly the first 2560 bytes of the file into `rec`. False (and `rec` untouched) when
// the file cannot be opened or is shorter; a longer file is read and its tail ignored.
bool readProjectFile(const QString& path, ProjectRecord& rec);
// Replaces the file with the 2560-byte image, atomically: on any failure the previous file is
// left as it was. Throws IoError with the system's reason.
void writeProjectFile(const QString& path, const ProjectRecord& rec);

} // namespace lumora
