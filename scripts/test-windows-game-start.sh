#!/usr/bin/env bash
# The game's start of the Windows program, under Wine, as a player of a German and of a Russian
# Windows has it: the program folder, the game folder, the career and the player are named in
# the letters of the language (Windows-1252, Windows-1251), with blanks. For each language, on a
# fresh copy of the shipped sample:
#   1. the player's first start, in the window shown on the terminal: he gives the game program
#      (its path pasted in quotes), starts a new campaign, generates its first mission and ticks
#      "Replace Career Generator", which puts the program in place of the game's DGen.exe;
#   2. the game's career screen writes confUM.ini, naming the new career's folder "DGen_" and
#      the player's name, and starts DGen.exe in its own folder with the nation and the rank:
#      the career and its first mission;
#   3. the player flies it: the game's event log has him shoot down a Japanese fighter;
#   4. the game starts DGen.exe with the career folder as the second parameter: the flight is
#      scored (the victory stands in the player's line of the roster) and the next mission is
#      written.
# Every file the game writes is in the language's code page, as the game of that system writes
# it; its user list names the player in the game's "\u" escapes.
#
#   scripts/test-windows-game-start.sh <tavrek.exe> [de|ru ...]   (both when none is named)
set -euo pipefail
if (($# < 1)); then
  echo "usage: $0 <tavrek.exe> [de|ru ...]" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
languages=("$@")
((${#languages[@]})) || languages=(de ru)
wine_run=$source_dir/scripts/wine-run.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each step's output goes to a file and is read from there: no pipe is cut short.
fail() {
  echo "Game start under Wine ($language): $*" >&2
  local log
  for log in "$program_dir/tavrekerror.txt" "$game/tavrekerror.txt"; do
    if [[ -f $log ]]; then
      echo "--- $log" >&2
      tail -n 30 "$log" >"$work/shown.txt"
      iconv -f "$code_page" -t UTF-8 "$work/shown.txt" >&2 || cat "$work/shown.txt" >&2
    fi
  done
  exit 1
}

# Text as the game of that system writes it: its code page, lines ended by CR LF.
game_text() {
  printf '%s\r\n' "$@" >"$work/utf8.txt"
  iconv -f UTF-8 -t "$code_page" "$work/utf8.txt"
}

# The program under Wine with the language's code page, in a folder, with a seed.
run_in() {
  local folder=$1 seed=$2
  shift 2
  (cd "$folder" && TAVREK_SEED=$seed WINE_LOCALE=$locale "$wine_run" "$@")
}

# A Windows path of Wine's drive Z:, as the program and the game see it.
windows_path() {
  local path=${1//\//\\}
  printf 'Z:%s' "$path"
}

first_start() {
  # The player's first start, in the window shown on the terminal, which takes what he types
  # from standard input: he pastes the game program's path as Explorer copies it (in quotes),
  # starts a new campaign, generates its first mission, turns the off-line career on and ticks
  # "Replace Career Generator", answering Yes.
  {
    printf '"%s"\n' "$(windows_path "$game/il2fb.exe")"
    printf '%s\n' "click NewCampaign" "choose NewCampBox Okinawa45" \
      "choose DefaultNation US Marines" "click CampStartButton" "click MissionButton" \
      "click AutoGeneration" "click DGENBoot" "yes" "quit"
  } >"$work/input.txt"
  run_in "$program_dir" 1 tavrek.exe --terminal <"$work/input.txt" >"$work/first-start.txt" 2>&1 ||
    fail "the first start failed: $(tail -n 20 "$work/first-start.txt")"
  # The settings name the program and game folders as Windows writes them, in the code page.
  game_text "$(windows_path "$program_dir/")" >"$work/program-line.txt"
  game_text "$(windows_path "$game/")" >"$work/game-line.txt"
  sed -n 1p "$program_dir/tavrek.ini" >"$work/settings-1.txt"
  sed -n 3p "$program_dir/tavrek.ini" >"$work/settings-3.txt"
  cmp -s "$work/settings-1.txt" "$work/program-line.txt" ||
    fail "tavrek.ini does not name the program folder: $(cat -v "$work/settings-1.txt")"
  cmp -s "$work/settings-3.txt" "$work/game-line.txt" ||
    fail "tavrek.ini does not name the game folder: $(cat -v "$work/settings-3.txt")"
  [[ -f $program_dir/Okinawa45_UM/squadrons.tavrek ]] || fail "no new campaign in $program_dir"
  [[ -f $game/Missions/Campaign/UM/Tavrek/tavrekmission.mis ]] ||
    fail "Generate Mission wrote no mission: $(tail -n 20 "$work/first-start.txt")"
  cmp -s "$game/DGen.exe" "$program_dir/tavrek.exe" ||
    fail "DGen.exe is not the program after the switch: $(tail -n 20 "$work/first-start.txt")"
  # The backup's name is Windows' to spell: any case will do.
  local backup
  backup=$(find "$game" -maxdepth 1 -iname 'dgen_bak.exe' -print -quit)
  [[ -n $backup ]] && cmp -s "$backup" "$work/game-dgen.exe" || fail "the game's DGen.exe was not kept"
}

start_career() {
  # The game's career screen: the player's name in its user list, and the new career of the
  # Marine Corps on Okinawa, in the folder the game names after him.
  printf '[users]\r\n1 %s x %s\r\n[current]\r\n0\r\n' "$first_escaped" "$last_escaped" \
    >"$game/Users/all.ini"
  game_text "status 3 1 0" "USMC_VMF_311z" "dir=Missions\\Campaign\\UM\\$career_name" \
    "game line four" "game line five" "Okinawa45 F4U1D" >"$game/DGen/confUM.ini"
  run_in "$game" 2 DGen.exe um 3 >"$work/first.txt" 2>&1 || fail "the start of a new career failed"
  [[ -f $career/tavrekmission.mis ]] || fail "no first mission in $career"
}

fly_and_score() {
  cp "$career/tavrekmission.mis" "$work/first-mission.mis"
  local player
  player=$(awk '{ sub(/\r$/, "") } $1 == "player" { print $2; exit }' "$career/tavrekmission.mis")
  [[ -n $player ]] || fail "the first mission names no player's flight"
  # The flight: the player shoots down a fighter of the Japanese squadron the sample's flown
  # log names, and lands at home.
  game_text "[Jan 2, 2027 8:00:00] Mission: Campaign/UM/$career_name/tavrekmission.mis is Playing" \
    "[8:00:00] Mission BEGIN" "[8:00:05] ${player}0(0) seat occupied by Player at 1000.0 1000.0" \
    "[8:20:00] IJN_AG_343z010 shot down by ${player}0 at 5000.0 5000.0" \
    "[8:45:00] ${player}0 landed at 1000.0 1000.0" "[8:45:05] Mission END" >"$game/eventlog.lst"

  # The game's start after the flight: the career folder relative to the game folder, as the
  # second parameter.
  run_in "$game" 3 DGen.exe career "Missions/Campaign/UM/$career_name/" >"$work/next.txt" 2>&1 ||
    fail "the start after the flight failed"
  cmp -s "$career/log.tavrek" "$game/eventlog.lst" || fail "log.tavrek is not the flown event log"
  grep -q 'LogFileDate=' "$game/tavrek.ini" || fail "the game's settings hold no scored log's date"
  cmp -s "$career/tavrekmission.mis" "$work/first-mission.mis" && fail "no next mission was written"

  # The roster: the player's line, named as the game's user list names him, holds the victory
  # in its first count (kills, sorties and ground kills follow the human pilot's marker "^").
  iconv -f "$code_page" -t UTF-8 "$career/pilot.tavrek" >"$work/pilot.txt" ||
    fail "the roster is not in the code page $code_page"
  PLAYER="$first $last" awk '{ sub(/\r$/, "") }
    index($0, " " ENVIRON["PLAYER"] " @") && !found { found = 1; print }' "$work/pilot.txt" \
    >"$work/player-line.txt"
  [[ -s $work/player-line.txt ]] || fail "the roster has no pilot named $first $last"
  local kills
  kills=$(awk '{ print ($1 == "^" ? $2 : $1) }' "$work/player-line.txt")
  [[ $kills == 001 ]] || fail "the player's roster line shows no victory: $(cat "$work/player-line.txt")"
}

for language in "${languages[@]}"; do
  case $language in
    de)
      locale=de_DE code_page=CP1252 first=Jörg last=Müller
      first_escaped='J\u00f6rg' last_escaped='M\u00fcller'
      program_dir="$work/de/Benutzer/Jörg/Tavrek Kampagne"
      game="$work/de/Spiele/IL-2 Stürmovik 1946"
      ;;
    ru)
      locale=ru_RU code_page=CP1251 first=Игорь last=Петров
      first_escaped='\u0418\u0433\u043e\u0440\u044c'
      last_escaped='\u041f\u0435\u0442\u0440\u043e\u0432'
      program_dir="$work/ru/Пользователи/Игорь/Таврек Кампания"
      game="$work/ru/Игры/Ил-2 Штурмовик 1946"
      ;;
    *)
      echo "unknown language $language (de or ru)" >&2
      exit 2
      ;;
  esac
  career_name="DGen_$first $last"
  career="$game/Missions/Campaign/UM/$career_name"
  GAME_FOLDER=$game WINDOWS_PATHS=1 WINDOWS_CODE_PAGE=$code_page \
    bash "$source_dir/scripts/prepare-sample.sh" "$program_dir" >/dev/null
  # A first start: no settings yet.
  rm "$program_dir/tavrek.ini"
  cp "$program" "$program_dir/tavrek.exe"
  mkdir -p "$game/Users"
  # The game's own career generator.
  printf 'MZ the game career generator\r\n' >"$game/DGen.exe"
  cp "$game/DGen.exe" "$work/game-dgen.exe"

  first_start
  start_career
  fly_and_score
  echo "Game start under Wine ($language, $code_page): DGen.exe replaced by the switch, a new" \
    "career in \"$career_name\", the flight scored ($(cat "$work/player-line.txt")) and the next" \
    "mission."
done
