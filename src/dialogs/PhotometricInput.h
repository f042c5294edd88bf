// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a luminaire maker's photometric file fills in the system input dialog, without widgets:
// the luminaire's type, its lamps, and the light source's type, power and ballast loss. The
// prices, life, counts and everything else stay as the user has them.

#include "core/PhotometricFile.h"
#include "dialogs/SystemInput.h"

#include <utility>
#include <vector>

namespace lumora {

// The most lamps the dialog's one-digit lamp field holds.
inline constexpr int kMaxLampsPerLuminaire = 9;

struct PhotometricFill {
    // The fields to set and their texts, in tab order. A name the file leaves empty is not
    // filled, so the field keeps what it had.
    std::vector<std::pair<QString SystemInput::*, QString>> fields;
    // Told the user after filling, or empty.
    QString note;
};

// A luminaire of more lamps than the lamp field holds is filled as 1 lamp of the luminaire's
// whole wattage, which costs the same energy; the note says so.
PhotometricFill photometricFill(const PhotometricData& data);

} // namespace lumora
