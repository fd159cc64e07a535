#!/usr/bin/env bash
# Runs a command under an X server of its own: Xvfb on a display number it
# picks itself (-displayfd), so parallel runs never race for one; the server
# is stopped afterwards. Exits 77 (a skip to CTest) when there is no Xvfb.
# Usage: run-with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "skipped: no Xvfb (scripts/deps.sh installs xvfb)"
  exit 77
fi
work=$(mktemp -d)
server=""
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if ! [ -s "$work/display" ]; then
  echo "Xvfb gave no display in time:"
  cat "$work/xvfb.log"
  exit 1
fi
DISPLAY=":$(tr -d '[:space:]' < "$work/display")" "$@"
