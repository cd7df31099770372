#!/usr/bin/env bash
# Builds the design fuzzer (clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# over the whole project) and runs it for a given time on a given number of processes, starting
# from the sample and test designs. Not part of the tests.
#
#   bash scripts/fuzz.sh <seconds> <jobs>
#
# Findings (inputs that made a message, an error report, a value that is not a number, a section
# of the wrong area, or a sanitizer fault) land in build-fuzz/findings/; the corpus grows in
# build-fuzz/corpus/. The last line gives the total number of executions.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:?usage: scripts/fuzz.sh <seconds> <jobs>}"
jobs="${2:?usage: scripts/fuzz.sh <seconds> <jobs>}"

# clang and its fuzzer and sanitizer runtimes, installed when missing (as root).
if ! command -v clang++-14 >/dev/null ||
    ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    echo "Installing clang-14 and libclang-rt-14-dev"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev
fi

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link"
if [ ! -f build-fuzz/build.ninja ]; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
        -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DPV_BUILD_TESTS=OFF -DPV_BUILD_FUZZ=ON
fi
cmake --build build-fuzz -j"$jobs" --target design_fuzzer

mkdir -p build-fuzz/corpus build-fuzz/seeds build-fuzz/findings build-fuzz/logs
cp "samples/Sample Kayak.txt" build-fuzz/seeds/sample.txt
cp tests/data/design_*.txt build-fuzz/seeds/
rm -f build-fuzz/logs/fuzz-*.log

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(
    cd build-fuzz/logs
    ../fuzz/design_fuzzer -max_total_time="$seconds" -jobs="$jobs" -workers="$jobs" \
        -max_len=4096 -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix=../findings/ ../corpus ../seeds >/dev/null 2>&1 || true
)

findings=$(find build-fuzz/findings -type f | wc -l)
executions=$(grep -h "stat::number_of_executed_units" build-fuzz/logs/fuzz-*.log |
    awk '{ total += $2 } END { print total + 0 }')
echo "Findings: $findings (in build-fuzz/findings)"
echo "Total executions: $executions"
