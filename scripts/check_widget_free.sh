#!/usr/bin/env bash
# Checks that each program given links neither Qt Widgets nor Qt PrintSupport and holds no symbol
# of a widget class: the programs of the layers below the widgets (README.md, section "Layout").
set -euo pipefail
# Members, vtables and type information of the widget and printer classes; every window class of
# the program derives from QWidget, so its vtable names QWidget's type information.
window_symbols='(QWidget|QApplication|QDialog|QPrinter|QMainWindow)::|(typeinfo|vtable) for Q[A-Za-z]*(Widget|Dialog|Window|Printer)\b'
status=0
for program in "$@"; do
    if libraries=$(ldd "$program" | grep -E 'libQt6(Widgets|PrintSupport)'); then
        echo "$program links: $libraries" >&2
        status=1
    fi
    if symbols=$(nm -C "$program" | grep -E "$window_symbols" | head -n 5); then
        echo "$program holds widget symbols, for example: $symbols" >&2
        status=1
    fi
done
if ((status == 0)); then
    echo "No widgets in: $*"
fi
exit $status
