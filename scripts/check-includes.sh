#!/usr/bin/env bash
# Fails when a file of a layer includes a header of a layer it does not
# depend on (an upward include). The layers and what each depends on are
# read from the lectaria_layer(FOLDER DEPENDS ...) calls of the CMakeLists
# files, so this check and the build's include trees follow one list.
# A file belongs to the deepest layer folder that holds it; subfolders with a
# CMakeLists.txt of their own that declares no layer (programs) are not
# checked.
# Usage: scripts/check-includes.sh [ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

declare -A depends=()
while IFS= read -r call; do
  # lectaria_layer(shell DEPENDS search resources EXCLUDE ...)
  body=${call#*lectaria_layer(}
  body=${body%%)*}
  read -r -a words <<<"$body"
  layer=${words[0]}
  list=""
  mode=""
  for word in "${words[@]:1}"; do
    case "$word" in
      DEPENDS | EXCLUDE) mode=$word ;;
      *) [ "$mode" = DEPENDS ] && list+=" $word" ;;
    esac
  done
  depends[$layer]=$list
done < <(grep -rh --include=CMakeLists.txt '^[[:space:]]*lectaria_layer(' . | grep -v '^[[:space:]]*#')

if [ ${#depends[@]} -eq 0 ]; then
  echo "check-includes: no lectaria_layer calls found below $root" >&2
  exit 2
fi

# Every layer a layer may include from: itself and all below it.
declare -A visible=()
closure() {
  local layer=$1 seen=" $1 " pending=(${depends[$1]}) next
  while [ ${#pending[@]} -gt 0 ]; do
    next=${pending[0]}
    pending=("${pending[@]:1}")
    case "$seen" in *" $next "*) continue ;; esac
    seen+="$next "
    pending+=(${depends[$next]:-})
  done
  echo "$seen"
}
for layer in "${!depends[@]}"; do visible[$layer]=$(closure "$layer"); done

# The layer a path lies in: the longest layer folder that is a prefix of it.
layer_of() {
  local path=$1 best=""
  for layer in "${!depends[@]}"; do
    case "$path" in
      "$layer"/*) [ ${#layer} -gt ${#best} ] && best=$layer ;;
    esac
  done
  echo "$best"
}

# Program folders inside a layer: a CMakeLists.txt that declares no layer.
programs=()
for layer in "${!depends[@]}"; do
  while IFS= read -r list; do
    folder=$(dirname "$list")
    [ "$folder" = "$layer" ] && continue
    grep -q 'lectaria_layer(' "$list" || programs+=("$folder")
  done < <(find "$layer" -mindepth 2 -name CMakeLists.txt)
done
is_program() {
  local path=$1
  for folder in "${programs[@]}"; do
    case "$path" in "$folder"/*) return 0 ;; esac
  done
  return 1
}

failures=0
for layer in "${!depends[@]}"; do
  while IFS= read -r file; do
    [ "$(layer_of "$file")" = "$layer" ] || continue
    is_program "$file" && continue
    while IFS=: read -r line header; do
      target=$(layer_of "$header")
      [ -n "$target" ] || continue  # not a layer's header
      case "${visible[$layer]}" in
        *" $target "*) ;;
        *)
          echo "$file:$line: $layer includes $header of $target, which it does not depend on"
          failures=$((failures + 1))
          ;;
      esac
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
      sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2/')
  done < <(find "$layer" -type f \( -name '*.cpp' -o -name '*.h' \))
done

if [ "$failures" -gt 0 ]; then
  echo "check-includes: $failures upward include(s)" >&2
  exit 1
fi
echo "check-includes: ${#depends[@]} layers, every include points down"
