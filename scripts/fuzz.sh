#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each one for SECONDS (default 60) on a
# copy of its starting corpus, all targets at once. Fails when a target finds a
# crash, a leak or a broken property; the input that did it is kept in the
# output folder and its path printed.
#
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#   FUZZ_BUILD_DIR  build folder (default: build-fuzz in the repository)
#   FUZZ_OUT_DIR    corpora grown by the run, logs and crash inputs
#                   (default: FUZZ_BUILD_DIR/fuzz-out)
#   FUZZ_JOBS       targets run side by side (default: all of them)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
out=${FUZZ_OUT_DIR:-$build/fuzz-out}

bash "$root/scripts/deps.sh"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi
jobs=${FUZZ_JOBS:-${#targets[@]}}

# Coverage for every library, not only the targets' own files; tests and
# benchmarks are not built here.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLECTARIA_FUZZ=ON -DLECTARIA_SANITIZE=ON -DLECTARIA_BUILD_TESTS=OFF -DLECTARIA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/lectaria_fuzz_}"

# Book lines may be 4095 bytes and more; the other inputs stay small.
max_len() {
  case "$1" in
    textline | render) echo 12000 ;;
    *) echo 4096 ;;
  esac
}

run_target() {
  local name=$1
  local corpus="$out/corpus/$name"
  mkdir -p "$corpus" "$out/crashes"
  cp -r "$root/fuzz/corpus/$name/." "$corpus/" 2>/dev/null || true
  local dict=()
  [ -f "$root/fuzz/dict/$name.dict" ] && dict=(-dict="$root/fuzz/dict/$name.dict")
  local status=0
  TMPDIR="$scratch" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/lectaria_fuzz_$name" "${dict[@]}" -max_total_time="$seconds" -max_len="$(max_len "$name")" \
    -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/crashes/$name-" "$corpus" \
    >"$out/$name.log" 2>&1 || status=$?
  echo "$status" >"$out/$name.status"
}

mkdir -p "$out"
# The targets' device folders; libFuzzer ends without removing them.
scratch=$(mktemp -d /dev/shm/lectaria-fuzz-run-XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
running=0
for name in "${targets[@]}"; do
  rm -f "$out/$name.status"
  run_target "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

failed=()
for name in "${targets[@]}"; do
  status=FAILED
  [ "$(cat "$out/$name.status" 2>/dev/null)" = 0 ] && status=ok
  [ "$status" = ok ] || failed+=("$name")
  execs=$(grep -o 'number_of_executed_units: [0-9]*' "$out/$name.log" | tail -1 | grep -o '[0-9]*$' || echo 0)
  printf '%-10s %-7s %10s runs  (log: %s)\n' "$name" "$status" "$execs" "$out/$name.log"
done

if [ ${#failed[@]} -gt 0 ]; then
  for name in "${failed[@]}"; do
    echo "== $name =="
    # What the target printed about the input comes just before the failure.
    grep -E -B6 'property failed|ERROR: ' "$out/$name.log" | grep -v -E '^(INFO|#[0-9])' | head -24 || true
    grep -E 'SUMMARY|Test unit written' "$out/$name.log" | head -4 || tail -30 "$out/$name.log"
  done
  exit 1
fi
