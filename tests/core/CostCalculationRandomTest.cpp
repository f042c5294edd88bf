// SPDX-License-Identifier: GPL-3.0-or-later
// Any 2560 bytes may come from a file: the calculation must end normally or with one of its
// errors, never crash or read outside the record.
#include "CoreTestUtil.h"
#include "core/CostCalculation.h"
#include "core/Errors.h"
#include "platform/testing/Doubles.h"

#include <random>

using namespace lumora;
using lumora::platform::testing::RecordingMessageBox;

namespace {

// Random records, half of them nudged towards plausible counts so that the calculation gets
// past its first checks and reaches the totals and pay-off steps.
ProjectRecord randomRecord(std::mt19937_64& gen) {
    ProjectRecord rec;
    for (auto& b : rec.bytes())
        b = static_cast<std::uint8_t>(gen());
    if (gen() % 2) {
        auto h = rec.header();
        h.setCalcMethod(gen() % 4 ? 1 : static_cast<std::uint8_t>(gen()));
        h.setSystNo(static_cast<std::int32_t>(gen() % 9) - 1);
        h.setAltNo(static_cast<std::int32_t>(gen() % 9) - 1);
        for (int i = 1; i <= 6; ++i) {
            auto s = rec.syst(i);
            s.setAlternative(static_cast<std::int32_t>(gen() % 9) - 1);
            if (gen() % 2) {
                // Ordinary magnitudes instead of random bit patterns (NaNs, huge values).
                std::uniform_real_distribution<double> d(-10, 1000);
                s.setRate(d(gen));
                s.setLumPrice(d(gen));
                s.setLampPrice(d(gen));
                s.setSaveFactor(d(gen) / 1000);
                s.setEnergyPrice(d(gen));
                s.setWriteOff(static_cast<std::uint16_t>(gen() % 40));
                s.setBurningTime(static_cast<std::uint16_t>(gen() % 9000));
                // Now and then a field the checks refuse.
                s.setLampLife(static_cast<std::uint16_t>(gen() % 8 ? 1 + gen() % 30000 : 0));
                s.setMaintTermin(static_cast<std::uint16_t>(gen() % 8 ? 1 + gen() % 1200 : 0));
            }
        }
    }
    return rec;
}

TEST(CalculateFuzz, RandomRecordsEndNormallyOrWithAnError) {
    std::mt19937_64 gen(20240601);
    int calculated = 0, failedCheck = 0, faults = 0;
    for (int n = 0; n < 5000; ++n) {
        ProjectRecord rec = randomRecord(gen);
        const ProjectRecord before = rec;
        RecordingMessageBox msgs;
        try {
            if (calculateCosts(rec, msgs))
                ++calculated;
            else if (!msgs.texts.isEmpty())
                ++failedCheck;
            else
                EXPECT_EQ(rec, before); // not the annuity method: untouched
            EXPECT_LE(msgs.texts.size(), 1);
        } catch (const RangeError&) {
            ++faults;
        } catch (const InvalidOperation&) {
            ++faults;
        } catch (const DivisionByZero&) {
            ++faults;
        }
        // Nothing outside the record's own bytes can change; header texts are never written.
        EXPECT_EQ(
            std::equal(rec.bytes().begin(), rec.bytes().begin() + 140, before.bytes().begin()),
            true);
    }
    // Every outcome is reached, so the run exercised the whole calculation.
    EXPECT_GT(calculated, 50);
    EXPECT_GT(failedCheck, 50);
    EXPECT_GT(faults, 50);
}

} // namespace
