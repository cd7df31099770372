#!/usr/bin/env bash
# Configures and builds the given targets of the sanitized build in build-fuzz: clang 14 with
# AddressSanitizer and UndefinedBehaviorSanitizer over the whole project, and the coverage that
# libFuzzer follows. clang and its fuzzer and sanitizer runtimes are installed when missing (as
# root). Used by scripts/fuzz.sh and scripts/sanitize_tests.sh.
#
#   bash scripts/fuzz_build.sh <jobs> <target>...
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${1:?usage: scripts/fuzz_build.sh <jobs> <target>...}"
shift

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
        -DPV_BUILD_TESTS=ON -DPV_BUILD_FUZZ=ON
fi
cmake --build build-fuzz -j"$jobs" --target "$@"
