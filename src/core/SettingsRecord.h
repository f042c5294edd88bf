// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings record: the 120-byte content of QXGLOBAL.DAT in the working folder, with the
// default values offered for new systems and projects, the recalculation setting and the
// four print scope flags.

#include "core/RecordFields.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace lumora {

inline constexpr int kSettingsRecordSize = 120;
inline constexpr const char* kSettingsFileName = "QXGLOBAL.DAT";

// The field list: X(Kind, Name, Offset, Capacity). Bytes 2..7, 24..31, 70..72 and 114..119 are
// reserved and kept as read.
#define LUMORA_SETTINGS_FIELDS(X)                                                                  \
    X(U8, CalcMethod, 0, 0)                                                                        \
    X(Bool, RecalcOnEdit, 1, 0)                                                                    \
    X(F64, EnergyPrice, 8, 0)                                                                      \
    X(F64, EnergyPriceRise, 16, 0)                                                                 \
    X(U16, BurningTime, 32, 0)                                                                     \
    X(U16, WriteOff, 34, 0)                                                                        \
    X(F64, Rate, 40, 0)                                                                            \
    X(F64, LampChange, 48, 0)                                                                      \
    X(F64, LumCleaning, 56, 0)                                                                     \
    X(U16, MaintTermin, 64, 0)                                                                     \
    X(Bool, PrintSummary, 66, 0)                                                                   \
    X(Bool, PrintTables, 67, 0)                                                                    \
    X(Bool, PrintInputs, 68, 0)                                                                    \
    X(Bool, PrintChart, 69, 0)                                                                     \
    X(Text, Designer, 73, 40) /* at most 40 characters */

std::span<const FieldDesc> settingsFields();

class SettingsRecord {
public:
    using Bytes = std::array<std::uint8_t, kSettingsRecordSize>;
    SettingsRecord() { bytes_.fill(0); }

    LUMORA_SETTINGS_FIELDS(LUMORA_FIELD_GETTER)
    LUMORA_SETTINGS_FIELDS(LUMORA_FIELD_SETTER)

    // The built-in defaults over the whole record (reserved bytes zero).
    void setBuiltInDefaults();

    Bytes& bytes() { return bytes_; }
    const Bytes& bytes() const { return bytes_; }

private:
    const std::uint8_t* at(int offset) const { return bytes_.data() + offset; }
    std::uint8_t* at(int offset) { return bytes_.data() + offset; }
    Bytes bytes_;
};

// The one settings record of the running program.
SettingsRecord& settingsRecord();

// Fills `rec` from QXGLOBAL.DAT in the working folder, or with the built-in defaults when there
// is no such file. Anything but a regular file (a folder, pipe or device) or a file that cannot
// be read: the defaults, and IoError with the reason. A file shorter than 120 bytes: the bytes
// read are copied over `rec` and IoError is thrown; a non-empty short file is damaged, and the
// message names the copy saveSettings keeps of it.
void loadSettings(SettingsRecord& rec);
enum class SettingsSave {
    Written,
    Unneeded,      // another program changed the file since, and this copy changed nothing:
                   // its newer settings stay
    ChangedOnDisk, // another program changed the file since this copy read it, and this copy
                   // changed its settings too: nothing written, nothing merged
    Failed,        // the lock stayed held or the write failed; the previous file stays
};
// Writes `rec` to QXGLOBAL.DAT atomically under the file's lock (waiting a little for it).
// Failures are not reported (the settings are a convenience) but told by the answer. A file
// loadSettings found damaged is first copied beside itself (keepDamagedCopy); when that fails
// it is not overwritten.
SettingsSave saveSettings(const SettingsRecord& rec);
// Reads QXGLOBAL.DAT again into `rec` when another program changed it since this copy read or
// wrote it and this copy has not changed `rec` since; true when read. Errors as loadSettings.
bool reloadSettingsIfChanged(SettingsRecord& rec);
// What the user is told when their settings were not written (SettingsSave::ChangedOnDisk).
QString settingsChangedText();

} // namespace lumora
