// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Luminaire data from the maker's photometric file: EULUMDAT (.ldt) or IES LM-63 (.ies, the
// 1986 to 2019 layouts). The names, the lamps, the wattage and the luminous flux are kept; the
// intensity tables are counted, checked and summed into the luminaire's flux, so that a file
// whose counts do not add up is refused instead of being half understood. No widgets.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace lumora {

// Files larger than this hold more than any luminaire's data (721 C-planes of 361 values
// each take about 2.5 MB) and are refused unread.
inline constexpr qint64 kMaxPhotometricFileBytes = 4 * 1024 * 1024;

struct PhotometricData {
    enum class Format { Eulumdat, Ies };
    Format format = Format::Eulumdat;
    QString manufacturer;
    QString luminaire; // the luminaire's name ([LUMINAIRE], else [LUMCAT], in IES)
    QString catalogue; // its number ([LUMCAT] in IES)
    // The lamps are those of the first lamp set: further EULUMDAT sets are alternative fittings
    // for the same light distribution.
    QString lampType; // empty when the file names no lamp
    // Absolute photometry (LED luminaires): the luminaire was measured as one light source.
    bool absolute = false;
    int lamps = 0;                  // 1 for absolute photometry
    double watts = 0;               // the luminaire's whole wattage, control gear included
    std::optional<double> lampFlux; // lm; none for absolute IES photometry
    // The luminaire's flux in lm, summed zone by zone from its intensity table; none where the
    // table's angles are not of a kind it can be summed over.
    std::optional<double> luminaireFlux;
    // Percent: EULUMDAT's stated light output ratio (LORL), IES's summed flux over the lamps'
    // flux; none for absolute photometry.
    std::optional<double> lightOutputRatio;

    bool operator==(const PhotometricData&) const = default;
};

// The light source the data propose for a project: the lamp type (the luminaire's name when
// the file names no lamp) cut to the characters a project keeps, the wattage shared among the
// lamps to 2 decimals, and no ballast loss, since the wattage already includes it.
struct LampProposal {
    QString type;
    double power = 0;
    double ballast = 0;

    bool operator==(const LampProposal&) const = default;
};
LampProposal lampProposal(const PhotometricData& data);

// The most lamps a system's one-digit lamp field holds.
inline constexpr int kMaxLampsPerLuminaire = 9;

// The light source as a system takes it from the file: the lamps per luminaire and each one's
// type, power and ballast loss. A luminaire of more lamps than the lamp field holds is taken as
// 1 lamp of the luminaire's whole wattage, which costs the same energy.
struct PhotometricLightSource {
    int lamps = 0;
    LampProposal lamp;
    bool folded = false; // more lamps than the field holds, taken as one

    bool operator==(const PhotometricLightSource&) const = default;
};
PhotometricLightSource photometricLightSource(const PhotometricData& data);

// How far apart an EULUMDAT file's summed flux and its stated light output ratio times the
// lamps' flux may be on a maker's file, percent.
inline constexpr double kStatedFluxTolerance = 2;
// Whether the two disagree by more than that; false where the file does not state both.
bool statedFluxDisagrees(const PhotometricData& data);

struct PhotometricReading {
    std::optional<PhotometricData> data; // nothing when the file was refused
    int line = 0;                        // the refused line, from 1; 0: the file as a whole
    QString reason;                      // why it was refused
    bool ok() const { return data.has_value(); }
};

// Reads a file's bytes: UTF-8 when they are valid UTF-8, else Windows-1252; CRLF, LF or CR line
// ends; a decimal comma or point; one DOS end-of-file mark (0x1A) at the end. IES is recognised
// by its first line ("IESNA...", "IES:...") or, for the 1986 layout that has none, by `iesName`
// (the file is called *.ies).
PhotometricReading readPhotometricData(const QByteArray& bytes, bool iesName);
// Reads the file at `path` (never a pipe, device or folder, never more than
// kMaxPhotometricFileBytes).
PhotometricReading readPhotometricFile(const QString& path);

// "NAME:LINE" or, for a refusal of the whole file, "NAME".
QString photometricRefusalPlace(const QString& name, const PhotometricReading& reading);
// What the user is told about a refused file, named by `name`.
QString photometricRefusalMessage(const QString& name, const PhotometricReading& reading);

// What was read, one "Label: value" line each, figures the Swedish way.
QStringList photometricSummary(const PhotometricData& data);

} // namespace lumora
