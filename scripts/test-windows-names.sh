#!/usr/bin/env bash
# A program folder whose name the system's code page cannot hold, under Wine with the German
# code page (Windows-1252): tavrek.exe in "Tavrekā" (an "a" with a macron, which that code page
# lacks and whose "best fit" is a plain "a") beside a prepared "Tavreka", started hidden
# ("generate") and in the window on the terminal. Each start refuses, with a message that names
# the folder, and ends with an error status; neither folder is written. Last, a debriefing start
# from the neighbour naming a career folder with such a letter leaves the folder of the plain
# letter alone.
#
#   scripts/test-windows-names.sh <tavrek.exe>
set -euo pipefail
if (($# != 1)); then
  echo "usage: $0 <tavrek.exe>" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
output=$(mktemp -d)
trap 'rm -rf "$work" "$output"' EXIT

fail() {
  echo "Program folder outside the code page: $*" >&2
  exit 1
}

lost=$work/Tavrekā
neighbour=$work/Tavreka
WINDOWS_PATHS=1 bash "$source_dir/scripts/prepare-sample.sh" "$neighbour" >/dev/null
cp "$program" "$neighbour/tavrek.exe"
mkdir -p "$lost"
cp "$program" "$lost/tavrek.exe"
cp -R "$source_dir/data" "$lost/data"

# Every file of both folders with its content, and every folder.
state() {
  (cd "$work" && find . -type d | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z |
    xargs -0 sha1sum)
}
state >"$output/before.txt"
# As the program names its folder: Wine shows the Unix root as drive Z:, and the letter the code
# page lacks stands as "?".
shown="Z:${work//\//\\}\\Tavrek?\\"

for start in generate --terminal; do
  status=0
  (cd "$lost" && printf '\n\nquit\n' |
    WINE_LOCALE=de_DE "$source_dir/scripts/wine-run.sh" tavrek.exe "$start") \
    >"$output/$start.txt" 2>&1 || status=$?
  ((status != 0)) || fail "started with $start, the program ended with status 0"
  grep -qF "Tavrek cannot work in the folder $shown" "$output/$start.txt" ||
    fail "started with $start, it did not name the folder: $(tail -n 5 "$output/$start.txt")"
  state >"$output/after.txt"
  diff "$output/before.txt" "$output/after.txt" >"$output/changes.txt" ||
    fail "started with $start, it wrote: $(head -n 10 "$output/changes.txt")"
done

# The game's debriefing start names a career folder: one whose name the code page cannot hold
# must not stand for its neighbour, which the C runtime's own reading of the command line would
# make of it.
career=$neighbour/sample/game/Missions/Campaign/UM/Pilota
mkdir -p "$career"
echo "the player's own" >"$career/notes.txt"
(cd "$career" && find . -type f | LC_ALL=C sort | xargs sha1sum) >"$output/career-before.txt"
(cd "$neighbour" && WINE_LOCALE=de_DE "$source_dir/scripts/wine-run.sh" tavrek.exe debri \
  "Missions/Campaign/UM/Pilotā") >"$output/debri.txt" 2>&1 || true
(cd "$career" && find . -type f | LC_ALL=C sort | xargs sha1sum) >"$output/career-after.txt"
diff "$output/career-before.txt" "$output/career-after.txt" >"$output/changes.txt" ||
  fail "a debriefing start for Pilotā wrote into Pilota: $(head -n 10 "$output/changes.txt")"
! grep -q 'Pilota' "$neighbour/tavrek.ini" ||
  fail "a debriefing start for Pilotā set the settings to Pilota"
! grep -q 'Pilot?' "$neighbour/tavrek.ini" ||
  fail "a debriefing start for Pilotā set the settings to a folder no file can be in"
grep -qF 'The game named the career folder' "$neighbour/tavrekerror.txt" ||
  fail "a debriefing start for Pilotā did not say why it wrote nothing"

echo "Program folder outside the code page: both starts refused it by name and wrote nothing;" \
  "a career folder outside it was not taken for its neighbour."
