#!/usr/bin/env bash
# Configures and builds into a build folder; the configure step's summary
# says what was found and what is left out.
# Usage: scripts/build.sh BUILD_DIR [cmake options...]
#   LECTARIA_CMAKE_ARGS  further cmake options (for example
#                        -DLECTARIA_REQUIRE_ALL=ON), split at spaces
set -euo pipefail
dir=${1:-build}; shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck disable=SC2086
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${LECTARIA_CMAKE_ARGS:-} "$@"
cmake --build "$dir" -j "$(nproc)"
