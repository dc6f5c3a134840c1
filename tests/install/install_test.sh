#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree:
# every record of the installed class registry names an installed file by a
# path relative to the registry, every core library and plug-in is recorded
# once,
# their data folders are there, and each installed library finds the
# libraries it needs.
#
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tamlor-install.XXXXXX")
# The install writes its manifest into the build tree: the one there before
# comes back as it was, a new one goes.
manifest=$build/install_manifest.txt
had_manifest=0
if [ -e "$manifest" ]; then
  had_manifest=1
  cp -p "$manifest" "$work/manifest"
fi
cleanup() {
  if [ "$had_manifest" = 1 ]; then cp -p "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap cleanup EXIT

prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1; then
  cat "$work/log"
  echo "FAIL: the install failed"
  exit 1
fi

lib=$prefix/lib/tamlor
registry=$lib/class-registry
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

[ -f "$registry" ] || { echo "FAIL: no class registry in $lib"; exit 1; }
records=0
while IFS=$'\t' read -r kind _ _ _ file; do
  case $kind in class | typelib) ;; *) continue ;; esac
  records=$((records + 1))
  case $file in
    /*) fail "the registry names an absolute path: $file" ;;
    *) [ -f "$lib/$file" ] || fail "the registry names $file, which is not installed" ;;
  esac
done <"$registry"
[ "$records" -gt 0 ] || fail "the registry has no record"
twice=$(grep -E "^(class|typelib)"$'\t' "$registry" | cut -f1,3 | tr 'A-Z' 'a-z' | sort | uniq -d)
[ -z "$twice" ] || fail "recorded more than once: $twice"

for progid in Selvan8.Languages Selvan8xml.Languages Selvan8sto.Languages TamlorAmazon.MediaForm \
  TamlorExtraInfo.MediaForm TamlorExtraInfo2.MediaForm TamlorMap.MediaForm Wikilex.MediaForm; do
  grep -qiP "^class\t[^\t]*\t\Q$progid\E\t" "$registry" || fail "no record of $progid"
done

for file in bin/tamlor lib/tamlor/selvan8/verb.db lib/tamlor/selvan8/configuration.ini \
  lib/tamlor/selvan8xml/esperanto.xml lib/tamlor/plugins/addondata/wordinfo.txt \
  lib/tamlor/plugins/mytranslations; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done

for library in "$lib"/*.so "$lib"/plugins/*.so "$prefix/bin/tamlor"; do
  missing=$(ldd "$library" 2>&1 | grep "not found" || true)
  [ -z "$missing" ] || fail "$(basename "$library") does not find: $missing"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "installed tree checked: $records registry records"
