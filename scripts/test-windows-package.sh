#!/usr/bin/env bash
# The package a Windows player unpacks beside the game (scripts/build-windows.sh), unpacked as he
# would: one folder Tavrek with the built tavrek.exe and its data folder as the build has them
# (less the source tree's hidden marks such as .gitkeep), README.txt (the README with CR LF line
# ends, after a UTF-8 mark, opening with the player's part: installing it on Windows and using it
# with the game, before the building on Debian) and INSTALL.txt (CR LF), and nothing else; and
# the program started from there under Wine answers --help.
#
#   scripts/test-windows-package.sh <Windows build folder>
set -euo pipefail
if (($# != 1)); then
  echo "usage: $0 <Windows build folder>" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "Windows package: $*" >&2
  exit 1
}

# Every line of the file ends in CR LF, and without them it is the source text.
check_text() {
  local unpacked=$1 source=$2
  [[ $(tail -c 2 "$unpacked" | od -An -c | tr -d ' ') == '\r\n' ]] ||
    fail "$(basename "$unpacked") does not end its last line with CR LF"
  LC_ALL=C grep -q $'[^\r]$' "$unpacked" && fail "$(basename "$unpacked") has a line without CR LF"
  sed 's/^\xef\xbb\xbf//; s/\r$//' "$unpacked" | cmp -s - "$source" ||
    fail "$(basename "$unpacked") is not $(basename "$source") as it stands"
}

zip=$build/tavrek-windows.zip
[[ -f $zip ]] || fail "no $zip"
(cd "$work" && unzip -q "$zip")
[[ $(ls -A "$work") == Tavrek ]] || fail "the package holds more than one folder: $(ls -A "$work")"
tavrek=$work/Tavrek
[[ $(cd "$tavrek" && ls -A | LC_ALL=C sort | tr '\n' ' ') == "INSTALL.txt README.txt data tavrek.exe " ]] ||
  fail "the folder Tavrek holds $(ls -A "$tavrek" | tr '\n' ' ')"
cmp -s "$tavrek/tavrek.exe" "$build/program/tavrek.exe" || fail "tavrek.exe is not the built one"
diff -r --exclude='.*' "$tavrek/data" "$build/program/data" >"$work/data.diff" ||
  fail "data differs from the build's: $(head -n 5 "$work/data.diff")"
[[ $(head -c 3 "$tavrek/README.txt" | od -An -tx1 | tr -d ' ') == efbbbf ]] ||
  fail "README.txt does not start with the UTF-8 mark"
"$source_dir/scripts/player-readme.sh" "$source_dir/README.md" >"$work/player-readme.md"
check_text "$tavrek/README.txt" "$work/player-readme.md"
cmp -s <(sort "$work/player-readme.md") <(sort "$source_dir/README.md") ||
  fail "README.txt does not hold every line of README.md"
sections=$(sed -n 's/\r$//; s/^## //p' "$tavrek/README.txt" | head -n 2 | tr '\n' '|')
[[ $sections == "Installing it on Windows|Using it with the game|" ]] ||
  fail "README.txt opens with the sections $sections, not with the player's part"
check_text "$tavrek/INSTALL.txt" "$source_dir/docs/install-beside-the-game.txt"
[[ -z $(find "$tavrek" -name '.*') ]] || fail "the package holds hidden files: $(find "$tavrek" -name '.*')"

(cd "$tavrek" && "$source_dir/scripts/wine-run.sh" tavrek.exe --help >"$work/help.txt" 2>&1) ||
  fail "tavrek.exe --help from the unpacked folder failed: $(tail -n 5 "$work/help.txt")"
grep -q generate "$work/help.txt" || fail "tavrek.exe --help printed no usage: $(head -n 5 "$work/help.txt")"
echo "Windows package: $(unzip -Z1 "$zip" | wc -l) entries, unpacked and started."
