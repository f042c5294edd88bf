// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a luminaire maker's photometric file fills in the system input dialog, without widgets:
// the luminaire's type, its lamps, and the light source's type, power and ballast loss. The
// light source's price and life, which no such file gives, are emptied for the user to give;
// the counts and everything else stay as the user has them.

#include "core/PhotometricFile.h"
#include "model/SystemInput.h"

#include <QDate>
#include <utility>
#include <vector>

namespace lumora {

struct PhotometricFill {
    // The fields to set and their texts, in tab order. A name the file leaves empty is not
    // filled, so the field keeps what it had.
    std::vector<std::pair<QString SystemInput::*, QString>> fields;
    // The light source's fields the file cannot fill, emptied so that no earlier lamp's value
    // stays, in tab order; `gapNote` asks for them.
    std::vector<QString SystemInput::*> emptied;
    QString gapNote;
    // Told the user after filling, or empty.
    QString note;
};

// The note says so when the lamps were taken as one.
PhotometricFill photometricFill(const PhotometricData& data);

// What the project keeps of the file a system was filled from: `fileName` (no folder), its
// format and names, and the day it was read.
PhotometricSource photometricSourceOf(const PhotometricData& data, const QString& fileName,
                                      const QDate& read);

} // namespace lumora
