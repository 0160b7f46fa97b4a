#!/usr/bin/env bash
# Installs what is needed and builds everything once with clang, instrumented for
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage (light optimisation:
# the build is most of this step's time). Then runs every test, the one test that cannot run
# under the sanitizers from a small build without them, and the fuzz targets of the first build
# for their shared time budget (FUZZ_SECONDS). The benchmarks are built too, so they keep
# compiling. Last, the Windows program is cross-built and tested under Wine
# (scripts/build-windows.sh, scripts/test-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
build=${BUILD_DIR:-build-ci}

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DTAVREK_FUZZ=ON -DTAVREK_TESTS=ON -DTAVREK_BENCHMARKS=ON
cmake --build "$build" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$build" --output-on-failure -j"$jobs"

# The listener out of descriptors cannot run under the sanitizers, which need descriptors of
# their own: one small program, on the listener alone, built without them and unoptimised.
plain=$build-plain
CXX=clang++ cmake -S . -B "$plain" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  -DTAVREK_TESTS=ON
cmake --build "$plain" -j"$jobs" --target listener_descriptor_tests
"$plain/tests/listener_descriptor_tests"
BUILD_DIR=$build scripts/run-fuzz.sh
scripts/build-windows.sh
ASAN_OPTIONS=detect_leaks=0 scripts/test-windows.sh "$build/program/tavrek"
