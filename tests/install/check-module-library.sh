#!/usr/bin/env bash
# The installed programs and the user's module library, under an X server
# (run-with-xvfb.sh gives one): the installed reader with an empty library
# says so on standard error and makes the library; lectaria-import without
# an OUTDIR writes into it (a USFM fixture, and the KJV when sword-text-kjv
# is installed); the installed reader then lists it; the reader in the build
# folder keeps listing its sample modules.
# Usage: check-module-library.sh BUILD_DIR BUILD_PROGRAM
set -euo pipefail
build=$1 build_program=$2
work=$(mktemp -d)
pid=""
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
bin="$work/root/usr/bin"
export HOME="$work/home"
unset XDG_DATA_HOME
export LECTARIA_CONFIG_DIR="$work/config"
library="$HOME/.local/share/lectaria"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Starts PROGRAM, waits until its state dump shows TEXT (30 s at most),
# leaves the dump in $work/dump and its standard error in $work/stderr.
show() {
  local program=$1 text=$2
  rm -f "$work/dump"
  LECTARIA_STATE_DUMP="$work/dump" "$program" 2>"$work/stderr" &
  pid=$!
  local shown=1
  for _ in $(seq 300); do
    if [ -f "$work/dump" ] && grep -qF -- "$text" "$work/dump"; then
      shown=0
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  return "$shown"
}

show "$bin/lectaria" "No data folders found!" || fail "the installed reader did not say it found no modules"
grep -qF "no modules found below $library" "$work/stderr" || fail "no notice of the library on stderr: $(cat "$work/stderr")"
grep -qF "lectaria-import --codepage 65001 KJV" "$work/stderr" || fail "the notice does not say how to add modules"
[ -d "$library" ] || fail "the library $library was not made"

mkdir -p "$work/usfm/TLB"
printf '\\id GEN\n\\c 1\n\\p\n\\v 1 A line written for this test.\n\\v 2 And a second one.\n' >"$work/usfm/TLB/01GEN.usfm"
"$bin/lectaria-import" --usfm --name "Library Test Bible" "$work/usfm/TLB" 2>"$work/import.log" ||
  fail "lectaria-import --usfm: $(cat "$work/import.log")"
[ -f "$library/modules/TLB/lectcat.ini" ] || fail "lectaria-import did not write into $library/modules/TLB"
expected="Library Test Bible"
if "$bin/lectaria-import" --list 2>/dev/null | cut -f2 | grep -qx KJV; then
  "$bin/lectaria-import" --codepage 65001 KJV 2>"$work/import.log" || fail "lectaria-import KJV: $(cat "$work/import.log")"
  [ -f "$library/modules/KJV/lectcat.ini" ] || fail "lectaria-import KJV did not write into the library"
  kjv=$(grep -a '^BibleName' "$library/modules/KJV/lectcat.ini" | sed 's/^BibleName *= *//; s/\r$//' | cat)
  expected=$kjv
else
  echo "sword-text-kjv is not installed: the library is shown with the USFM fixture only"
fi
if show "$bin/lectaria" "$expected"; then
  grep -qF "Library Test Bible" "$work/dump" || fail "the installed reader does not list the USFM module"
  grep -qF "No data folders found!" "$work/dump" && fail "the installed reader still finds no modules"
else
  fail "the installed reader does not list $expected"
fi

# In its build folder the reader lists the samples below it, not the library.
if show "$build_program" "Демо: сад, река и дорога"; then
  grep -qF "Library Test Bible" "$work/dump" && fail "the build's reader lists the user's library"
else
  fail "the build's reader does not list its sample modules"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "module library: installed reader and importer agree, the build's reader keeps its samples"
