// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a large IES file (361 planes of 361 angles, about 1.35 MB, as fine goniophotometer
// data is published) with its luminaire flux summed, against summing its table alone: what
// the summation adds to a reading.
#include "core/PhotometricFile.h"
#include "core/ZonalFlux.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace lumora;

namespace {

// Both benchmarks draw on one synthetic intensity function, so the reading and the bare summation
// work on the same distribution. The file text is built once in memory, outside the timed loop,
// and the table is filled directly without any parsing. The file's values are rounded to six
// decimals, the table's are not.
constexpr int kAngles = 361;

// Takes indices, not degrees: g counts half degrees, so g = 180 is 90° and everything above it is
// dark. For c = 0, g = 0 the result is 2500 * 1 * 1.3 = 3250.
double candela(int c, int g) {
    return g <= 180 ? 2500 * std::cos(g * 3.14159265 / 360) * (1 + 0.3 * std::cos(c * 0.0349)) +
                          0.125 * (c % 7)
                    : 0;
}

const QByteArray& largeIes() {
    static const QByteArray file = [] {
        // The two 361 in the header are literals and must change together with kAngles.
        QByteArray text = "IESNA:LM-63-2002\n[MANUFAC] Ljusfabriken AB\n[LUMINAIRE] Fin mätning\n"
                          "TILT=NONE\n1 -1 1 361 361 1 2 0.2 0.2 0\n1.0 1.0 38\n";
        for (int g = 0; g < kAngles; ++g)
            text += QByteArray::number(g * 0.5) + (g % 10 == 9 ? '\n' : ' ');
        text += '\n';
        for (int c = 0; c < kAngles; ++c)
            text += QByteArray::number(c) + (c % 10 == 9 ? '\n' : ' ');
        text += '\n';
        for (int c = 0; c < kAngles; ++c) {
            for (int g = 0; g < kAngles; ++g)
                text += QByteArray::number(candela(c, g), 'f', 6) + (g % 10 == 9 ? '\n' : ' ');
            text += '\n';
        }
        return text;
    }();
    return file;
}

void BM_ReadLargeIes(benchmark::State& state) {
    const QByteArray& file = largeIes();
    for (auto _ : state) {
        const PhotometricReading r = readPhotometricData(file, true);
        // A reading without a flux would leave the summation out of the measured time, so it
        // counts as an error.
        if (!r.ok() || !r.data->luminaireFlux)
            state.SkipWithError("the file was not read");
        benchmark::DoNotOptimize(r);
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_ReadLargeIes)->Unit(benchmark::kMillisecond);

void BM_SumLargeTable(benchmark::State& state) {
    IntensityTable table;
    for (int i = 0; i < kAngles; ++i) {
        table.gammaAngles.push_back(i * 0.5);
        table.cAngles.push_back(i);
    }
    // Plane by plane with g running fastest, as in the file: c = 1, g = 2 lands at index 363.
    for (int c = 0; c < kAngles; ++c)
        for (int g = 0; g < kAngles; ++g)
            table.candela.push_back(candela(c, g));
    for (auto _ : state)
        benchmark::DoNotOptimize(zonalFlux(table, {0, 360}));
}
BENCHMARK(BM_SumLargeTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
