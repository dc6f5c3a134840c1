#!/usr/bin/env bash
# Runs the test suite of a build in a home of its own and fails when a test
# wrote anywhere but its temporary folders.
#
#   scripts/ctest-isolated.sh BUILD_DIR [CTEST_OPTIONS...]
#
# HOME, the XDG folders and TMPDIR point into a fresh folder for the run.
# Afterwards the run fails (status 3) when
#   - the home or an XDG folder holds anything: a test wrote into the user's
#     settings or data instead of a temporary folder it made;
#   - a file was left in the temporary folder: a test did not clean up, or
#     wrote beside its temporary folder instead of into it;
#   - a file of the build tree was written or changed, other than CTest's log
#     (Testing/) and the window pictures the widget tests keep for looking at
#     (test-grabs/): a test wrote into its working folder;
#   - `git status` shows a change: a test wrote into the sources.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
  echo "usage: scripts/ctest-isolated.sh BUILD_DIR [CTEST_OPTIONS...]" >&2
  exit 2
fi
dir=$(cd "$1" && pwd)
shift

sandbox=$(mktemp -d "${TMPDIR:-/tmp}/tamlor-tests.XXXXXX")
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox"/{home,config,data,cache,state,runtime,tmp}
chmod 700 "$sandbox/runtime"
touch "$sandbox/started"
sources_before=$(git -C "$root" status --porcelain)

status=0
HOME=$sandbox/home XDG_CONFIG_HOME=$sandbox/config XDG_DATA_HOME=$sandbox/data \
  XDG_CACHE_HOME=$sandbox/cache XDG_STATE_HOME=$sandbox/state XDG_RUNTIME_DIR=$sandbox/runtime \
  TMPDIR=$sandbox/tmp ctest --test-dir "$dir" "$@" || status=$?

stray=0
report() {
  echo "ctest-isolated: $1:" >&2
  printf '%s\n' "$2" | sed 's/^/  /' | head -40 >&2
  stray=1
}
for folder in home config data cache state runtime tmp; do
  left=$(cd "$sandbox/$folder" && find . -mindepth 1 | sed 's|^\./||')
  [ -z "$left" ] || report "tests left files in the run's $folder folder" "$left"
done
written=$(cd "$dir" && find . -newer "$sandbox/started" -type f ! -path './Testing/*' ! -path './test-grabs/*' |
  sed 's|^\./||')
[ -z "$written" ] || report "tests wrote into the build tree $dir" "$written"
sources_after=$(git -C "$root" status --porcelain)
[ "$sources_before" = "$sources_after" ] || report "tests changed the sources (git status)" \
  "$(diff <(printf '%s\n' "$sources_before") <(printf '%s\n' "$sources_after") | grep '^[<>]')"

if [ "$status" -ne 0 ]; then exit "$status"; fi
if [ "$stray" -ne 0 ]; then exit 3; fi
