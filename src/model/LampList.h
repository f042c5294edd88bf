// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light source database: QXLAMPS.DAT in the working folder, a sequence of 64-byte
// records, and the lamp list that holds it in memory, addressed by position from 0.

#include "core/FileStamp.h"

#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace lumora {

inline constexpr int kLampRecordSize = 64;
inline constexpr const char* kLampFileName = "QXLAMPS.DAT";
// Characters the record keeps of a type text.
inline constexpr int kLampTypeCapacity = 30;
// The longest life in hours an entry holds: LED modules are rated far beyond the record's
// 16-bit field, which then holds its largest value and the filler bytes the whole life.
inline constexpr int kMaxLampLife = 1000000;
inline constexpr int kLampRecordLifeLimit = std::numeric_limits<std::uint16_t>::max();
// The largest luminous flux in lm an entry holds.
inline constexpr int kMaxLampFlux = 10000000;
// Characters of a type text a project keeps (its systems' LampType field); fewer than the
// light source file keeps.
int projectLampTypeCapacity();

// One 64-byte file record. Lumora keeps what the record's fields cannot hold in its filler
// bytes, which every reader of the format ignores: byte 31 is 'L' when bytes 58..60 hold the
// luminous flux in lm (0: none) and bytes 61..63 the life in hours when above 65 535 (0: the
// life field's), both as unsigned 24-bit little-endian numbers. An entry without either writes
// all filler bytes 0.
struct LampRecord {
    std::array<std::uint8_t, kLampRecordSize> bytes{};
};

class LampItem {
public:
    LampItem() = default;
    explicit LampItem(const LampRecord& rec);
    LampRecord toRecord() const; // filler bytes 0

    QString Type; // at most 30 characters
    double Power = 0;
    double Ballast = 0;
    double Price = 0;
    int Life = 0; // hours, 0..kMaxLampLife
    int Flux = 0; // lm per light source, 0..kMaxLampFlux; 0 when not given
};

class LampList {
public:
    int count() const { return static_cast<int>(items_.size()); }
    // Position 0..count()-1; any other throws RangeError.
    LampItem& item(int index);
    const LampItem& item(int index) const;
    void append(const LampItem& item);
    void insert(int index, const LampItem& item);
    void removeAt(int index);
    void clear() { items_.clear(); }

    // Replaces the content with the file's entries. A missing file shows
    // "Fil med lampdata ej hittad!" and keeps the content; a folder, pipe or device, or a file
    // that cannot be read, keeps the content and throws IoError with the reason (and the list
    // then never writes over that file, see saveToFile). `path` defaults to the file name in
    // the working folder. Defined in lamps/ (the message box is the platform layer's).
    void loadFromFile(const QString& path = QString::fromLatin1(kLampFileName));
    // The same without a message: false, with the reason in `reason`, when there is no such
    // file (the content stays).
    bool readFile(const QString& path, QString* reason = nullptr);
    // Reads `path` again when this list was read from it and another program has changed it
    // since (a second copy of Lumora, lumora-report lamps-import). True when it was read.
    bool reloadIfChanged(const QString& path = QString::fromLatin1(kLampFileName));
    // Writes every entry, atomically, under the file's lock (waiting a little for it). When the
    // file was read or written by this list and another program has changed it since, nothing
    // is written and the answer is false: nothing is merged silently. Throws IoError, the old
    // file staying, when another program holds the lock (naming it), when this list could not
    // read the file, when the file's mode bits forbid writing, or when the write fails. When
    // the file loaded from `path` held bytes the list does not (a part record, an oversized
    // file), that file is first copied beside itself (keepDamagedCopy).
    bool saveToFile(const QString& path = QString::fromLatin1(kLampFileName)) const;
    // Why this list may never write `path`: it could not read that file, so it does not hold
    // what the file holds. Empty otherwise.
    QString unreadableReason(const QString& path) const;
    // Whether the file loaded from `path` is kept aside before it is next overwritten.
    bool keepsDamagedCopyOf(const QString& path) const {
        return !damagedPath_.isEmpty() && damagedPath_ == path;
    }

private:
    // The file the list was last read from or written to, as it was then.
    struct Source {
        QString path; // absolute; empty before the first reading
        FileStamp stamp;
        QString unreadable; // why it could not be read; such a file is never written over
    };

    std::vector<LampItem> items_;
    mutable QString damagedPath_; // cleared once the copy exists
    mutable Source source_;
};

// The one lamp list of the running program.
LampList& lampList();

} // namespace lumora
