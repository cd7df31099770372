#!/usr/bin/env bash
# Runs the include check (scripts/check_includes.sh, or the script given) on a small tree of its
# own: each file of the table below holds one include, and the check must refuse exactly the
# includes that name a reason, for that reason.
set -euo pipefail
check=$(realpath "${1:-$(dirname "$0")/check_includes.sh}")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# The headers the includes find.
headers=(src/platform/core/Base.h src/export/Writer.h src/ui/Window.h src/Settings.h
         tests/support/Fixture.h tests/export/Helper.h bench/BenchOnly.h)

# file | include | why the check refuses it (empty: it passes)
cases='
src/export/OwnFolder.cpp           | "Writer.h"            |
src/export/mesh/ParentFolder.cpp   | "../Writer.h"         |
src/export/BareFromHigher.cpp      | "Settings.h"          | from .
src/export/BareNowhere.cpp         | "Window.h"            | no such file
src/export/FolderFromHigher.cpp    | "ui/Window.h"         | from ui
src/export/RelativeFromHigher.cpp  | "../ui/Window.h"      | from ui
src/export/AngledFromHigher.cpp    | <ui/Window.h>         | from ui
src/export/TestSupport.cpp         | "support/Fixture.h"   | no such file
src/export/SystemHeader.cpp        | "stdio.h"             |
src/export/GeneratedByMoc.cpp      | "GeneratedByMoc.moc"  |
src/export/QuotedWidgets.cpp       | "QWidget"             | the folder may not use QtWidgets
src/ui/Widgets.cpp                 | <QWidget>             |
tests/export/OwnFolder.cpp         | "Helper.h"            |
tests/export/SupportFolder.cpp     | "support/Fixture.h"   |
tests/export/BareSupport.cpp       | "Fixture.h"           | no such file
tests/export/BareFromHigher.cpp    | "Settings.h"          | from .
bench/OwnFolder.cpp                | "BenchOnly.h"         |
bench/SupportFolder.cpp            | "support/Fixture.h"   |
'

cd "$tree"
git init -q .
mkdir -p scripts
cp "$check" scripts/check_includes.sh
cat >scripts/include_layers.txt <<'RULES'
platform/core:
support:       platform/core
export:        platform/core
ui:            platform/core export QtWidgets
.:             platform/core export ui QtWidgets
bench:         platform/core export support
RULES
for header in "${headers[@]}"; do
    mkdir -p "$(dirname "$header")"
    echo '#pragma once' >"$header"
done
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
expected=()
while IFS='|' read -r file include why; do
    file=$(trim "$file") include=$(trim "$include") why=$(trim "$why")
    [[ -z $file ]] && continue
    mkdir -p "$(dirname "$file")"
    echo "#include $include" >"$file"
    if [[ -n $why ]]; then
        expected+=("$file: #include $include ($why)")
    fi
done <<<"$cases"

# Runs the check in the current tree; fails unless it refuses exactly the expected includes.
expect_refused() {
    local status=0 refused found want
    refused=$(bash scripts/check_includes.sh 2>&1 >/dev/null) || status=$?
    found=$(grep -v 'break the layers' <<<"$refused" | sort || true)
    want=$(printf '%s\n' "${expected[@]}" | sort)
    if ((status != 1)) || [[ $found != "$want" ]]; then
        echo "The include check ended with $status and refused:" >&2
        echo "$found" >&2
        echo "where it should refuse:" >&2
        echo "$want" >&2
        exit 1
    fi
}
expect_refused
echo "The include check refuses exactly the ${#expected[@]} includes that break the layers"

# The project's own rules: the checks of every output of an open design and the stretched
# built-in design use the export layer, so only the export tests, the benchmarks and the fuzzer
# may include them, never the tests of a lower layer.
project=$(realpath "$(dirname "$check")/..")
mapfile -t outputs < <(git -C "$project" ls-files 'tests/*/OutputSoundness.h' 'tests/*/BenchDesign.h')
((${#outputs[@]} == 2)) || { echo "The output checks are missing from the project" >&2; exit 1; }
rm -rf "$tree"/*
cd "$tree"
mkdir -p scripts
cp "$check" scripts/check_includes.sh
cp "$project/scripts/include_layers.txt" scripts/
expected=()
for header in "${outputs[@]}"; do
    mkdir -p "$(dirname "$header")"
    echo '#pragma once' >"$header"
    include="#include \"${header#tests/}\""
    for user in tests/platform tests/util tests/section tests/export bench fuzz; do
        file="$user/Uses$(basename "$header" .h).cpp"
        mkdir -p "$user"
        echo "$include" >"$file"
        if [[ $user == tests/platform || $user == tests/util || $user == tests/section ]]; then
            expected+=("$file: $include (from $(cut -d/ -f2 <<<"$header"))")
        fi
    done
done
expect_refused
echo "Below the export layer no test includes the output checks or the stretched design"
