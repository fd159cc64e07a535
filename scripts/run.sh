#!/usr/bin/env bash
# Sets up, builds and runs Lectaria on its own sample module.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$root/build"
echo "Lectaria is built in $root/build; reader front ends arrive with the shell."
