#!/bin/bash
# The layer check's own cases, each on a small src/ tree made for it: an include of a higher
# layer is seen in either form, "" or <> (the build's include path finds both), and a system or
# Qt header in <> is not taken for one of the program's folders.
# Usage: layers_test.sh <layers.sh> <Qt's include dir>
set -u
check=$1
qt=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

failed=0
# expect <0 or 1, the check's verdict> <include put in platform/plant.cpp> [<words of its report>]
expect() {
    rm -rf "$tree/src"
    mkdir -p "$tree/src/platform" "$tree/src/grading/ui"
    touch "$tree/src/grading/grading.h" "$tree/src/grading/ui/rettar2.h"
    printf '#include %s\n' "$2" >"$tree/src/platform/plant.cpp"
    report=$(bash "$check" "$tree/src" "$qt")
    verdict=$?
    if [ "$verdict" != "$1" ] || [[ "$report" != *"${3:-}"* ]]; then
        echo "#include $2: the check gave $verdict, expected $1${3:+ with \"$3\"}: $report"
        failed=1
    fi
}

expect 1 '"grading/grading.h"' "platform/plant.cpp: includes grading/grading.h, of a layer not below its own"
expect 1 '<grading/grading.h>' "platform/plant.cpp: includes grading/grading.h, of a layer not below its own"
expect 1 '<grading/ui/rettar2.h>' "platform/plant.cpp: logic includes the window header grading/ui/rettar2.h"
expect 1 '"grading/ui/rettar2.h"' "platform/plant.cpp: logic includes the window header grading/ui/rettar2.h"
expect 0 '<sys/stat.h>'
expect 0 '<QtCore/QString>'
expect 0 '"platform/numbers.h"'
exit $failed
