#!/usr/bin/env bash
# Tests the Windows build (scripts/build-windows.sh) under Wine, in a throw-away Wine prefix: the
# test programs of the platform layer, the listener and the whole campaign; the same mission
# from the same seed as the Linux program given; and the game's start of the program as its
# career generator. Installs wine64 first (with sudo when not run as root).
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

if ! dpkg-query -W -f='${Status}' wine64 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    wine64
fi

WINEPREFIX=$(mktemp -d)
export WINEPREFIX
# Wine's server still writes to the prefix for a moment after the last program: it is stopped,
# and waited for, before the prefix goes.
trap '/usr/lib/wine/wineserver -k >/dev/null 2>&1 || true; /usr/lib/wine/wineserver -w >/dev/null 2>&1 || true
rm -rf "$WINEPREFIX"' EXIT
# Made once here, so that the tests running side by side do not each try to make it.
scripts/wine-run.sh wineboot --init >/dev/null 2>&1

ctest --test-dir "$build" --output-on-failure -j"$jobs"
scripts/compare-windows-mission.sh "$linux_program" "$build/program/tavrek.exe"
scripts/test-windows-game-start.sh "$build/program/tavrek.exe"
