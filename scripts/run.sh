#!/usr/bin/env bash
# Installs the dependencies, builds tamlor and starts it on its shipped data.
# Without arguments it starts the desktop program; with arguments (or when the
# program is not built) it runs the command-line conjugator:
#   scripts/run.sh [LANGUAGE VERB [CODE...]]   (default: spa hablar)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build"
out=$root/build/out
# The build registers its libraries here; the program finds them through it.
export TAMLOR_CLASS_REGISTRY=$out/class-registry
if [ -x "$out/tamlor" ] && [ $# -eq 0 ]; then
  exec "$out/tamlor"
fi
if [ $# -eq 0 ]; then set -- spa hablar; fi
exec "$out/tamlor-forms" "$@"
