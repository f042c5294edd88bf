// SPDX-License-Identifier: GPL-3.0-or-later
// The cost calculation of a six-system comparative project against a loop that makes only
// the calculation's own logarithm and exponential calls: the rest of the calculation (field
// access, checks, totals) should cost little next to them.
#include "core/CostCalculation.h"
#include "core/MessageBox.h"

#include "BenchProject.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace lumora;

namespace {

class NoMessages : public IMessageBox {
public:
    void showMessage(const QString&) override {}
};

void BM_Calculate(benchmark::State& state) {
    ProjectRecord rec = bench::sixSystemProject(3);
    NoMessages box;
    for (auto _ : state) {
        bool ok = calculateCosts(rec, box);
        benchmark::DoNotOptimize(ok);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Calculate);

// The same six ln and six exp calls on the same arguments, and nothing else.
void BM_LogExpBaseline(benchmark::State& state) {
    const ProjectRecord rec = bench::sixSystemProject(3);
    double base[6], years[6];
    for (int i = 0; i < 6; ++i) {
        base[i] = 1 + rec.syst(i + 1).Rate() / 100;
        years[i] = rec.syst(i + 1).WriteOff();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(years);
        double sum = 0;
        for (int i = 0; i < 6; ++i)
            sum += std::exp(years[i] * std::log(base[i]));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LogExpBaseline);

} // namespace

BENCHMARK_MAIN();
