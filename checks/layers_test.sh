#!/bin/bash
# The layer check's own cases, each on a small src/ tree made for it: an include of a higher
# layer is seen in either form, "" or <> (the build's include path finds both), a system or
# Qt header in <> is not taken for one of the program's folders, and the main window's logic
# (core/) is included by the main window alone, not by another window.
# Usage: layers_test.sh <layers.sh> <Qt's include dir>
set -u
check=$1
qt=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

failed=0
# expect_in <folder> <0 or 1, the check's verdict> <include put in <folder>/plant.cpp>
#     [<words of its report>]
expect_in() {
    rm -rf "$tree/src"
    mkdir -p "$tree/src/platform" "$tree/src/grading/ui" "$tree/src/core" "$tree/src/$1"
    touch "$tree/src/grading/grading.h" "$tree/src/grading/ui/rettar2.h" "$tree/src/core/mainactions.h"
    printf '#include %s\n' "$3" >"$tree/src/$1/plant.cpp"
    report=$(bash "$check" "$tree/src" "$qt")
    verdict=$?
    if [ "$verdict" != "$2" ] || [[ "$report" != *"${4:-}"* ]]; then
        echo "$1: #include $3: the check gave $verdict, expected $2${4:+ with \"$4\"}: $report"
        failed=1
    fi
}
# expect <0 or 1, the check's verdict> <include put in platform/plant.cpp> [<words of its report>]
expect() {
    expect_in platform "$@"
}

expect 1 '"grading/grading.h"' "platform/plant.cpp: includes grading/grading.h, of a layer not below its own"
expect 1 '<grading/grading.h>' "platform/plant.cpp: includes grading/grading.h, of a layer not below its own"
expect 1 '<grading/ui/rettar2.h>' "platform/plant.cpp: logic includes the window header grading/ui/rettar2.h"
expect 1 '"grading/ui/rettar2.h"' "platform/plant.cpp: logic includes the window header grading/ui/rettar2.h"
expect 0 '<sys/stat.h>'
expect 0 '<QtCore/QString>'
expect 0 '"platform/numbers.h"'
expect_in reduction/ui 1 '"core/mainactions.h"' "reduction/ui/plant.cpp: includes core/mainactions.h, of a layer not below its own"
expect_in core/ui 0 '"core/mainactions.h"'
expect_in core 0 '"grading/grading.h"'
exit $failed
