#!/usr/bin/env bash
# The Windows program's window worked by its test driver under Wine, on the X screen of DISPLAY
# (scripts/test-windows.sh gives it a virtual one): each test of the driver in a fresh copy of
# the shipped sample, as each changes its program folder. The driver saves screenshots of the
# main window and of the squadron editor, which end as PNG files in <screenshot folder>. Last,
# the new campaign and its first mission once more from folders named in Russian letters.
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
mkdir -p "$screenshots"
mapfile -t tests < <("$wine_run" "$driver" --gtest_list_tests | tr -d '\r' |
  awk '/^[^ ]/ { suite = $1 } /^  [^ ]/ { print suite $1 }')
((${#tests[@]})) || { echo "The window's test driver lists no tests." >&2; exit 1; }
status=0
for index in "${!tests[@]}"; do
  test=${tests[index]}
  folder=$work/session$index
  WINDOWS_PATHS=1 bash "$source_dir/scripts/prepare-sample.sh" "$folder" >/dev/null
  cp "$program" "$folder/tavrek.exe"
  "$wine_run" "$driver" --gtest_filter="$test" "$(windows_path "$folder/tavrek.exe")" \
    "$(windows_path "$folder")" "$(windows_path "$screenshots")" || status=1
done
# A player of a Russian Windows: the new campaign and Generate Mission once more, by the window,
# with the program folder and the game folder named in Russian letters, under that system's code
# page (Windows-1251).
folder="$work/Пользователи/Игорь/Таврек Кампания"
GAME_FOLDER="$work/Игры/Ил-2 Штурмовик 1946" WINDOWS_PATHS=1 WINDOWS_CODE_PAGE=CP1251 \
  bash "$source_dir/scripts/prepare-sample.sh" "$folder" >/dev/null
cp "$program" "$folder/tavrek.exe"
WINE_LOCALE=ru_RU "$wine_run" "$driver" \
  --gtest_filter=ProgramSession.ANewCampaignFromTheBoxesAndStartThenGenerateMission \
  "$(windows_path "$folder/tavrek.exe")" "$(windows_path "$folder")" || status=1

for shot in "$screenshots"/*.bmp; do
  [[ -f $shot ]] || continue
  convert "$shot" "${shot%.bmp}.png"
  rm "$shot"
done
echo "Screenshots of the window in $screenshots: $(ls "$screenshots" | tr '\n' ' ')"
exit "$status"
