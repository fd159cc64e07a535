#!/usr/bin/env bash
# Sets up, builds and runs Lectaria on its own sample module.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$root/build"

cli="$root/build/cli/lectaria-cli"
demo=$(bash "$root/scripts/make-demo-module.sh" "$root/build/demo")
show() {
  echo
  echo "\$ lectaria-cli $*"
  "$cli" "$@"
}
show sources "$root/build/demo"
show books "$demo"
show chapters "$demo" 0
show read "$demo" 0 2
show search "$demo" "калитку"
show search --mode any "$demo" "loaf лопату"
show jump "$demo" "Сад 2:3"
echo
echo "The desktop program: $root/build/app/lectaria [FOLDER]"
