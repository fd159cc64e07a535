#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite (headless).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" test
# On again after a scripts/run.sh build, which leaves them out.
bash "$root/scripts/build.sh" "$root/build" -DLECTARIA_BUILD_TESTS=ON -DLECTARIA_BUILD_BENCH=ON
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
