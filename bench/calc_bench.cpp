// The cost calculation of a six-system comparative project against a loop that makes only
// the calculation's own logarithm and exponential calls: the rest of the calculation (field
// access, checks, totals) should cost little next to them.
#include "core/CostCalculation.h"
#include "core/MessageBox.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace lumora;

namespace {

class NoMessages : public IMessageBox {
public:
    void showMessage(const QString&) override {}
};

ProjectRecord sixSystems() {
    ProjectRecord rec;
    auto h = rec.header();
    h.setCalcMethod(1);
    h.setArea(250);
    h.setSystNo(6);
    h.setAltNo(3);
    for (int i = 1; i <= 6; ++i) {
        auto s = rec.syst(i);
        s.setAlternative((i + 1) / 2); // two systems per alternative
        s.setLumNo(static_cast<std::uint16_t>(8 + i));
        s.setLumPrice(900 + 150 * i);
        s.setLumMont(200);
        s.setCommon(4000 + 500 * i);
        s.setRate(6 + 0.5 * i);
        s.setWriteOff(static_cast<std::uint16_t>(15 + i));
        s.setLampNo(2);
        s.setLampPower(28 + 4 * i);
        s.setBallast(4);
        s.setSaveFactor(0.05 * i);
        s.setBurningTime(2500);
        s.setEnergyPrice(0.9);
        s.setLampPrice(45);
        s.setLampChange(25);
        s.setLampLife(static_cast<std::uint16_t>(10000 + 2000 * i));
        s.setLumCleaning(70);
        s.setMaintTermin(24);
    }
    return rec;
}

void BM_Calculate(benchmark::State& state) {
    ProjectRecord rec = sixSystems();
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
    const ProjectRecord rec = sixSystems();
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
