// SPDX-License-Identifier: GPL-3.0-or-later
// The sensitivity analysis of a six-alternative project over 100 years (seven factors, a low
// and a high case each, the base and the break-even case) against one life-cycle evaluation
// of the same project as the life-cycle window makes it (calculateLifeCycle on the calculated
// record, rates of return included). Goal: at most 20 times the evaluation.
#include "core/CostCalculation.h"
#include "core/LifeCycleCost.h"
#include "core/MessageBox.h"
#include "core/Sensitivity.h"

#include "BenchProject.h"

#include <benchmark/benchmark.h>

using namespace lumora;

namespace {

class NoMessages : public IMessageBox {
public:
    void showMessage(const QString&) override {}
};

const LifeCycleOptions kOptions{100, 2, std::nullopt};

void BM_Sensitivity(benchmark::State& state) {
    const ProjectRecord rec = bench::sixSystemProject(6);
    for (auto _ : state) {
        SensitivityResult r = calculateSensitivity(rec, kOptions, 20);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Sensitivity)->Unit(benchmark::kMicrosecond);

void BM_LifeCycleEvaluation(benchmark::State& state) {
    ProjectRecord rec = bench::sixSystemProject(6);
    NoMessages box;
    calculateCosts(rec, box);
    for (auto _ : state) {
        LifeCycleResult r = calculateLifeCycle(rec, kOptions);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_LifeCycleEvaluation)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
