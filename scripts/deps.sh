#!/usr/bin/env bash
# Installs the Debian 12 packages a task needs that are missing: as root
# directly, else with sudo; without either it names them and stops.
# Usage: scripts/deps.sh [run|test|all] [extra packages...]   (default: all)
set -euo pipefail
# Building and running the reader, the CLI and the importer, with the man
# pages; the King James and World English Bibles become sample modules.
run=(cmake ninja-build g++ pkg-config libcli11-dev libsword-dev libfltk1.3-dev fonts-dejavu-core
     help2man sword-text-kjv sword-text-web sword-comm-mhcc)
# The tests: GoogleTest, Google Benchmark, an X server and the tools that
# drive it, the checkers of the installed tree.
test=("${run[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick
      desktop-file-utils appstream man-db python3)
# Everything else CI does: clang and its sanitizer runtime for the fuzzers,
# the Debian package and lintian.
all=("${test[@]}" clang libclang-rt-14-dev debhelper dpkg-dev lintian)
set_name=${1:-all}
case "$set_name" in
  run) packages=("${run[@]}") ;;
  test) packages=("${test[@]}") ;;
  all) packages=("${all[@]}") ;;
  *) echo "usage: scripts/deps.sh [run|test|all] [extra packages...]" >&2; exit 2 ;;
esac
shift || true
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "scripts/deps.sh: these packages are missing, and there is neither root nor sudo to install them:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
