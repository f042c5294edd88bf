// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the system input dialog shows and hands back, without widgets: the field texts as the
// user sees them, and the captions that depend on the project. One table lists every field
// once (control name, label, hint, typing limit, key filter, exit check, display format and
// the system record field); filling, reading back and the checks all walk it.

#include "core/ProjectData.h"
#include "model/SystemInputRules.h"

#include <QString>
#include <optional>
#include <span>

namespace lumora {

class ProjectRecord;
class SettingsRecord;

struct SystemInput {
    // Shown around the fields.
    QString project;          // the first group's title
    bool comparative = false; // the alternative's name is shown
    QString alternativeName;
    int systemNumber = 1; // within its alternative in a comparative calculation
    bool annuity = true;  // the rate field holds the rate; otherwise the energy price rise

    // The fields, in tab order.
    QString description;
    QString saveFactor;
    QString energyPrice;
    QString burningTime;
    QString writeOff;
    QString rate;
    QString luminaireType;
    QString luminaireCount;
    QString luminairePrice;
    QString mounting;
    QString lampCount;
    QString lampType;
    QString lampPower;
    QString lampPrice;
    QString lampLife;
    QString ballast;
    QString lampChange;
    QString cleaning;
    QString cleaningInterval;

    // The photometric file the luminaire data were taken from; none when typed or chosen.
    std::optional<PhotometricSource> photometricFile;
    // The light its luminaires give, and the room it lights; none when not given.
    std::optional<LightInput> light;
    std::optional<RoomInput> room;

    bool operator==(const SystemInput&) const = default;
};

// How a field's text is made from a number: plain text, a whole number, or a fixed-point
// number of `width` characters with at least `decimals` digits after the point and every
// further one the value has (formatExact), so that the text reads back as the value.
struct DisplayFormat {
    enum Kind { Text, Whole, Fixed };
    Kind kind = Text;
    int width = 0;
    int decimals = 0;
};

enum class KeyFilter { None, Decimal, Digits };

// Where a new system's field starts.
enum class NewValue { Empty, Zero, Settings };

struct SystemInputField {
    QString SystemInput::*text;
    QString objectName; // of the field's edit
    int group;          // 0 general, 1 luminaires, 2 light sources, 3 maintenance
    QString label;
    QString labelName;    // for a label whose caption changes, else empty
    QString outdoorLabel; // its caption for an outdoor installation, else empty
    QString hint;
    int typingLimit; // 0: no limit
    KeyFilter filter;
    std::optional<InputField> check; // run on leaving the field
    DisplayFormat stored;            // filled from the system record
    DisplayFormat fresh;             // filled from the settings
    NewValue newValue;
    const char* recordField; // the system (and settings) record field
};

inline constexpr std::size_t kSystemInputFieldCount = 19;
// Every field of the dialog in tab order.
std::span<const SystemInputField> systemInputFields();
// The table row of `text`; every SystemInput field has one.
const SystemInputField& systemInputField(QString SystemInput::*text);

// Number n (1..6) of a project being entered, from the settings; `numbering` carries the
// position within the alternative from one system to the next.
SystemInput newSystemInput(const ProjectRecord& record, const SettingsRecord& settings, int n,
                           AltNumbering& numbering);
// Stored system n.
SystemInput storedSystemInput(const ProjectRecord& record, const SettingsRecord& settings, int n);
// Writes the fields into system n. A field whose text is the one the record's value shows
// (storedSystemInput) is left as it is, byte for byte. Every whole number is converted first:
// one that does not fit its record field throws RangeError and changes nothing. The rate is
// written only for an annuity calculation, where the field holds it.
void storeSystemInput(const SystemInput& input, ProjectRecord& record, int n);
// The same with the project's own data: a light source life above what the record holds
// (the record then holds 65 535 h) and the photometric file the system came from.
SystemInput storedSystemInput(const ProjectRecord& record, const ProjectData& data,
                              const SettingsRecord& settings, int n);
void storeSystemInput(const SystemInput& input, ProjectRecord& record, ProjectData& data, int n);

// The running data of a system: saving factor, energy price, burning time, write-off period
// and rate, in tab order.
std::span<QString SystemInput::*const> runningDataFields();
// `to` with the running data of `from`; every other field as it was.
void takeRunningData(SystemInput& to, const SystemInput& from);

} // namespace lumora
