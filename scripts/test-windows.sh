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

packages=(wine64 xvfb imagemagick locales fonts-wine)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

WINEPREFIX=$(mktemp -d)
export WINEPREFIX
work=$(mktemp -d)
# A screen of 1024 by 768 for every Windows program here; the X server takes a free display
# number and tells it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
# Wine's server still writes to the prefix for a moment after the last program: it is stopped,
# and waited for, before the prefix goes; the screen after it.
trap '/usr/lib/wine/wineserver -k >/dev/null 2>&1 || true; /usr/lib/wine/wineserver -w >/dev/null 2>&1 || true
kill "$xvfb" 2>/dev/null || true
rm -rf "$WINEPREFIX" "$work"' EXIT
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
# Made once here, so that the tests running side by side do not each try to make it.
scripts/wine-run.sh wineboot --init >/dev/null 2>&1
# The fonts of Windows that Wine brings, where Wine finds them in every prefix: the system's
# Fonts folder.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

ctest --test-dir "$build" --output-on-failure -j"$jobs"
scripts/compare-windows-mission.sh "$linux_program" "$build/program/tavrek.exe"
scripts/test-windows-game-start.sh "$build/program/tavrek.exe" de ru
scripts/test-windows-names.sh "$build/program/tavrek.exe"
scripts/test-windows-package.sh "$build"

# The window, worked by the test driver on this screen.
scripts/test-windows-window.sh "$build/program/tavrek.exe" "$build/tests/window_driver.exe" \
  "$build/screenshots"
