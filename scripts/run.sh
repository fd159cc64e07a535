#!/usr/bin/env bash
# Sets up, builds and starts Lectaria on its sample modules.
# Usage: scripts/run.sh [--screen WxH] [--scale N]
# Without a display it says so and shows the samples through lectaria-cli.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Only what building and running needs; the King James and World English
# Bibles become sample modules in the build. No tests or benchmarks here.
bash "$root/scripts/deps.sh" run
bash "$root/scripts/build.sh" "$root/build" -DLECTARIA_BUILD_TESTS=OFF -DLECTARIA_BUILD_BENCH=OFF

program="$root/build/app/lectaria"
without_display() {
  echo
  echo "$1"
  echo "Here is what it would show, through lectaria-cli:"
  bash "$root/scripts/show-samples.sh" "$root/build"
  echo
  echo "On a desktop, start it with: $program"
  echo "(or without one, under Xvfb: xvfb-run -a $program)"
}

if [ -z "${DISPLAY:-}" ]; then
  without_display "No display here (DISPLAY is not set), so the desktop program cannot open its screen."
  exit 0
fi
# The sample modules lie below the program's folder, where it looks first.
echo "Starting $program on the sample modules"
status=0
"$program" "$@" || status=$?
if [ "$status" -eq 1 ]; then
  without_display "The desktop program could not open its screen on the display \"$DISPLAY\" (see above)."
  exit 0
fi
exit "$status"
