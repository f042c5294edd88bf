#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (preset `bench`, optimised) and prints each measured time, its
# baseline's and their ratio. Goal: each within 1.5 times its baseline (the sensitivity
# analysis: within 20 times one life-cycle evaluation; a keystroke in the light source search:
# within one 60 Hz frame; reading a large photometric file: within 2 times the same reading
# without the flux summation).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/deps.sh"
cd "$here"
cmake --preset bench >/dev/null
cmake --build --preset bench --target calc_bench pdf_bench sensitivity_bench lamp_search_bench \
    photometry_bench
# Runs one benchmark program five times; median reads its figures.
measure() {
    csv="$(build/bench/bench/"$1" --benchmark_format=csv --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true 2>/dev/null)"
}
# Median CPU time of each benchmark, in ns.
median() { printf '%s\n' "$csv" | awk -F, -v n="\"$1_median\"" '$1 == n { print $4 }'; }

measure calc_bench
calc="$(median BM_Calculate)"
base="$(median BM_LogExpBaseline)"
awk -v c="$calc" -v b="$base" 'BEGIN {
    printf "Calculate (six systems, comparative): %8.1f ns\n", c
    printf "ln/exp baseline (same calls):         %8.1f ns\n", b
    r = c / b
    printf "ratio: %.2f (goal: at most 1.50) %s\n", r, (r <= 1.5 ? "OK" : "OVER")
}'

# The printed pages: lumora-report pdf against a one-page QPdfWriter floor in the same fonts.
measure pdf_bench
pdf="$(median BM_ReportPdf)"
floor="$(median BM_PdfFloor)"
awk -v c="$pdf" -v b="$floor" 'BEGIN {
    printf "lumora-report pdf (six alternatives, four sections): %8.2f ms\n", c
    printf "QPdfWriter floor (one page, same fonts):             %8.2f ms\n", b
    r = c / b
    printf "ratio: %.2f (goal: at most 1.50) %s\n", r, (r <= 1.5 ? "OK" : "OVER")
}'

# The sensitivity analysis (one run) against one life-cycle evaluation of the same project.
measure sensitivity_bench
sens="$(median BM_Sensitivity)"
one="$(median BM_LifeCycleEvaluation)"
awk -v c="$sens" -v b="$one" 'BEGIN {
    printf "Sensitivity (six alternatives, T = 100, 7 factors x 2): %8.1f us\n", c
    printf "One life-cycle evaluation (same project):              %8.1f us\n", b
    r = c / b
    printf "ratio: %.2f (goal: at most 20) %s\n", r, (r <= 20 ? "OK" : "OVER")
}'

# The light source search over 5000 entries: one keystroke, pure and as the dialog shows it.
measure lamp_search_bench
pure="$(median BM_LampSearch)"
shown="$(median BM_LampChoiceKeystroke)"
awk -v p="$pure" -v s="$shown" 'BEGIN {
    printf "Light source search, 5000 entries, one keystroke:     %8.3f ms\n", p
    printf "The same keystroke in the dialog (search, list shown): %8.3f ms\n", s
    r = s / 16.7
    printf "ratio to one 60 Hz frame (16.7 ms): %.2f (goal: at most 1.00) %s\n", r, (r <= 1 ? "OK" : "OVER")
}'

# A large IES file (1.35 MB): reading it with its luminaire flux summed, against the reading
# without the summation (the whole less the summation of the same table alone).
measure photometry_bench
whole="$(median BM_ReadLargeIes)"
sum="$(median BM_SumLargeTable)"
awk -v w="$whole" -v s="$sum" 'BEGIN {
    printf "Reading a 1.35 MB IES file with its flux summed:  %8.2f ms\n", w
    printf "The summation of its table alone:               %8.2f ms\n", s
    r = w / (w - s)
    printf "ratio to reading without the summation: %.2f (goal: at most 2.00) %s\n", r, (r <= 2 ? "OK" : "OVER")
}'
