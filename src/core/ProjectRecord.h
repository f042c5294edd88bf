// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project record: one 2560-byte image holding the header, six luminaire systems and six
// alternative totals. A project file is exactly this image. Views read and write the
// little-endian fields in place, so reserved bytes and stale text bytes survive untouched.

#include "core/ProjectData.h"
#include "core/RecordFields.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

namespace lumora {

inline constexpr int kProjectRecordSize = 2560;
inline constexpr int kHeaderSize = 160;
inline constexpr int kSystemOffset = 160;
inline constexpr int kSystemSize = 312;
inline constexpr int kAltOffset = 2032;
inline constexpr int kAltSize = 88;
inline constexpr int kMaxSystems = 6;
inline constexpr int kMaxAlternatives = 6;

// The field lists: X(Kind, Name, Offset, Capacity). The names are the file format's
// vocabulary and the JSON report's keys.
#define LUMORA_HEADER_FIELDS(X)                                                                    \
    X(Text, Project, 0, 40)                                                                        \
    X(Text, Descr, 41, 40)                                                                         \
    X(Text, Date, 82, 10)                                                                          \
    X(Text, Name, 93, 40)                                                                          \
    X(U8, CalcMethod, 140, 0)                                                                      \
    X(F64, Area, 144, 0)                                                                           \
    X(I32, SystNo, 152, 0)                                                                         \
    X(I32, AltNo, 156, 0)

#define LUMORA_SYSTEM_FIELDS(X)                                                                    \
    X(Text, Descr, 0, 30)                                                                          \
    X(Text, AltName, 31, 30)                                                                       \
    X(F64, SaveFactor, 64, 0)                                                                      \
    X(F64, EnergyPrice, 72, 0)                                                                     \
    X(U16, BurningTime, 80, 0)                                                                     \
    X(U16, WriteOff, 82, 0)                                                                        \
    X(F64, Rate, 88, 0)                                                                            \
    X(F64, AnnuityFactor, 96, 0)                                                                   \
    X(Text, LumType, 104, 20)                                                                      \
    X(U16, LumNo, 126, 0)                                                                          \
    X(F64, LumPrice, 128, 0)                                                                       \
    X(F64, LumMont, 136, 0)                                                                        \
    X(U8, LampNo, 144, 0)                                                                          \
    X(F64, Common, 152, 0)                                                                         \
    X(Text, LampType, 160, 20)                                                                     \
    X(F64, LampPower, 184, 0)                                                                      \
    X(F64, LampPrice, 192, 0)                                                                      \
    X(U16, LampLife, 200, 0)                                                                       \
    X(F64, Ballast, 208, 0)                                                                        \
    X(F64, LampChange, 216, 0)                                                                     \
    X(F64, LumCleaning, 224, 0)                                                                    \
    X(U16, MaintTermin, 232, 0)                                                                    \
    X(F64, InstPower, 240, 0)                                                                      \
    X(F64, EnergyUse, 248, 0)                                                                      \
    X(I32, Alternative, 256, 0)                                                                    \
    X(F64, InstallCost, 264, 0)                                                                    \
    X(F64, CapitalCost, 272, 0)                                                                    \
    X(F64, EnergyCost, 280, 0)                                                                     \
    X(F64, LampCost, 288, 0)                                                                       \
    X(F64, MaintCost, 296, 0)                                                                      \
    X(F64, TotalCost, 304, 0)

#define LUMORA_ALTERNATIVE_FIELDS(X)                                                               \
    X(F64, InstallCost, 0, 0)                                                                      \
    X(F64, CapitalCost, 8, 0)                                                                      \
    X(F64, EnergyCost, 16, 0)                                                                      \
    X(F64, LampCost, 24, 0)                                                                        \
    X(F64, MaintCost, 32, 0)                                                                       \
    X(F64, TotalCost, 40, 0)                                                                       \
    X(F64, PayOff, 48, 0)                                                                          \
    X(F64, InstPower, 56, 0)                                                                       \
    X(F64, EnergyUse, 64, 0)                                                                       \
    X(F64, PowerDensity, 72, 0)                                                                    \
    X(F64, Area, 80, 0)

std::span<const FieldDesc> headerFields();
std::span<const FieldDesc> systemFields();
std::span<const FieldDesc> alternativeFields();

// Setters of a view exist only when its bytes are writable, so a view taken from a const
// record cannot write (and asking for a setter there fails to compile).
#define LUMORA_VIEW_SETTER(Kind, Name, Off, Cap)                                                   \
    void set##Name(::lumora::field::Kind::Arg v) requires(!std::is_const_v<Byte>) {                \
        ::lumora::field::Kind::set(at(Off), Cap, v);                                               \
    }

// A view of one record inside a project image. Byte is std::uint8_t for a writable view and
// const std::uint8_t for a read-only one; a writable view converts to a read-only one.
#define LUMORA_RECORD_VIEW(View, FIELDS)                                                           \
    template <typename Byte> class View {                                                          \
    public:                                                                                        \
        explicit View(Byte* p) : p_(p) {}                                                          \
        operator View<const std::uint8_t>() const requires(!std::is_const_v<Byte>) {               \
            return View<const std::uint8_t>(p_);                                                   \
        }                                                                                          \
        FIELDS(LUMORA_FIELD_GETTER)                                                                \
        FIELDS(LUMORA_VIEW_SETTER)                                                                 \
    private:                                                                                       \
        Byte* at(int offset) const { return p_ + offset; }                                         \
        Byte* p_;                                                                                  \
    };

LUMORA_RECORD_VIEW(BasicProjectHeaderRef, LUMORA_HEADER_FIELDS)
LUMORA_RECORD_VIEW(BasicSystemRecordRef, LUMORA_SYSTEM_FIELDS)
LUMORA_RECORD_VIEW(BasicAlternativeTotalsRef, LUMORA_ALTERNATIVE_FIELDS)

#undef LUMORA_RECORD_VIEW
#undef LUMORA_VIEW_SETTER

// The 160-byte header.
using ProjectHeaderRef = BasicProjectHeaderRef<std::uint8_t>;
using ConstProjectHeaderRef = BasicProjectHeaderRef<const std::uint8_t>;
// One 312-byte system record.
using SystemRecordRef = BasicSystemRecordRef<std::uint8_t>;
using ConstSystemRecordRef = BasicSystemRecordRef<const std::uint8_t>;
// One 88-byte alternative totals record.
using AlternativeTotalsRef = BasicAlternativeTotalsRef<std::uint8_t>;
using ConstAlternativeTotalsRef = BasicAlternativeTotalsRef<const std::uint8_t>;

class ProjectRecord {
public:
    using Bytes = std::array<std::uint8_t, kProjectRecordSize>;

    ProjectRecord() { bytes_.fill(0); }

    ProjectHeaderRef header() { return ProjectHeaderRef(bytes_.data()); }
    ConstProjectHeaderRef header() const { return ConstProjectHeaderRef(bytes_.data()); }

    // System i, 1..6; any other index throws RangeError.
    SystemRecordRef syst(int i) { return SystemRecordRef(bytes_.data() + systemOffset(i)); }
    ConstSystemRecordRef syst(int i) const {
        return ConstSystemRecordRef(bytes_.data() + systemOffset(i));
    }
    // Alternative totals k, 1..6; any other index throws RangeError.
    AlternativeTotalsRef alt(int k) { return AlternativeTotalsRef(bytes_.data() + altOffset(k)); }
    ConstAlternativeTotalsRef alt(int k) const {
        return ConstAlternativeTotalsRef(bytes_.data() + altOffset(k));
    }

    Bytes& bytes() { return bytes_; }
    const Bytes& bytes() const { return bytes_; }

    bool operator==(const ProjectRecord& o) const { return bytes_ == o.bytes_; }

private:
    [[noreturn]] static void rangeError();
    static int systemOffset(int i) {
        if (i < 1 || i > kMaxSystems)
            rangeError();
        return kSystemOffset + (i - 1) * kSystemSize;
    }
    static int altOffset(int k) {
        if (k < 1 || k > kMaxAlternatives)
            rangeError();
        return kAltOffset + (k - 1) * kAltSize;
    }
    Bytes bytes_;
};

// The largest project file: the record and Lumora's own data block after it.
inline constexpr qint64 kMaxProjectFileSize = kProjectRecordSize + kMaxDataBlockSize;

// Reads the first 2560 bytes of the file into `rec`. False (and `rec` untouched) when the file
// cannot be opened, is no regular file (pipe, device, folder), is shorter, or is larger than a
// record with the largest data block while what follows the record is no block of Lumora's.
// `own`, when given, gets what follows the record (DataBlockReading::Kind::None when nothing of
// Lumora's does); a damaged block never keeps the record from being read. `whyNot`, when given,
// gets the reason in the system's words (or a short Swedish one where the system saw no fault).
bool readProjectFile(const QString& path, ProjectRecord& rec, QString* whyNot = nullptr,
                     DataBlockReading* own = nullptr);
// Replaces the file with the 2560-byte image followed by `ownBlock` (empty: the record alone),
// atomically: on any failure the previous file is left as it was. Throws IoError with the
// reason in Swedish and the system's words.
void writeProjectFile(const QString& path, const ProjectRecord& rec,
                      const QByteArray& ownBlock = {});

} // namespace lumora
