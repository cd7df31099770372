#!/usr/bin/env bash
# Checks that every folder includes only from the folders below it: each #include "..." of the
# sources, tests, benchmarks and the fuzzer against scripts/include_layers.txt, and Qt's Widgets and
# PrintSupport headers only where that file allows them. Prints each offending include and exits
# with 1 if there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

qt=$(ls -d /usr/include/*/qt6 2>/dev/null | head -n 1 || true)
listed() { git ls-files --cached --others --exclude-standard "$@"; }
mapfile -t sources < <(listed 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')

{
    echo "@rules"
    cat scripts/include_layers.txt
    echo "@files"
    listed
    echo "@qt"
    for module in QtWidgets QtPrintSupport; do
        [[ -n $qt && -d $qt/$module ]] && ls "$qt/$module" | sed "s|^|$module |"
    done
    echo "@includes"
    grep -HE '^\s*#\s*include\s*[<"]' "${sources[@]}"
} | awk '
    /^@/ { section = $0; next }
    section == "@rules" {
        sub(/#.*/, "")
        if (index($0, ":") == 0) next
        key = substr($0, 1, index($0, ":") - 1)
        allowed[key] = " " substr($0, index($0, ":") + 1) " "
        gsub(/[ \t]+/, " ", allowed[key])
        next
    }
    section == "@files" { exists[$0] = 1; next }
    section == "@qt" { qt[$2] = $1; next }

    # The rules of a test folder: its own line, or else the line of the source folder it tests.
    function testFolder(name) { return ("tests/" name) in allowed ? "tests/" name : name }
    # The folder of a file under src/: the longest folder of the rules it lies in; "." for src/.
    function folderOf(path,    rest, key, best) {
        rest = substr(path, 5)
        best = ""
        for (key in allowed)
            if (key != "." && index(rest, key "/") == 1 && length(key) > length(best)) best = key
        if (best == "" && index(rest, "/") == 0) best = "."
        return best
    }
    function fail(file, include, why) {
        printf "%s: %s (%s)\n", file, include, why > "/dev/stderr"
        failures++
    }

    section == "@includes" {
        file = substr($0, 1, index($0, ":") - 1)
        include = substr($0, index($0, ":") + 1)
        sub(/^[ \t]*/, "", include)
        if (file ~ /^src\//) own = folderOf(file)
        else if (file ~ /^tests\//) {
            split(file, part, "/")
            own = testFolder(part[2])
        } else own = substr(file, 1, index(file, "/") - 1)  # bench or fuzz
        if (!(own in allowed)) { fail(file, include, "its folder has no line in the rules"); next }
        permitted = allowed[own] own " " (file ~ /^tests\// ? " support " : "")

        path = include
        sub(/^#[ \t]*include[ \t]*[<"]/, "", path)
        sub(/[>"].*$/, "", path)
        if (include ~ /</) {
            if ((path in qt) && index(permitted, " " qt[path] " ") == 0)
                fail(file, include, "the folder may not use " qt[path])
            next
        }
        dir = file
        sub(/\/[^\/]*$/, "", dir)
        if (index(path, "/") == 0 || (dir "/" path) in exists) next
        if (("src/" path) in exists) target = folderOf("src/" path)
        else if (("tests/" path) in exists) {
            split(path, part, "/")
            target = testFolder(part[1])
        } else { fail(file, include, "no such file"); next }
        if (target != own && index(permitted, " " target " ") == 0)
            fail(file, include, "from " target)
    }
    END {
        if (failures > 0) {
            printf "%d include(s) break the layers of scripts/include_layers.txt\n", failures > "/dev/stderr"
            exit 1
        }
        print "Includes follow the layers of scripts/include_layers.txt"
    }
'
