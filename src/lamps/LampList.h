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
    // "Fil med lampdata ej hittad!" and keeps the content. `path` defaults to the file name
    // in the working folder.
    void loadFromFile(const QString& path = QString::fromLatin1(kLampFileName));
    // The same without a message: false, with the system's reason in `reason`, when the file
    // cannot be opened (the content stays). A read error after opening throws IoError.
    bool readFile(const QString& path, QString* reason = nullptr);
    // Writes every entry, atomically. Throws IoError on failure (the old file stays).
    void saveToFile(const QString& path = QString::fromLatin1(kLampFileName)) const;

private:
    std::vector<LampItem> items_;
};

// The one lamp list of the running program.
LampList& lampList();

} // namespace lumora
