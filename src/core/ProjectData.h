// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lumora's own data about a project: what the 2560-byte record has no room for (the terms of
// the life-cycle view, a light source life above 65 535 h, where a system's luminaire data came
// from). It follows the record in the same file as one block,
//
//     LUMORA-DATA 1\n
//     <one UTF-8 JSON object>\n
//     CRC32 XXXXXXXX\n
//
// which a reader of the record alone never sees. Keys this version does not know, at any
// level, are kept and written back unchanged.

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace lumora {

// The largest block, signature to the last line end.
inline constexpr qint64 kMaxDataBlockSize = qint64(1) << 20;
// The block's version this program reads and writes.
inline constexpr int kDataBlockVersion = 1;
// The largest light source life a project takes, in hours; above 65 535 h it lives in the block.
inline constexpr int kMaxProjectLampLife = 1000000;
// The largest life the record's 16-bit field holds.
inline constexpr int kRecordLampLifeLimit = 65535;

// The luminaire maker's photometric file a system's data was taken from.
struct PhotometricSource {
    QString name;         // the file's name, without its folder
    QString format;       // "EULUMDAT" or "IES"
    QString manufacturer; // as the file names them; empty where it does not
    QString luminaire;
    QString catalogue;
    QString read; // the day it was read, yyyy-MM-dd
    bool operator==(const PhotometricSource&) const = default;
};
// How the program names the file a system came from: "Fotometrisk fil: " and the file's
// name, manufacturer and luminaire (its catalogue number when it names no luminaire), each
// only when given.
QString photometricSourceText(const PhotometricSource& source);

// What light a system's luminaires give: a light source's flux and the luminaire's light output
// ratio, or, for a luminaire measured as a whole (LED), the luminaire's flux.
struct LightInput {
    std::optional<double> lightSourceFlux;  // lm per light source
    std::optional<double> lightOutputRatio; // percent, 1..100; 100 when not given
    std::optional<double> luminaireFlux; // lm per luminaire; when given, the other two are not used
    bool operator==(const LightInput&) const = default;
};

// The room a system lights, for its energy per square metre: every part optional.
struct RoomInput {
    QString group;                        // a group of the room types: "KONTOR", "SKOLOR", ...
    QString type;                         // a room type of that group, as the criterion names it
    QString control;                      // "manual", "presence" or "daylight"
    std::optional<double> area;           // floor area, m²
    std::optional<double> standbyPower;   // the controls' standby power per luminaire, W
    std::optional<double> emergencyPower; // emergency lighting's charging power per luminaire, W
    bool operator==(const RoomInput&) const = default;
};

// The terms the life-cycle view, the summary and the what-if cases are made on.
struct AnalysisTerms {
    std::optional<int> years;         // analysis period T
    std::optional<double> escalation; // energy price increase, percent a year
    std::optional<double> co2Factor;  // kg CO2 per kWh; none when not given
    std::optional<double> span;       // what-if span, percent
    bool operator==(const AnalysisTerms&) const = default;
};

class ProjectData {
public:
    ProjectData() = default;
    explicit ProjectData(QJsonObject object) : root_(std::move(object)) {}

    // The whole object, unknown keys included.
    const QJsonObject& object() const { return root_; }
    // Nothing to keep: the project is saved as the record alone.
    bool isEmpty() const { return root_.isEmpty(); }

    AnalysisTerms analysis() const;
    void setAnalysis(const AnalysisTerms& terms);

    // A system's rated light source life when above what the record holds.
    std::optional<int> lampLife(int system) const;
    void setLampLife(int system, std::optional<int> hours);

    std::optional<PhotometricSource> photometricFile(int system) const;
    void setPhotometricFile(int system, const std::optional<PhotometricSource>& source);

    // None when the system has none of the three figures.
    std::optional<LightInput> light(int system) const;
    void setLight(int system, const std::optional<LightInput>& light);

    std::optional<RoomInput> room(int system) const;
    void setRoom(int system, const std::optional<RoomInput>& room);

    // The building kind the project's units are checked as ("kontor", "skola", "vårdlokal");
    // empty when none is named.
    QString buildingKind() const;
    void setBuildingKind(const QString& kind);

    // Drops the entries of systems above `systemCount` (a project made smaller).
    void keepSystems(int systemCount);

    bool operator==(const ProjectData&) const = default;

private:
    QJsonObject systemEntry(int system) const;
    void setSystemEntry(int system, const QJsonObject& entry);
    QJsonObject root_;
};

// What the bytes after the record held.
struct DataBlockReading {
    enum class Kind {
        None,    // no block: the record alone, as any other program wrote it
        Read,    // a block of this version, checked: `data` holds it
        Damaged, // a block that cannot be used: `reason` says why, nothing of it is used
        Newer,   // a block of a later version: kept unread in `keptBlock`, written back as it is
    };
    Kind kind = Kind::None;
    ProjectData data;
    QByteArray keptBlock;
    QString reason; // Swedish, for the user
};

// Reads what follows the record. `systemCount` is the record's number of systems, the range
// of the block's system numbers.
DataBlockReading readDataBlock(QByteArrayView tail, int systemCount);
// The block for `data`; empty when the data is empty, so that such a project is the record
// alone, byte for byte.
QByteArray dataBlockBytes(const ProjectData& data);
// The text the user is told once when a block was there but is not used.
QString dataBlockNotice(const QString& fileName, const DataBlockReading& reading);

// CRC-32 as zlib computes it.
quint32 crc32Of(QByteArrayView bytes);

} // namespace lumora
