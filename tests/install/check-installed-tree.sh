#!/usr/bin/env bash
# Installs a build into a DESTDIR of its own and checks the installed tree:
# the programs, man pages (rendered, naming every option of --help), desktop
# entry and metainfo (validated), icons, bash completions, and one version
# everywhere. Exits 77 (a skip to CTest) when a checking tool is missing.
# Usage: check-installed-tree.sh BUILD_DIR SOURCE_DIR VERSION DEBIAN_VERSION
set -euo pipefail
build=$1 source=$2 version=$3 debian_version=$4
for tool in desktop-file-validate appstreamcli man help2man; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: no $tool (scripts/test.sh installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log"
root="$work/root/usr"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

expected=(
  bin/lectaria bin/lectaria-cli bin/lectaria-import
  share/man/man1/lectaria.1 share/man/man1/lectaria-cli.1 share/man/man1/lectaria-import.1
  share/applications/lectaria.desktop
  share/metainfo/lectaria.metainfo.xml
  share/bash-completion/completions/lectaria-cli
  share/bash-completion/completions/lectaria-import
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/lectaria.png")
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || fail "not installed: $file"
done
# Nothing else, and no build-tree marker that would make the installed
# program look for modules beside itself.
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
extra=$(comm -23 <(echo "$actual") <(echo "$wanted"))
[ -z "$extra" ] || fail "installed beyond the list: $extra"
for program in lectaria lectaria-cli lectaria-import; do
  [ -x "$root/bin/$program" ] || fail "$program is not executable"
done

for size in 16 32 48 64 128 256; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/lectaria.png"
  [ -f "$png" ] || continue
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "icon $size is ${width}x${height}"
  if command -v python3 >/dev/null; then
    python3 - "$png" <<'PY' || fail "icon $size does not decode"
import sys, zlib, struct
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
pos, idat = 8, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    assert zlib.crc32(kind + body) == struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0]
    if kind == b"IDAT":
        idat += body
    pos += 12 + length
width, height = struct.unpack(">II", data[16:24])
raw = zlib.decompress(idat)
assert len(raw) == height * (1 + 4 * width)
PY
  fi
done

desktop-file-validate "$root/share/applications/lectaria.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/share/metainfo/lectaria.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "metainfo"; }
grep -q "<release version=\"$version\"" "$root/share/metainfo/lectaria.metainfo.xml" ||
  fail "metainfo release is not $version"

for program in lectaria lectaria-cli lectaria-import; do
  page="$root/share/man/man1/$program.1"
  [ -f "$page" ] || continue
  shown=$(MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$page" 2>"$work/man.err" | col -b) || fail "man -l $program.1"
  [ -s "$work/man.err" ] && { cat "$work/man.err"; fail "man -l $program.1 warns"; }
  "$root/bin/$program" --version | grep -qx "$program $version" || fail "$program --version is not $version"
  grep -q "$version" <<<"$shown" || fail "$program.1 does not name version $version"
  for section in EXAMPLES FILES "SEE ALSO"; do
    grep -q "^$section" <<<"$shown" || fail "$program.1 has no $section section"
  done
  options=$("$root/bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  for option in $options; do
    grep -q -- "$option" <<<"$shown" || fail "$program.1 does not name $option"
  done
done

# The completions name every option of the programs (and the CLI's commands).
for program in lectaria-cli lectaria-import; do
  completion="$root/share/bash-completion/completions/$program"
  [ -f "$completion" ] || continue
  bash -n "$completion" || fail "$program completion does not parse"
  words=$("$root/bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  if [ "$program" = lectaria-cli ]; then
    commands=$("$root/bin/$program" --help | awk '/^SUBCOMMANDS:/{on=1; next} on && NF {print $1}')
    words="$words $commands"
    for command in $commands; do
      words="$words $("$root/bin/$program" "$command" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)"
    done
  fi
  for word in $words; do
    grep -qw -- "$word" "$completion" || fail "$program completion does not offer $word"
  done
done

changelog_version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$source/debian/changelog")
[ "$changelog_version" = "$debian_version" ] ||
  fail "debian/changelog says $changelog_version, the project $debian_version"

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "installed tree: ${#expected[@]} files as listed, all checks passed"
