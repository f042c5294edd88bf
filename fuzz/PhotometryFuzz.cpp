// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a luminaire's photometric file, read as EULUMDAT and as IES. What the
// reader accepts must make sense as a light source: at least one lamp, a finite wattage that
// is not negative, and a proposed type no longer than a project keeps.
#include "core/PhotometricFile.h"

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const bool iesName : {false, true}) {
        const PhotometricReading r = readPhotometricData(bytes, iesName);
        if (!r.ok()) {
            // A refusal always says why.
            if (r.reason.isEmpty() || r.line < 0)
                std::abort();
            continue;
        }
        const PhotometricData& d = *r.data;
        const LampProposal p = lampProposal(d);
        if (d.lamps < 1 || !std::isfinite(d.watts) || d.watts < 0 || !std::isfinite(p.power) ||
            p.type.size() > 20 || (d.lampFlux && !std::isfinite(*d.lampFlux)))
            std::abort();
        photometricSummary(d);
    }
    return 0;
}
