#!/usr/bin/env bash
# Start-up with many modules, as whole processes:
#
#   the desktop program (lectaria FOLDER) on 1,000 module folders, from its
#   start to its first drawn window: the state dump it writes right after
#   it painted and went idle for the first time (under an Xvfb of its own
#   when there is no display);
#   lectaria-cli sources on 10,000 module folders.
#
# Each module folder is what the importer makes of a Bible: a catalogue of
# 66 books and 66 book files (hard links to one set, so that 660,000 entries
# are made in seconds), 100 to a group folder. Medians of interleaved rounds.
#
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]   (default build, 15)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-15}
cli=$build/cli/lectaria-cli
desktop=$build/app/lectaria
[[ -x $cli ]] || { echo "missing $cli (build first)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/lectaria-startup-XXXXXX")
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

clock() { clockNow=${EPOCHREALTIME/[.,]/}; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms() { awk -v v="$1" 'BEGIN { printf "%.1f", v / 1000 }'; }

# Groups of 100 module folders: one folder written, the rest hard-linked
# copies of it.
make_modules() {
  local start=$1 groups=$2 book i
  local first=$start/g0/m0
  mkdir -p "$first"
  {
    printf 'BibleName=Module\r\nBible=Y\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n'
    for book in $(seq -w 1 66); do
      printf 'PathName=%s.htm\r\nFullName=Book %s\r\nShortName=B%s\r\nChapterQty=1\r\n' "$book" "$book" "$book"
    done
  } >"$first/lectcat.ini"
  for book in $(seq -w 1 66); do
    printf '<h4>Chapter 1</h4>\r\n<p>1 In the beginning.\r\n' >"$first/$book.htm"
  done
  for ((i = 1; i < 100; ++i)); do cp -al "$first" "$start/g0/m$i"; done
  for ((i = 1; i < groups; ++i)); do cp -al "$start/g0" "$start/g$i"; done
}

make_modules "$work/thousand" 10
make_modules "$work/tenthousand" 100

declare -a desktopTimes=() sourcesTimes=()
desktopOk=0
if [[ -x $desktop ]]; then
  if [[ -z ${DISPLAY-} ]] && command -v Xvfb >/dev/null; then
    for number in $(seq 90 120); do
      [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
      Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb=$!
      export DISPLAY=:$number
      for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$number ]] && break; sleep 0.05; done
      break
    done
  fi
  [[ -n ${DISPLAY-} ]] && desktopOk=1
fi

# The desktop program until its first state dump; then it is ended.
run_desktop() {
  local dump=$work/dump.txt store=$work/store
  rm -rf "$dump" "$store"; mkdir -p "$store"
  clock; local t0=$clockNow
  LECTARIA_CONFIG_DIR=$store LECTARIA_STATE_DUMP=$dump "$desktop" "$work/thousand" >/dev/null 2>&1 &
  local pid=$!
  while [[ ! -e $dump ]] && kill -0 "$pid" 2>/dev/null; do :; done
  clock
  kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  [[ -e $dump ]] && desktopTimes+=("$((10#$clockNow - 10#$t0))")
}

run_sources() {
  clock; local t0=$clockNow
  "$cli" sources "$work/tenthousand" >/dev/null
  clock; sourcesTimes+=("$((10#$clockNow - 10#$t0))")
}

# Warm the page cache and the dentries first.
run_sources
((desktopOk)) && run_desktop
desktopTimes=(); sourcesTimes=()
for ((round = 0; round < rounds; ++round)); do
  ((desktopOk)) && run_desktop
  run_sources
done

listed=$("$cli" sources "$work/tenthousand" | tail -1)
printf 'Start-up with many module folders (66 books each), medians of %d rounds\n' "$rounds"
if ((desktopOk)) && ((${#desktopTimes[@]} > 0)); then
  printf '  %-58s %8s ms\n' "desktop program to its first drawn window, 1,000 modules" \
    "$(ms "$(printf '%s\n' "${desktopTimes[@]}" | median)")"
else
  printf '  desktop program: skipped (not built, or no display and no Xvfb)\n'
fi
printf '  %-58s %8s ms   (%s)\n' "lectaria-cli sources, 10,000 modules" \
  "$(ms "$(printf '%s\n' "${sourcesTimes[@]}" | median)")" "$listed"
