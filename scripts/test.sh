#!/usr/bin/env bash
# Installs the dependencies, builds tamlor and runs the whole test suite.
# Usage: scripts/test.sh [--sanitize]   (with CI=true warnings are errors)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
dir=$root/build
opts=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=$root/build-asan
  opts=(-DTAMLOR_SANITIZE=ON -DTAMLOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  # The rules derived from the verb lists are the same in every build: take
  # the optimised build's generator when there is one (it runs many times faster).
  if [ -x "$root/build/out/tamlor-rulegen" ]; then
    opts+=(-DTAMLOR_RULEGEN="$root/build/out/tamlor-rulegen")
  fi
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
# CI builds with warnings as errors; a local run builds as configured.
if [ "${CI:-}" = "true" ]; then
  opts+=(-DTAMLOR_WERROR=ON)
fi
bash "$root/scripts/build.sh" "$dir" "${opts[@]}"
# The build registers its libraries here; tests and programs find them through it.
export TAMLOR_CLASS_REGISTRY=$dir/out/class-registry
export QT_QPA_PLATFORM=offscreen
# In a home of their own: a test that writes outside its temporary folders fails the run.
bash "$root/scripts/ctest-isolated.sh" "$dir" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
