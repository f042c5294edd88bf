// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AnalysisTerms.h"

#include <algorithm>
#include <cmath>

namespace lumora {

// Builds a project's analysis terms from record, settings and emission factor, fills gaps in its
// own terms from such defaults, and turns the result into plain life-cycle options, where any term
// still absent gets a fallback or stays empty.
AnalysisTerms defaultAnalysisTerms(const ProjectRecord& rec, double settingsEscalation,
                                   std::optional<double> co2Factor) {
    AnalysisTerms terms;
    terms.years = longestWriteOff(rec);
    // Both limits are accepted, and NaN fails the comparisons, so it too gives 0.
    terms.escalation = settingsEscalation >= kMinEscalation && settingsEscalation <= kMaxEscalation
                           ? settingsEscalation
                           : 0;
    if (co2Factor && std::isfinite(*co2Factor) && *co2Factor >= 0 && *co2Factor <= 10)
        terms.co2Factor = co2Factor;
    terms.span = kStartingSensitivitySpan;
    return terms;
}

AnalysisTerms completedTerms(const AnalysisTerms& own, const AnalysisTerms& defaults) {
    AnalysisTerms terms;
    terms.years = own.years ? own.years : defaults.years;
    // The test is for presence, not value: an own increase of 0 stays 0 even when the default is
    // 2.
    terms.escalation = own.escalation ? own.escalation : defaults.escalation;
    // Terms that were set are complete with or without a factor: "no factor" is a choice too.
    terms.co2Factor = own.years || own.co2Factor ? own.co2Factor : defaults.co2Factor;
    terms.span = own.span ? own.span : defaults.span;
    return terms;
}

LifeCycleOptions lifeCycleOptionsOf(const AnalysisTerms& terms) {
    LifeCycleOptions options;
    // Absent years become the minimum; periods outside the limits move to the nearest one.
    options.years = std::clamp(terms.years.value_or(kMinLifeCycleYears), kMinLifeCycleYears,
                               kMaxLifeCycleYears);
    options.escalation = terms.escalation.value_or(0);
    options.co2Factor = terms.co2Factor;
    return options;
}

} // namespace lumora
