#!/usr/bin/env bash
# Whole-process search beside grep: `lectaria-cli search` against grep doing
# the same job over the same book files, both started as a user would start
# them, interleaved round by round so that a busy disk or CPU weighs on both
# alike; medians and their ratio per query.
#
#   one word       LC_ALL=C grep -c -i -F WORD
#   all words      LC_ALL=C grep -h -i -F A | LC_ALL=C grep -c -i -F B
#   any word       LC_ALL=C grep -c -i -F -e A -e B
#   exact phrase   LC_ALL=C grep -c -i -F "PHRASE"
#
# The Bibles are imported at run time with the project's lectaria-import: the
# King James Version from the installed SWORD module (sword-text-kjv) and the
# Russian Synodal text from the shared corpus (USFM). lectaria-cli keeps its
# session store in the default temporary folder, as it does for a user.
#
# Usage: bench/whole_process.sh [BUILD_DIR] [ROUNDS]   (default build, 30)
# LECTARIA_SHARED_DIR names the shared folder (default: ../shared beside the
# checkout).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-30}
shared=${LECTARIA_SHARED_DIR:-$root/../shared}
cli=$build/cli/lectaria-cli
importer=$build/tools/import/lectaria-import
for program in "$cli" "$importer"; do
  [[ -x $program ]] || { echo "missing $program (build first)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lectaria-whole-process-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Microseconds of the wall clock (bash 5), read without starting anything.
clock() { clockNow=${EPOCHREALTIME/[.,]/}; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The cases: label, mode, text (UTF-8), and for grep the text and its first
# two words in the module's code page (1251), as the book files hold them.
# One module at a time.
declare -a labels modes texts grepTexts grepFirst grepSecond

add_case() {
  labels+=("$1"); modes+=("$2"); texts+=("$3")
  local text
  text=$(printf '%s' "$3" | iconv -f UTF-8 -t CP1251)
  local -a words
  LC_ALL=C read -r -a words <<<"$text" || true
  grepTexts+=("$text"); grepFirst+=("${words[0]-}"); grepSecond+=("${words[1]-}")
}

# grep for case $1 over the book files, its output thrown away.
run_grep() {
  case ${modes[$1]} in
    all)
      if [[ -z ${grepSecond[$1]} ]]; then
        LC_ALL=C grep -c -i -F -- "${grepFirst[$1]}" "${books[@]}" >/dev/null || true
      else
        LC_ALL=C grep -h -i -F -- "${grepFirst[$1]}" "${books[@]}" |
          LC_ALL=C grep -c -i -F -- "${grepSecond[$1]}" >/dev/null || true
      fi ;;
    any) LC_ALL=C grep -c -i -F -e "${grepFirst[$1]}" -e "${grepSecond[$1]}" "${books[@]}" >/dev/null || true ;;
    exact) LC_ALL=C grep -c -i -F -- "${grepTexts[$1]}" "${books[@]}" >/dev/null || true ;;
  esac
}

run_cli() { "$cli" search --mode "${modes[$1]}" "$module" "${texts[$1]}" >/dev/null; }

bench_module() {
  local name=$1 bytes
  books=()
  local file
  for file in "$module"/*; do [[ ${file##*/} == lectcat.ini ]] || books+=("$file"); done
  bytes=$(cat "${books[@]}" | wc -c)
  printf '\n%s: %d book files, %.2f MB; medians of %d interleaved rounds\n' "$name" "${#books[@]}" \
    "$(awk -v b="$bytes" 'BEGIN { print b / 1048576 }')" "$rounds"
  local count=${#labels[@]} i round t0 clockNow
  local -a cliTimes grepTimes
  for ((i = 0; i < count; ++i)); do cliTimes[i]=""; grepTimes[i]=""; done
  # One warm-up round fills the page cache for both.
  for ((i = 0; i < count; ++i)); do run_cli "$i"; run_grep "$i"; done
  for ((round = 0; round < rounds; ++round)); do
    for ((i = 0; i < count; ++i)); do
      clock; t0=$clockNow; run_cli "$i"; clock; cliTimes[i]+="$((10#$clockNow - 10#$t0)) "
      clock; t0=$clockNow; run_grep "$i"; clock; grepTimes[i]+="$((10#$clockNow - 10#$t0)) "
    done
  done
  printf '  %-34s %-26s %7s %10s %10s %6s\n' "query" "text" "hits" "grep ms" "cli ms" "ratio"
  for ((i = 0; i < count; ++i)); do
    local hits g c
    hits=$("$cli" search --mode "${modes[i]}" "$module" "${texts[i]}" | wc -l)
    g=$(tr ' ' '\n' <<<"${grepTimes[i]}" | grep . | median)
    c=$(tr ' ' '\n' <<<"${cliTimes[i]}" | grep . | median)
    local quoted="\"${texts[i]}\""
    # Padded by characters, not bytes.
    printf '  %-34s %s%*s %7d %10.2f %10.2f %6.2f\n' "${labels[i]} (${modes[i]})" "$quoted" \
      $((26 - ${#quoted})) "" "$hits" \
      "$(awk -v v="$g" 'BEGIN { print v / 1000 }')" "$(awk -v v="$c" 'BEGIN { print v / 1000 }')" \
      "$(awk -v c="$c" -v g="$g" 'BEGIN { print c / g }')"
  done
}

# Growth: one module holding the KJV's books 16 times over (hard links
# under other names), searched beside the KJV itself.
bench_growth() {
  local one=$module sixteen=$work/kjv16 copy file i round t0 clockNow
  mkdir -p "$sixteen"
  awk '/^PathName=/ { books = 1 } !books' "$one/lectcat.ini" >"$sixteen/lectcat.ini"
  for ((copy = 1; copy <= 16; ++copy)); do
    awk -v c="$copy" '/^PathName=/ { books = 1; sub(/^PathName=/, "PathName=" c "-") } books' \
      "$one/lectcat.ini" >>"$sixteen/lectcat.ini"
    for file in "$one"/*.htm; do ln "$file" "$sixteen/$copy-${file##*/}"; done
  done
  local -a oneTimes=() sixteenTimes=()
  "$cli" search "$one" lord >/dev/null; "$cli" search "$sixteen" lord >/dev/null
  for ((round = 0; round < rounds; ++round)); do
    clock; t0=$clockNow; "$cli" search "$one" lord >/dev/null; clock; oneTimes+=("$((10#$clockNow - 10#$t0))")
    clock; t0=$clockNow; "$cli" search "$sixteen" lord >/dev/null; clock; sixteenTimes+=("$((10#$clockNow - 10#$t0))")
  done
  local a b
  a=$(printf '%s\n' "${oneTimes[@]}" | median); b=$(printf '%s\n' "${sixteenTimes[@]}" | median)
  printf '  growth, "lord" in one KJV and in a module of 16: %.2f ms, %.2f ms, %.2f times (%d and %d hits)\n' \
    "$(awk -v v="$a" 'BEGIN { print v / 1000 }')" "$(awk -v v="$b" 'BEGIN { print v / 1000 }')" \
    "$(awk -v a="$a" -v b="$b" 'BEGIN { print b / a }')" \
    "$("$cli" search "$one" lord | wc -l)" "$("$cli" search "$sixteen" lord | wc -l)"
}

module=$work/kjv
# --lossy: the KJV holds a few Hebrew letters its code page cannot.
if "$importer" --lossy KJV "$module" >/dev/null 2>&1; then
  labels=(); modes=(); texts=(); grepTexts=(); grepFirst=(); grepSecond=()
  add_case "common word" all "lord"
  add_case "rare word" all "gourd"
  add_case "rare words" all "mustard grain"
  add_case "any word" any "faith hope"
  add_case "phrase" exact "the son of man"
  add_case "empty phrase, every line" exact ""
  bench_module "King James Version (sword-text-kjv)"
  bench_growth
else
  echo "King James Version: skipped, the import failed (is sword-text-kjv installed?)"
fi

module=$work/rst
if "$importer" --lossy --usfm "$shared/corpus/russian/rst66" "$module" >/dev/null 2>&1; then
  labels=(); modes=(); texts=(); grepTexts=(); grepFirst=(); grepSecond=()
  add_case "common word" all "господь"
  add_case "rare word" all "смоковниц"
  add_case "rare words" all "горчичное зерно"
  add_case "any word" any "вера надежда"
  add_case "phrase" exact "сын человеческий"
  add_case "empty phrase, every line" exact ""
  bench_module "Russian Synodal (shared corpus, rst66)"
else
  echo "Russian Synodal: skipped, the import failed (is $shared/corpus/russian/rst66 there?)"
fi
