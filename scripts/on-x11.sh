#!/usr/bin/env bash
# Runs a command on an X server of its own, as on a desktop: Xvfb with the openbox window
# manager, so that what only a real window system does (activation by the window manager, the
# primary selection, placement and frames, the screen's resolution) takes part.
#
#   scripts/on-x11.sh [--dpi N] [--screen WxH] -- COMMAND [ARGS...]
#
# The screen is 1280 x 1024 at 96 dpi unless given.
# Xvfb takes the first display number that is free itself (-displayfd), so runs side by side
# never share one. openbox runs with its default configuration, whatever the user's own. COMMAND
# runs with DISPLAY set and QT_QPA_PLATFORM=xcb once the window manager manages the screen; the
# server and the window manager end with it, and its exit status is kept. Needs xvfb and
# openbox (scripts/install-deps.sh --test).
set -euo pipefail
dpi=96
screen=1280x1024
while [ $# -gt 0 ]; do
  case "$1" in
    --dpi) dpi=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: on-x11.sh [--dpi N] [--screen WxH] -- COMMAND [ARGS...]" >&2; exit 2; }

here=$(mktemp -d)
xvfb=""
openbox=""
end() {
  [ -z "$openbox" ] || kill "$openbox" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$here"
}
trap end EXIT

# Each start is awaited on a pipe that the program started holds open for writing, so one that
# fails to start ends the wait too.
mkfifo "$here/display" "$here/managing"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi "$dpi" -nolisten tcp 3>"$here/display" >"$here/xvfb.log" 2>&1 &
xvfb=$!
read -r display <"$here/display" || { echo "Xvfb did not start:" >&2; cat "$here/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

# openbox runs its start-up command once it manages the screen; a home of its own keeps the
# user's configuration out.
mkdir -p "$here/home"
HOME="$here/home" XDG_CONFIG_HOME="$here/home" \
  openbox --sm-disable --startup "sh -c 'echo >$here/managing'" 4>"$here/managing" >"$here/openbox.log" 2>&1 &
openbox=$!
read -r _ <"$here/managing" || { echo "openbox did not start:" >&2; cat "$here/openbox.log" >&2; exit 1; }

set +e
"$@"
status=$?
set -e
exit $status
