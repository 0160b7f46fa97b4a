#!/usr/bin/env bash
# Cross-builds the Windows program with Debian 12's mingw-w64: tavrek.exe, a console program
# linked statically (it needs no DLL beyond those of Windows), with its data folder beside it
# in <build>/program. With TESTS=1 (the default) it also builds the test programs that run
# under Wine, against GoogleTest cross-built from Debian's googletest sources. A light
# optimisation and no debug information keep the build short. Installs the Debian packages it
# needs first (with sudo when not run as root). The build folder is WINDOWS_BUILD_DIR,
# build-windows by default.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${WINDOWS_BUILD_DIR:-build-windows}")
tests=${TESTS:-1}
jobs=${JOBS:-$(nproc)}

packages=(cmake make g++-mingw-w64-x86-64-posix googletest)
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
cmake --build "$build" -j"$jobs"
echo "Windows program: $build/program/tavrek.exe"
