#!/bin/bash
# The layering of src/, as the build cannot see it: a logic file (anything outside the ui/
# folders and app/) includes no window header and no header of Qt's GUI modules, and each
# folder includes only folders of the layers below its own.
# Usage: layers.sh <src dir> <Qt's include dir>
set -u
src=$1
qt=$2
cd "$src" || exit 2

# "file <include>" for every include of every source, <include> with its <> or "".
includes=$(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort |
    xargs grep -HE '^[[:space:]]*#[[:space:]]*include' |
    sed -E 's/^([^:]*):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]*[>"]).*/\1 \2/')

# The folders of src/ at its top: an include in <> whose path starts with one of them is one of
# the program's headers, as the build's include path finds it, and is judged as one in "".
src_folders=$(find . -mindepth 1 -maxdepth 1 -type d | sed 's|^\./||')

# Every header of the GUI, widget, print and network modules, by its file name.
gui_headers=$(for module in QtGui QtWidgets QtPrintSupport QtNetwork; do ls "$qt/$module"; done)

# The awk function that tells the program's own headers, in either form of include.
own_header='
    function own(inc, name,   top) {
        if (inc ~ /^"/) return 1
        top = name; sub(/\/.*/, "", top)
        return name ~ /\// && top in src
    }'

violations=$(awk -v headers="$gui_headers" -v folders="$src_folders" "$own_header"'
    BEGIN {
        n = split(headers, h, "\n"); for (i = 1; i <= n; ++i) gui[h[i]] = 1
        n = split(folders, f, "\n"); for (i = 1; i <= n; ++i) src[f[i]] = 1
    }
    function logic(file) { return file !~ /^app\// && file !~ /(^|\/)ui\// }
    {
        file = $1; inc = $2; name = substr(inc, 2, length(inc) - 2)
        if (!logic(file)) next
        if (own(inc, name) && (name ~ /^app\// || name ~ /(^|\/)ui\//))
            print file ": logic includes the window header " name
        else if (inc ~ /^</ && (name in gui || name ~ /^Qt(Gui|Widgets|PrintSupport|Network)\//))
            print file ": logic includes the GUI header " name
    }' <<<"$includes")

# The folders from the ground up, one layer a line: a folder includes only folders of the lines
# above its own, so folders on one line include neither the other. Every window lies above
# every subsystem's logic, the main window above the other windows, app/ on top; the main
# window's logic (core) lies right below the main window, so that no other window includes it.
layers='
platform
model
conditions racedata
marks output reduction
views grading sysfile
platform/ui
marks/ui racedata/ui sysfile/ui
conditions/ui views/ui
output/ui reduction/ui
grading/ui
core
core/ui
app
'

# "file: reason" for every include of a folder not below the including file's own, and for
# every folder with no layer.
upward=$(awk -v layers="$layers" -v folders="$src_folders" "$own_header"'
    BEGIN {
        n = split(layers, line, "\n")
        for (i = 1; i <= n; ++i) {
            m = split(line[i], names, " ")
            for (j = 1; j <= m; ++j) layer[names[j]] = i
        }
        n = split(folders, f, "\n"); for (i = 1; i <= n; ++i) src[f[i]] = 1
    }
    function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
    function placed(dir) {
        if (!(dir in layer)) { print dir "/: a folder without a layer"; layer[dir] = 0 }
        return layer[dir]
    }
    {
        name = substr($2, 2, length($2) - 2)
        if (name !~ /\// || !own($2, name)) next
        from = folder($1); to = folder(name)
        if (from != to && placed(to) >= placed(from))
            print $1 ": includes " name ", of a layer not below its own"
    }' <<<"$includes" | sort -u)

failed=0
if [ -n "$violations" ]; then
    echo "$violations"
    failed=1
fi
if [ -n "$upward" ]; then
    echo "$upward"
    failed=1
fi
exit $failed
