#!/usr/bin/env bash
# Cross-builds the Windows program with Debian 12's mingw-w64: tavrek.exe, a desktop program
# (its window is the main window; started by the game it opens none) linked statically, so that
# it needs no DLL beyond those of Windows, with its data folder beside it in <build>/program.
# Then packs what a player unpacks beside the game into <build>/tavrek-windows.zip: a folder
# Tavrek holding tavrek.exe, data\, README.txt (this README as text with CR LF line ends, the
# player's part first: scripts/player-readme.sh) and INSTALL.txt
# (docs/install-beside-the-game.txt). With TESTS=1 (the default) it also builds the
# test programs that run under Wine, against GoogleTest cross-built from Debian's googletest
# sources. A light optimisation and no debug information keep the build short. Installs the
# Debian packages it needs first (with sudo when not run as root). The build folder is
# WINDOWS_BUILD_DIR, build-windows by default.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${WINDOWS_BUILD_DIR:-build-windows}")
tests=${TESTS:-1}
jobs=${JOBS:-$(nproc)}

scripts/install-packages.sh --no-recommends cmake make g++-mingw-w64-x86-64-posix googletest zip

toolchain=$root/cmake/windows-toolchain.cmake
test_options=(-DTAVREK_TESTS=OFF)
if [[ $tests == 1 ]]; then
  gtest=$build/googletest
  if [[ ! -f $gtest/lib/cmake/GTest/GTestConfig.cmake ]]; then
    cmake -S /usr/src/googletest -B "$build/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1" \
      -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$build/googletest-build" -j"$jobs" --target install >/dev/null
  fi
  test_options=(-DTAVREK_TESTS=ON -DGTest_DIR="$gtest/lib/cmake/GTest")
fi

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1" "${test_options[@]}" >/dev/null
# A source changed while the build ran (a checkout, a merge, an editor) leaves objects that were
# built before the change and are not looked at again in the same run: built against another
# form of a header, they read the program's structures at the wrong places. Each further run
# rebuilds what such a change made old, until a whole run saw the sources unchanged.
stamp=$(mktemp "$build/.build-start.XXXXXX")
while true; do
  touch "$stamp"
  cmake --build "$build" -j"$jobs"
  changed=$(find "$root" -path "$build" -prune -o -path "$root/build*" -prune -o -path "$root/.git" \
    -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name 'CMakeLists.txt' -o -name '*.cmake' \
    -o -name '*.rc' -o -name '*.manifest' \) -newer "$stamp" -print -quit)
  [[ -z $changed ]] && break
  echo "The sources changed while the build ran ($changed, ...): building again." >&2
done
rm -f "$stamp"
echo "Windows program: $build/program/tavrek.exe"

# The package. Texts get Windows line ends, and the README a UTF-8 mark at its start, so that
# Notepad shows its letters right. Every entry has the same time and the entries go in sorted
# order, so one source gives the same package.
package=$build/package
rm -rf "$package" "$build/tavrek-windows.zip"
mkdir -p "$package/Tavrek"
cp "$build/program/tavrek.exe" "$package/Tavrek/"
cp -R "$build/program/data" "$package/Tavrek/data"
# The source tree's own marks (.gitkeep) are nothing for a player.
find "$package/Tavrek/data" -name '.*' -delete
{
  printf '\xef\xbb\xbf'
  scripts/player-readme.sh README.md | sed 's/\r$//; s/$/\r/'
} >"$package/Tavrek/README.txt"
sed 's/\r$//; s/$/\r/' docs/install-beside-the-game.txt >"$package/Tavrek/INSTALL.txt"
stamp=${SOURCE_DATE_EPOCH:+@$SOURCE_DATE_EPOCH}
find "$package" -exec touch -h -d "${stamp:-2026-01-01 00:00:00 UTC}" {} +
(cd "$package" && find Tavrek | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$build/tavrek-windows.zip")
echo "Windows package: $build/tavrek-windows.zip"
