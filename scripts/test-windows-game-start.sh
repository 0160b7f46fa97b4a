#!/usr/bin/env bash
# The game's start of the Windows program, under Wine: on a fresh copy of the shipped sample the
# user ticks "Replace Career Generator", which installs the program over the game's DGen.exe;
# then the game starts DGen.exe as it does, in its own folder: with the nation and rank of a new
# career, which writes the first mission, and after the mission is flown with the career folder,
# which scores the event log the game wrote and writes the next mission.
#
#   scripts/test-windows-game-start.sh <tavrek.exe>
set -euo pipefail
if (($# != 1)); then
  echo "usage: $0 <tavrek.exe>" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
wine_run=$source_dir/scripts/wine-run.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "Game start under Wine: $*" >&2
  for log in "$work/tavrekerror.txt" "$game/tavrekerror.txt"; do
    [[ -f $log ]] && { echo "--- $log" >&2; tail -n 30 "$log" | tr -d '\r' >&2; }
  done
  exit 1
}

WINDOWS_PATHS=1 bash "$source_dir/scripts/prepare-sample.sh" "$work" >/dev/null
cp "$program" "$work/tavrek.exe"
game=$work/sample/game
career=$game/Missions/Campaign/UM/Tavrek
# The game's own career generator.
printf 'MZ the game career generator\r\n' >"$game/DGen.exe"
cp "$game/DGen.exe" "$work/game-dgen.exe"

# The user turns the off-line career on and ticks "Replace Career Generator", answering Yes: in
# the window shown on the terminal, which takes its clicks from standard input.
printf 'click AutoGeneration\nclick DGENBoot\nyes\nquit\n' >"$work/input.txt"
(cd "$work" && TAVREK_SEED=1 "$wine_run" tavrek.exe --terminal <input.txt >switch.txt 2>&1) ||
  fail "the interactive start failed: $(tail -n 20 "$work/switch.txt")"
cmp -s "$game/DGen.exe" "$work/tavrek.exe" ||
  fail "DGen.exe is not the program after the switch: $(tail -n 20 "$work/switch.txt")"
# The backup's name is Windows' to spell: any case will do.
backup=$(find "$game" -maxdepth 1 -iname 'dgen_bak.exe' | head -n 1)
[[ -n $backup ]] && cmp -s "$backup" "$work/game-dgen.exe" || fail "the game's DGen.exe was not kept"

# What the game's career screen writes for a new Marine Corps career on Okinawa, then its start
# of the generator.
printf '%s\r\n' "status 3 1 0" "USMC_VMF_311" 'dir=Missions\Campaign\UM\Tavrek' "game line four" \
  "game line five" "Okinawa45 F4U1D" >"$game/DGen/confUM.ini"
(cd "$game" && TAVREK_SEED=2 "$wine_run" DGen.exe um 3 >"$work/first.txt" 2>&1) ||
  fail "the start of a new career failed"
[[ -f $career/tavrekmission.mis ]] || fail "no first mission in $career"
first_mission=$(cat "$career/tavrekmission.mis")

# The flight: the game's event log of the mission, its player's aircraft landed at home.
player=$(tr -d '\r' <"$career/tavrekmission.mis" | awk '$1 == "player" { print $2; exit }')
[[ -n $player ]] || fail "the first mission names no player's flight"
printf '%s\r\n' "[Jan 2, 2027 8:00:00] Mission: Campaign/UM/Tavrek/tavrekmission.mis is Playing" \
  "[8:00:00] Mission BEGIN" "[8:00:05] ${player}0(0) seat occupied by Player at 1000.0 1000.0" \
  "[8:45:00] ${player}0 landed at 1000.0 1000.0" "[8:45:05] Mission END" >"$game/eventlog.lst"

# The game's start after the flight.
(cd "$game" && TAVREK_SEED=3 "$wine_run" DGen.exe 'Missions/Campaign/UM/Tavrek' \
  >"$work/next.txt" 2>&1) || fail "the start after the flight failed"
[[ -f $career/log.tavrek ]] || fail "the flown event log was not taken into the career"
cmp -s "$career/log.tavrek" "$game/eventlog.lst" || fail "log.tavrek is not the flown event log"
grep -q 'LogFileDate=' "$game/tavrek.ini" || fail "the game's settings hold no scored log's date"
[[ $(cat "$career/tavrekmission.mis") != "$first_mission" ]] || fail "no next mission was written"
echo "Game start under Wine: DGen.exe replaced by the switch, a new career and the next mission" \
  "after a scored flight."
