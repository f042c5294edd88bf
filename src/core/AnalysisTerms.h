// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terms a project's life-cycle figures, summary and what-if cases are made on, and where a
// project gets them: from its own data, else from the defaults a new project starts with.

#include "core/LifeCycleCost.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"

#include <optional>

namespace lumora {

// The yearly energy price increase a project takes, percent.
inline constexpr double kMinEscalation = -50;
inline constexpr double kMaxEscalation = 100;
// The what-if span a project starts with, percent.
inline constexpr double kStartingSensitivitySpan = 20;

// The terms of a project that has none of its own: the longest write-off period, the
// settings' energy price increase (0 when outside the range a project takes), the emission
// factor of the options file (none when not given or out of range) and the starting span.
AnalysisTerms defaultAnalysisTerms(const ProjectRecord& rec, double settingsEscalation,
                                   std::optional<double> co2Factor);
// `own` with each term it lacks taken from `defaults`; the emission factor only when `own`
// gives neither a factor nor a period (a project whose terms were set without a factor has
// none).
AnalysisTerms completedTerms(const AnalysisTerms& own, const AnalysisTerms& defaults);
// The life-cycle options of complete terms.
LifeCycleOptions lifeCycleOptionsOf(const AnalysisTerms& terms);

} // namespace lumora
