#!/usr/bin/env bash
# Shows the reader at work through lectaria-cli on the sample modules of a
# build: the source list, the demo's books, chapters and a search, a Strong
# numbered chapter and a check.
# Usage: scripts/show-samples.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: show-samples.sh BUILD_DIR}
cli="$build/cli/lectaria-cli"
modules="$build/app/modules"
demo="$modules/Demo"
show() {
  echo
  echo "\$ lectaria-cli $*"
  "$cli" "$@"
}
show sources "$modules"
show books "$demo"
show chapters "$demo" 0
show read "$demo" 0 2
show search "$demo" "калитку"
show search --mode any "$demo" "loaf лопату"
show jump "$demo" "Сад 2:3"
show read "$modules/DemoStrong" 0 1
show check "$demo"
if [ -d "$modules/KJV" ]; then
  echo
  echo "\$ lectaria-cli read $modules/KJV 42 3 | grep '^  16 '"
  "$cli" read "$modules/KJV" 42 3 | grep -a "^  16 "
  show search --mode exact "$modules/KJV" "God so loved"
fi
