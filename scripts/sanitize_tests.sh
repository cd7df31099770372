#!/usr/bin/env bash
# Builds the export and section tests in the sanitized build of scripts/fuzz_build.sh (clang 14
# with AddressSanitizer and UndefinedBehaviorSanitizer) and runs them: the writers, meshes, point
# clouds and grid files under the same watch as the design fuzzer. Not part of the tests' command.
#
#   bash scripts/sanitize_tests.sh <jobs>
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${1:-$(nproc)}"
bash scripts/fuzz_build.sh "$jobs" export_tests section_tests

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
status=0
for program in build-fuzz/tests/export/export_tests build-fuzz/tests/section/section_tests; do
    echo "== $program"
    "$program" --gtest_brief=1 || status=1
done
exit $status
