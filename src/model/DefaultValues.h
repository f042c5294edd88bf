// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the default values dialog shows and returns: the eight defaults of the settings record
// as texts, in the record's formats. The functions below fill them from the record and read
// them back into it.

#include <QString>

namespace lumora {

class SettingsRecord;

struct DefaultValues {
    QString energyPrice;
    QString burningTime;
    QString writeOff;
    QString rate;
    QString lampChange;
    QString cleaning;
    QString cleaningInterval;
    QString designer;

    bool operator==(const DefaultValues&) const = default;
};

// The settings' defaults: prices and the rate in eight places with at least two decimals and
// every further one they have, the whole numbers plain, the designer as stored.
DefaultValues defaultValuesOf(const SettingsRecord& settings);

// Reads the values into the settings record; a value whose text is the one defaultValuesOf
// shows is left as it is. An unreadable number, or a whole number that does not fit its 16-bit
// field, is stored as 0; the answer is false when that happened.
bool storeDefaultValues(const DefaultValues& values, SettingsRecord& settings);

// The one message for all values storeDefaultValues set to 0.
QString invalidDefaultsMessage();

} // namespace lumora
