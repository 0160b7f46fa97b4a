#!/usr/bin/env bash
# The Windows program's window worked by its test driver under Wine, on the X screen of DISPLAY
# (scripts/test-windows.sh gives it a virtual one): each test of the driver in a fresh copy of
# the shipped sample, as each changes its program folder, under a German Windows's code page
# (Windows-1252). Last, every panel, the new campaign and its first mission once more from
# folders named in Russian letters, under that system's code page (Windows-1251). The tests of a
# program folder whose path is longer than the system's file dialogs take run in one such
# folder, under the German code page. The driver saves screenshots of the main window, of every
# editor and settings panel and of message boxes, which end as PNG files in
# <screenshot folder>/de and <screenshot folder>/ru.
#
#   scripts/test-windows-window.sh <tavrek.exe> <window_driver.exe> <screenshot folder>
set -euo pipefail
if (($# != 3)); then
  echo "usage: $0 <tavrek.exe> <window_driver.exe> <screenshot folder>" >&2
  exit 2
fi
[[ -n ${DISPLAY:-} ]] || { echo "$0: no X screen (DISPLAY)" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
wine_run=$source_dir/scripts/wine-run.sh
program=$(realpath "$1")
driver=$(realpath "$2")
screenshots=$(realpath -m "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# With no window manager on the screen, Wine draws the windows' title bars itself.
"$wine_run" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
rm -rf "$screenshots"
mkdir -p "$screenshots/de" "$screenshots/ru"
mapfile -t tests < <("$wine_run" "$driver" --gtest_list_tests | tr -d '\r' |
  awk '/^[^ ]/ { suite = $1 } /^  [^ ]/ { print suite $1 }' | grep -v '^LongPathSession\.')
((${#tests[@]})) || { echo "The window's test driver lists no tests." >&2; exit 1; }
status=0
for index in "${!tests[@]}"; do
  test=${tests[index]}
  folder=$work/session$index
  WINDOWS_PATHS=1 bash "$source_dir/scripts/prepare-sample.sh" "$folder" >/dev/null
  cp "$program" "$folder/tavrek.exe"
  WINE_LOCALE=de_DE "$wine_run" "$driver" --gtest_filter="$test" \
    "$(windows_path "$folder/tavrek.exe")" "$(windows_path "$folder")" \
    "$(windows_path "$screenshots/de")" || status=1
done
# A program folder deep in the player's documents: its path, as Windows names it, near 300
# characters long. A Windows program may not start another from a path that long, so each test's
# program is started as a player of the game under Wine starts it, from its folder; the driver
# takes the window that comes.
mapfile -t long_path_tests < <("$wine_run" "$driver" --gtest_list_tests | tr -d '\r' |
  awk '/^[^ ]/ { suite = $1 } /^  [^ ]/ { print suite $1 }' | grep '^LongPathSession\.')
for index in "${!long_path_tests[@]}"; do
  folder="$work/long$index/Dokumente/Flugsimulation$(printf ' und Flugsimulation%.0s' {1..6})"
  folder+="/Kampagnen$(printf ' und Kampagnen%.0s' {1..8})/Tavrek Programm"
  WINDOWS_PATHS=1 bash "$source_dir/scripts/prepare-sample.sh" "$folder" >/dev/null
  cp "$program" "$folder/tavrek.exe"
  (cd "$folder" && WINE_LOCALE=de_DE "$wine_run" tavrek.exe >/dev/null 2>&1) &
  started=$!
  WINDOW_DRIVER_PROGRAM_STARTED=1 WINE_LOCALE=de_DE "$wine_run" "$driver" \
    --gtest_filter="${long_path_tests[index]}" "$(windows_path "$folder/tavrek.exe")" \
    "$(windows_path "$folder")" "$(windows_path "$screenshots/de")" || status=1
  wait "$started" || true
done

# A player of a Russian Windows: every panel, then the new campaign and Generate Mission once
# more, by the window, with the program folder and the game folder named in Russian letters,
# under that system's code page (Windows-1251).
folder="$work/Пользователи/Игорь/Таврек Кампания"
GAME_FOLDER="$work/Игры/Ил-2 Штурмовик 1946" WINDOWS_PATHS=1 WINDOWS_CODE_PAGE=CP1251 \
  bash "$source_dir/scripts/prepare-sample.sh" "$folder" >/dev/null
cp "$program" "$folder/tavrek.exe"
WINE_LOCALE=ru_RU "$wine_run" "$driver" \
  --gtest_filter=ProgramSession.EveryControlHasItsNativeControlOnEveryPanel:ProgramSession.ANewCampaignFromTheBoxesAndStartThenGenerateMission \
  "$(windows_path "$folder/tavrek.exe")" "$(windows_path "$folder")" \
  "$(windows_path "$screenshots/ru")" || status=1

for shot in "$screenshots"/*/*.bmp; do
  [[ -f $shot ]] || continue
  convert "$shot" "${shot%.bmp}.png"
  rm "$shot"
done
echo "Screenshots of the window in $screenshots: $(cd "$screenshots" && ls */* | tr '\n' ' ')"
exit "$status"
