#pragma once
// The light source database: QXLAMPS.DAT in the working folder, a sequence of 64-byte
// records, and the lamp list that holds it in memory, addressed by position from 0.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace lumora {

inline constexpr int kLampRecordSize = 64;
inline constexpr const char* kLampFileName = "QXLAMPS.DAT";
// Characters the record keeps of a type text.
inline constexpr int kLampTypeCapacity = 30;
// Characters of a type text a project keeps (its systems' LampType field); fewer than the
// light source file keeps.
int projectLampTypeCapacity();

// One 64-byte file record.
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
    std::uint16_t Life = 0;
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
    // that cannot be read, keeps the content and throws IoError with the reason. `path`
    // defaults to the file name in the working folder.
    void loadFromFile(const QString& path = QString::fromLatin1(kLampFileName));
    // The same without a message: false, with the reason in `reason`, when there is no such
    // file (the content stays).
    bool readFile(const QString& path, QString* reason = nullptr);
    // Writes every entry, atomically. Throws IoError on failure (the old file stays). When the
    // file loaded from `path` held bytes the list does not (a part record, an oversized file),
    // that file is first copied beside itself (keepDamagedCopy).
    void saveToFile(const QString& path = QString::fromLatin1(kLampFileName)) const;
    // Whether the file loaded from `path` is kept aside before it is next overwritten.
    bool keepsDamagedCopyOf(const QString& path) const {
        return !damagedPath_.isEmpty() && damagedPath_ == path;
    }

private:
    std::vector<LampItem> items_;
    mutable QString damagedPath_; // cleared once the copy exists
};

// The one lamp list of the running program.
LampList& lampList();

} // namespace lumora
