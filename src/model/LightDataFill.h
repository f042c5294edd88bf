// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light data a maker's photometric file or a light source database entry gives a system,
// without widgets. Only figures the light data fields take are given: a file's figure outside
// their limits is left out for the user to give.

#include "core/PhotometricFile.h"
#include "model/LampList.h"
#include "model/LightDataInput.h"

#include <QString>
#include <optional>

namespace lumora {

// Relative photometry: the flux of one lamp of the first lamp set (EULUMDAT: the set's total
// over its lamps; IES: lumens per lamp) and the light output ratio (EULUMDAT: the stated one;
// IES: the summed flux over the lamps'). Absolute photometry: the luminaire's flux, summed from
// its intensity table, else (EULUMDAT) the stated one. Nothing when the file gives neither.
std::optional<LightInput> photometricLightInput(const PhotometricData& data);

// What the user is told when a file's summed flux and its stated light output ratio times the
// lamps' flux disagree by more than makers' files do; empty when they agree or the file does not
// state both.
QString photometricFluxNote(const PhotometricData& data);

// The light data after choosing the entry: its flux as the light source's, with the
// luminaire's ratio kept from `current` and no luminaire flux (the system now has a light
// source of its own); `current` unchanged when the entry gives no flux.
std::optional<LightInput> lampLightInput(const LampItem& lamp,
                                         const std::optional<LightInput>& current);

} // namespace lumora
