#!/usr/bin/env bash
# Checks that every folder includes only from the folders below it: each #include of the sources,
# tests, benchmarks and the fuzzer is resolved to a file as the compiler resolves it, and that file's
# folder is checked against scripts/include_layers.txt; Qt's Widgets and PrintSupport headers only
# where that file allows them. Prints each offending include and exits with 1 if there is any.
#
# A quoted include is looked for in the including file's folder first, then on the build's include
# path: src/ for the sources, src/ and then tests/ for the tests, benchmarks and fuzzer (which link
# the test services); one in angle brackets only on the include path. So a bare "Name.h" that is not
# in the file's own folder is checked like "folder/Name.h". An include that names no file of the
# repository passes only where the compiler finds it anyway: a header of the system or of Qt, or
# a file the build generates (moc's "name.moc" and "moc_name.cpp").
set -euo pipefail
cd "$(dirname "$0")/.."

qt=$(ls -d /usr/include/*/qt6 2>/dev/null | head -n 1 || true)
listed() { git ls-files --cached --others --exclude-standard "$@"; }
mapfile -t sources < <(listed 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')

# The compiler's own search folders, then Qt's: its root and one folder per module.
system_folders() {
    if command -v "${CXX:-c++}" >/dev/null; then
        "${CXX:-c++}" -xc++ -E -v - </dev/null 2>&1 >/dev/null |
            sed -n '/^#include <\.\.\.> search starts here:/,/^End of search list\./s/^ //p'
    fi
    echo /usr/include
    if [[ -n $qt ]]; then
        printf '%s\n' "$qt" "$qt"/Qt*
    fi
}

{
    echo "@rules"
    cat scripts/include_layers.txt
    echo "@files"
    listed
    echo "@qt"
    for module in QtWidgets QtPrintSupport; do
        [[ -n $qt && -d $qt/$module ]] && ls "$qt/$module" | sed "s|^|$module |"
    done
    echo "@system"
    system_folders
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
    section == "@system" { systemFolder[++systemFolders] = $0; next }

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
    # The folder of the rules a file of the repository belongs to: under src/ as folderOf, under
    # tests/ its test folder, elsewhere its top folder (bench, fuzz).
    function ruleFolder(path,    part) {
        if (path ~ /^src\//) return folderOf(path)
        split(path, part, "/")
        return part[1] == "tests" ? testFolder(part[2]) : part[1]
    }
    # The path without its "." and ".." steps; "" where it leaves the repository.
    function normalized(path,    part, count, kept, depth, i, out) {
        count = split(path, part, "/")
        depth = 0
        for (i = 1; i <= count; i++) {
            if (part[i] == "" || part[i] == ".") continue
            if (part[i] != "..") kept[++depth] = part[i]
            else if (--depth < 0) return ""
        }
        out = kept[1]
        for (i = 2; i <= depth; i++) out = out "/" kept[i]
        return out
    }
    function isFile(path) { return path != "" && (path in exists) }
    # The file of the repository an include names, where the compiler looks for it; "" if none.
    function resolved(file, path, quoted,    dir) {
        dir = file
        sub(/\/[^\/]*$/, "", dir)
        if (quoted && isFile(normalized(dir "/" path))) return normalized(dir "/" path)
        if (isFile(normalized("src/" path))) return normalized("src/" path)
        if (file !~ /^src\// && isFile(normalized("tests/" path))) return normalized("tests/" path)
        return ""
    }
    function onSystemPath(path,    i, candidate, line) {
        for (i = 1; i <= systemFolders; i++) {
            candidate = systemFolder[i] "/" path
            if ((getline line < candidate) >= 0) {
                close(candidate)
                return 1
            }
        }
        return 0
    }
    function generated(path) { return path ~ /(^|\/)moc_[^\/]*\.cpp$/ || path ~ /\.moc$/ }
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

        quoted = include ~ /^#[ \t]*include[ \t]*"/
        path = include
        sub(/^#[ \t]*include[ \t]*[<"]/, "", path)
        sub(/[>"].*$/, "", path)
        target = resolved(file, path, quoted)
        if (target == "") {
            if (path in qt) {
                if (index(permitted, " " qt[path] " ") == 0)
                    fail(file, include, "the folder may not use " qt[path])
            } else if (quoted && !generated(path) && !onSystemPath(path))
                fail(file, include, "no such file")
            next
        }
        folder = ruleFolder(target)
        if (file ~ /^src\// && target !~ /^src\//) fail(file, include, "from " target)
        else if (folder != own && index(permitted, " " folder " ") == 0)
            fail(file, include, "from " folder)
    }
    END {
        if (failures > 0) {
            printf "%d include(s) break the layers of scripts/include_layers.txt\n", failures > "/dev/stderr"
            exit 1
        }
        print "Includes follow the layers of scripts/include_layers.txt"
    }
'
