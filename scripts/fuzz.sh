#!/usr/bin/env bash
# Builds the design fuzzer (clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# over the whole project) and runs it for a given time on a given number of processes, starting
# from the sample and test designs and the designs at the edges of the hull curves in
# fuzz/seeds. Not part of the tests.
#
#   bash scripts/fuzz.sh <seconds> <jobs>
#
# Findings (accepted designs with an unsound output: a message, an error report, a value that is
# not a number, a section that folds or strays from its area, a mesh that is not closed and
# outward, a grid file with a hole; a sanitizer fault or a time-out on any design) land in
# build-fuzz/findings/, each told in the log of its run in build-fuzz/logs/; inputs slower than a
# third of the time limit land there as slow-unit-*. The corpus grows in build-fuzz/corpus/ from
# run to run. Accepted designs whose hull curves cross are filed in build-fuzz/crossings/accepted;
# designs refused only where their curves cross are built all the same and filed in
# build-fuzz/crossings/sound or build-fuzz/crossings/unsound. A run starts without the findings,
# the filed designs and the logs of the run before; its last lines count them and give the total
# number of executions.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:?usage: scripts/fuzz.sh <seconds> <jobs>}"
jobs="${2:?usage: scripts/fuzz.sh <seconds> <jobs>}"
# Seconds an input may take before it is a finding, and before it is reported slow: a design whose
# curves cross along the whole hull has every crossing station built at every resolution the
# exports take, by the check and again by the fuzzer's own check, and then every output, which
# under the sanitizers and a full machine takes up to a minute; a third of the limit shows which
# inputs drift towards it while they are still far from a time-out.
timeout=180
slow=$((timeout / 3))

bash scripts/fuzz_build.sh "$jobs" design_fuzzer

rm -rf build-fuzz/findings build-fuzz/crossings build-fuzz/logs build-fuzz/seeds
mkdir -p build-fuzz/corpus build-fuzz/seeds build-fuzz/findings build-fuzz/logs \
    build-fuzz/crossings/sound build-fuzz/crossings/unsound build-fuzz/crossings/accepted
cp "samples/Sample Kayak.txt" build-fuzz/seeds/sample.txt
cp tests/data/design_*.txt fuzz/seeds/*.txt build-fuzz/seeds/

# Each worker runs the fuzzer until the end of the run, and after a crash (its input saved in
# build-fuzz/findings) starts it again for the time left, with a log of its own: a crash never
# ends a worker's share of the run. The workers share the corpus, each reading what the others add.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
deadline=$(($(date +%s) + seconds))
worker() {
    local run=0 left
    while left=$((deadline - $(date +%s))) && [ "$left" -gt 0 ]; do
        run=$((run + 1))
        # The fuzzer reads the whole corpus before its own clock starts: the deadline holds anyway.
        timeout -s INT "$left" ../fuzz/design_fuzzer -max_total_time="$left" -max_len=4096 \
            -timeout="$timeout" -report_slow_units="$slow" -rss_limit_mb=4096 -print_final_stats=1 \
            -artifact_prefix=../findings/ ../corpus ../seeds >"fuzz-$1-$run.log" 2>&1 || true
    done
}
(
    cd build-fuzz/logs
    for w in $(seq "$jobs"); do
        worker "$w" &
    done
    wait
)

count() {
    find "$@" -type f | wc -l
}
findings=$(count build-fuzz/findings -not -name "slow-unit-*")
slowInputs=$(count build-fuzz/findings -name "slow-unit-*")
executions=$(cat build-fuzz/logs/fuzz-*.log | awk '/stat::number_of_executed_units/ { total += $2 }
    END { print total + 0 }')
accepted=$(count build-fuzz/crossings/accepted)
sound=$(count build-fuzz/crossings/sound)
unsound=$(count build-fuzz/crossings/unsound)
echo "Findings: $findings (in build-fuzz/findings, each told in its log in build-fuzz/logs)"
# What ended each crashed run, one line a run.
grep -h -m 1 -E "^FINDING:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:" \
    build-fuzz/logs/fuzz-*.log | cut -c 1-300 || true
echo "Inputs slower than $slow s: $slowInputs (slow-unit-* in build-fuzz/findings)"
echo "Designs accepted with crossing curves, every output sound: $accepted" \
    "(in build-fuzz/crossings/accepted)"
echo "Designs refused only where their curves cross: $((sound + unsound)), of them sound: $sound," \
    "unsound: $unsound (in build-fuzz/crossings)"
echo "Total executions: $executions"
