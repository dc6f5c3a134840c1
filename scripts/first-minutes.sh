#!/usr/bin/env bash
# Replays a new user's first minutes with the built program on a virtual
# display and saves a screenshot after each step:
#   start (fresh home, no variable set), choose Spanish, type "tener",
#   "Tener", " tener ", "lavarse", resize to 800 x 600, open the help, print
#   preview, quit, start again.
# Usage: scripts/first-minutes.sh [SCREENSHOT_FOLDER]   (needs xvfb-run, xdotool,
# imagemagick; the program built in build/out).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shots=${1:-$root/build/first-minutes}
program=${TAMLOR_PROGRAM:-$root/build/out/tamlor}

if [ -z "${DISPLAY:-}" ] || [ "${FIRST_MINUTES_INNER:-}" != 1 ]; then
  export FIRST_MINUTES_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$shots"
fi

mkdir -p "$shots"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A new user: an empty home, and none of the variables the build tree uses.
unset TAMLOR_CLASS_REGISTRY TAMLOR_SELVAN8_DATA TAMLOR_PLUGIN_PATH XDG_CONFIG_HOME XDG_DATA_HOME
export HOME=$home

shot() {
  sleep 1.5
  import -window root "$shots/$1.png"
  echo "saved $shots/$1.png"
}
window() { xdotool search --sync --onlyvisible --name '^Tamlor' | head -1; }
typeverb() {
  xdotool key --clearmodifiers End shift+Home BackSpace
  xdotool type --delay 40 "$1"
  xdotool key Return
}

"$program" &
pid=$!
win=$(window)
shot 01-start

# Choose Spanish in the language combo (it has the focus): type its name.
xdotool type --delay 60 "Spanish"
shot 02-spanish

typeverb "tener";   shot 03-tener
typeverb "Tener";   shot 04-Tener
typeverb " tener "; shot 05-blank-tener
typeverb "lavarse"; shot 06-lavarse

xdotool windowsize "$win" 800 600
xdotool windowmove "$win" 0 0
typeverb "tener"
shot 07-800x600-tener

# Help > Contents (by mouse: without a window manager Alt does not reach menus).
menu() {  # menu X, item Y: open the menu at X on the menu bar, pick the item at Y
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove $((X + $1)) $((Y + 10)) click 1
  sleep 0.7
  xdotool mousemove $((X + $1 + 20)) $((Y + $2)) click 1
}
menu 143 36
shot 08-help
help=$(xdotool search --onlyvisible --name '^Tamlor Help$' | head -1 || true)
if [ -n "$help" ]; then xdotool key Escape; fi
sleep 0.5

# Print preview: the second tool button of the page's tool bar.
xdotool windowactivate --sync "$win" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + 251)) $((Y + 104)) click 1
shot 09-print-preview
xdotool key Escape
sleep 0.5

# File > Exit, then start again.
menu 19 "${EXIT_Y:-88}"
wait "$pid" || true
shot 10-quit

"$program" &
pid=$!
win=$(window)
shot 11-restart
xdotool type --delay 40 "hablar"
xdotool key Return
shot 12-restart-hablar
menu 19 "${EXIT_Y:-88}"
wait "$pid" || true
