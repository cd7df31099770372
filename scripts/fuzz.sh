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
# outward, a grid file with a hole; or a sanitizer fault on any design) land in
# build-fuzz/findings/; the corpus grows in build-fuzz/corpus/. Accepted designs whose hull curves
# cross are filed in build-fuzz/crossings/accepted; designs refused only where their curves cross
# are built all the same and filed in build-fuzz/crossings/sound or build-fuzz/crossings/unsound.
# The last lines count them and give the total number of executions.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:?usage: scripts/fuzz.sh <seconds> <jobs>}"
jobs="${2:?usage: scripts/fuzz.sh <seconds> <jobs>}"

bash scripts/fuzz_build.sh "$jobs" design_fuzzer

rm -rf build-fuzz/crossings
mkdir -p build-fuzz/corpus build-fuzz/seeds build-fuzz/findings build-fuzz/logs \
    build-fuzz/crossings/sound build-fuzz/crossings/unsound build-fuzz/crossings/accepted
cp "samples/Sample Kayak.txt" build-fuzz/seeds/sample.txt
cp tests/data/design_*.txt fuzz/seeds/*.txt build-fuzz/seeds/
rm -f build-fuzz/logs/fuzz-*.log

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(
    cd build-fuzz/logs
    ../fuzz/design_fuzzer -max_total_time="$seconds" -jobs="$jobs" -workers="$jobs" \
        -max_len=4096 -timeout=60 -report_slow_units=60 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix=../findings/ ../corpus ../seeds >/dev/null 2>&1 || true
)

findings=$(find build-fuzz/findings -type f | wc -l)
executions=$(grep -h "stat::number_of_executed_units" build-fuzz/logs/fuzz-*.log |
    awk '{ total += $2 } END { print total + 0 }')
sound=$(find build-fuzz/crossings/sound -type f | wc -l)
unsound=$(find build-fuzz/crossings/unsound -type f | wc -l)
accepted=$(find build-fuzz/crossings/accepted -type f | wc -l)
echo "Findings: $findings (in build-fuzz/findings)"
echo "Designs accepted with crossing curves, every output sound: $accepted" \
    "(in build-fuzz/crossings/accepted)"
echo "Designs refused only where their curves cross: $((sound + unsound)), of them sound: $sound" \
    "(in build-fuzz/crossings)"
echo "Total executions: $executions"
