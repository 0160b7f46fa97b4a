#!/usr/bin/env bash
# Makes the README's pictures of the window anew, docs/main-window.png and
# docs/squadron-editor.png, from the Windows program (scripts/build-windows.sh) as a player sees
# it: under Wine on a screen of 1024 by 768, with the fonts of Windows that Wine brings (Tahoma
# for the window's texts, Marlett for the title bar's buttons: Debian's fonts-wine), the shipped
# sample unpacked where the README tells a player to put Tavrek, C:\Tavrek\, beside a game in
# C:\Games\IL-2 Sturmovik 1946\, and a fixed seed, so that one program gives the same pictures.
# The window's test driver works the window: Generate Mission scores the sample's flown mission
# (the main window), and every panel is opened (the squadron editor). Installs wine64, xvfb,
# imagemagick, locales and fonts-wine first (with sudo when not run as root).
#
#   scripts/make-readme-pictures.sh [<Windows build folder>]   (build-windows by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=$(realpath "${1:-build-windows}")
program=$build/program/tavrek.exe
driver=$build/tests/window_driver.exe
for file in "$program" "$driver"; do
  [[ -f $file ]] || { echo "$0: $file is missing; run scripts/build-windows.sh" >&2; exit 2; }
done

scripts/install-packages.sh --no-recommends wine64 xvfb imagemagick locales fonts-wine

export WINE_LOCALE=en_US TAVREK_SEED=1945
source scripts/wine-screen.sh
# With no window manager on the screen, Wine draws the windows' title bars itself.
"$source_dir/scripts/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
  >/dev/null 2>&1

drive_c=$WINEPREFIX/drive_c
shots=$work/shots
mkdir -p "$shots"
# Each picture from a fresh copy of the sample, as each test of the driver changes its folder.
picture() {
  local test=$1 shot=$2 picture=$3
  rm -rf "$drive_c/Tavrek" "$drive_c/Games"
  WINDOWS_PATHS=1 WINDOWS_DRIVE_C=$drive_c GAME_FOLDER="$drive_c/Games/IL-2 Sturmovik 1946" \
    bash "$source_dir/scripts/prepare-sample.sh" "$drive_c/Tavrek" >/dev/null
  cp "$program" "$drive_c/Tavrek/tavrek.exe"
  "$source_dir/scripts/wine-run.sh" "$driver" --gtest_filter="$test" 'C:\Tavrek\tavrek.exe' \
    'C:\Tavrek' "Z:${shots//\//\\}"
  [[ -f $shots/$shot ]] || { echo "$0: the driver saved no $shot" >&2; exit 1; }
  # No time or other varying chunk in the file: one window gives the same bytes.
  convert "$shots/$shot" -strip -define png:exclude-chunks=date,time "$source_dir/docs/$picture"
  echo "docs/$picture"
}
picture ProgramSession.TheDebriefingOfAScoredFlightStandsAcrossTheWindowEachLineWhole \
  debriefing.bmp main-window.png
picture ProgramSession.EveryControlHasItsNativeControlOnEveryPanel squadron-editor.bmp \
  squadron-editor.png
