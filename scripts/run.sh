#!/usr/bin/env bash
# Sets up, builds and runs Lectaria on its sample modules.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The King James and World English Bibles become sample modules in the build.
bash "$root/scripts/deps.sh" sword-text-kjv sword-text-web
bash "$root/scripts/build.sh" "$root/build"

bash "$root/scripts/show-samples.sh" "$root/build"
echo
echo "The desktop program: $root/build/app/lectaria [FOLDER]"
