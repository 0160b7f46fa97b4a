#!/usr/bin/env bash
# Tests the Windows build (scripts/build-windows.sh) under Wine, in a throw-away Wine prefix, on a
# virtual screen (Xvfb): the test programs of the platform layer, the listener and the whole
# campaign; the same campaign from the same seeds as the Linux program given, after a scored
# flight; the player's first start and the game's start of the program as its career generator,
# from folders named in German and in Russian letters, each under its language's code page; a
# program folder whose name that code page cannot hold, refused by name; the package a player
# unpacks, unpacked and started; and the program's window, worked by the test driver on a copy of
# the sample, which saves screenshots of every panel and of message boxes, under a German and a
# Russian code page, as PNG files in <Windows build>/screenshots/de and /ru. Installs wine64,
# xvfb, imagemagick, locales (the code pages' locales are made with localedef) and fonts-wine
# (the fonts of Windows that Wine brings: the window's Tahoma, the title bar's Marlett) first
# (with sudo when not run as root).
#
#   scripts/test-windows.sh <linux tavrek>
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# != 1)); then
  echo "usage: $0 <linux tavrek>" >&2
  exit 2
fi
linux_program=$1
build=${WINDOWS_BUILD_DIR:-build-windows}
jobs=${JOBS:-$(nproc)}

scripts/install-packages.sh --no-recommends wine64 xvfb imagemagick locales fonts-wine

source scripts/wine-screen.sh

ctest --test-dir "$build" --output-on-failure -j"$jobs"
scripts/compare-windows-mission.sh "$linux_program" "$build/program/tavrek.exe"
scripts/test-windows-game-start.sh "$build/program/tavrek.exe" de ru
scripts/test-windows-names.sh "$build/program/tavrek.exe"
scripts/test-windows-package.sh "$build"

# The window, worked by the test driver on this screen.
scripts/test-windows-window.sh "$build/program/tavrek.exe" "$build/tests/window_driver.exe" \
  "$build/screenshots"
