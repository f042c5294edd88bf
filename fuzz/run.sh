#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (preset `fuzz`, clang) and runs each for SECONDS seconds, or until
# RUNS executions when given. Prints executions, coverage and findings per target; exits 1 when
# any target found something (the inputs are kept in build/fuzz/findings/<target>/).
#   fuzz/run.sh SECONDS [RUNS]
# FUZZ_TARGETS="fuzz_settings_file fuzz_lamp_file" runs only those.
# FUZZ_JOBS=N runs N fuzzers per target on one shared corpus, RUNS split between them; the
# executions printed are their sum. The targets run side by side, one a core (FUZZ_PARALLEL=N
# sets how many at a time).
# FUZZ_PRESET=dev runs the targets the test build has built beside the tests (unoptimised, so
# fewer executions a second; CI's short run uses them rather than a second build).
set -euo pipefail
seconds="${1:?usage: fuzz/run.sh SECONDS [RUNS]}"
runs="${2:--1}"
jobs="${FUZZ_JOBS:-1}"
# Allocation stacks in reports cost a third of the speed; a finding is replayed for the full
# report with build/fuzz/fuzz/<target> <file>.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
all_targets=(fuzz_project_file fuzz_project_pages fuzz_settings_file fuzz_options_file
             fuzz_lock_file fuzz_lamp_file fuzz_lamp_csv fuzz_lamp_csv_file fuzz_number_text
             fuzz_photometry fuzz_report_arguments fuzz_lumora_arguments fuzz_project_data)
read -r -a targets <<<"${FUZZ_TARGETS:-${all_targets[*]}}"
# A project is its 2560-byte record (the pages target reads one byte after it); the reader
# ignores anything later, so longer inputs would only repeat executions.
declare -A maxlen=([fuzz_project_file]=2560 [fuzz_project_pages]=2561 [fuzz_settings_file]=256
                   [fuzz_options_file]=512 [fuzz_lock_file]=256 [fuzz_lamp_file]=2048
                   [fuzz_lamp_csv]=1024 [fuzz_lamp_csv_file]=1024 [fuzz_number_text]=64
                   [fuzz_photometry]=4096 [fuzz_report_arguments]=512
                   [fuzz_lumora_arguments]=512 [fuzz_project_data]=4096)
declare -A seeds=([fuzz_project_data]=projectdata [fuzz_project_file]=project [fuzz_project_pages]=project
                  [fuzz_settings_file]=settings [fuzz_options_file]=options
                  [fuzz_lock_file]=locks [fuzz_lamp_file]=lamps [fuzz_lamp_csv]=lampcsv
                  [fuzz_lamp_csv_file]=lampcsv [fuzz_number_text]=numbers
                  [fuzz_photometry]=photometry [fuzz_report_arguments]=reportargs
                  [fuzz_lumora_arguments]=lumoraargs)
preset="${FUZZ_PRESET:-fuzz}"
out="build/$preset"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target "${all_targets[@]}" >/dev/null
# One target: its fuzzers, then a line of figures in $out/<target>.result; status 1 when
# it found something.
fuzz_one() {
    local t="$1"
    local work="$out/corpus/$t" found="$out/findings/$t"
    mkdir -p "$work" "$found"
    local dict=()
    [ -f "fuzz/dict/${seeds[$t]}.dict" ] && dict=(-dict="fuzz/dict/${seeds[$t]}.dict")
    local job_runs="$runs"
    [ "$runs" -gt 0 ] && job_runs=$(((runs + jobs - 1) / jobs))
    local logs=() pids=() log j
    for ((j = 1; j <= jobs; j++)); do
        log="$out/$t.log"
        [ "$jobs" -gt 1 ] && log="$out/$t.$j.log"
        logs+=("$log")
        "$out/fuzz/$t" -max_total_time="$seconds" -runs="$job_runs" \
            -max_len="${maxlen[$t]}" -timeout=60 -print_final_stats=1 -artifact_prefix="$found/" \
            "${dict[@]}" "$work" "fuzz/corpus/${seeds[$t]}" >"$log" 2>&1 &
        pids+=($!)
    done
    local status=0 pid
    for pid in "${pids[@]}"; do
        wait "$pid" || status=$?
    done
    local execs edges features findings slow
    execs="$(awk '/stat::number_of_executed_units/ { n += $2; seen = 1 }
                  END { if (seen) print n }' "${logs[@]}")"
    edges="$(for l in "${logs[@]}"; do grep -o 'cov: [0-9]*' "$l" | tail -1; done |
             awk '$2 > n { n = $2 } END { if (n) print n }')"
    features="$(for l in "${logs[@]}"; do grep -o 'ft: [0-9]*' "$l" | tail -1; done |
                awk '$2 > n { n = $2 } END { if (n) print n }')"
    # Crashes, leaks, timeouts and memory blow-ups are findings. An input that merely took
    # long (slow-unit-*) is kept and counted apart: on a busy machine that is the machine.
    findings="$(find "$found" -type f ! -name 'slow-unit-*' | wc -l)"
    slow="$(find "$found" -type f -name 'slow-unit-*' | wc -l)"
    printf '%-20s %12s %8s %8s %9s %5s\n' "$t" "${execs:-?}" "${edges:-?}" "${features:-?}" \
        "$findings" "$slow" >"$out/$t.result"
    if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
        echo "  $t: exit $status, see ${logs[*]}" >>"$out/$t.result"
        return 1
    fi
}

# Targets run side by side, as many at a time as there are cores for their fuzzers; each still
# gets its SECONDS of a core.
parallel="${FUZZ_PARALLEL:-$(( $(nproc) / jobs ))}"
[ "$parallel" -ge 1 ] || parallel=1
declare -A running=()
failed=0
finish_one() {
    local pid
    wait -n -p pid "${!running[@]}" || failed=1
    unset "running[$pid]"
}
for t in "${targets[@]}"; do
    [ "${#running[@]}" -lt "$parallel" ] || finish_one
    fuzz_one "$t" &
    running[$!]="$t"
done
while [ "${#running[@]}" -gt 0 ]; do finish_one; done
printf '%-20s %12s %8s %8s %9s %5s\n' target executions edges features findings slow
for t in "${targets[@]}"; do
    head -1 "$out/$t.result"
    tail -n +2 "$out/$t.result" >&2
done
exit "$failed"
