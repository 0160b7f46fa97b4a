#!/usr/bin/env bash
# Installs what is needed and builds everything once with clang, instrumented for
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage (light optimisation:
# the build is most of this step's time), and runs every test but the sweep of the shipped
# battles. A second build without the sanitizers, unoptimised, runs the one test that cannot run
# under them and the sweep. Then the fuzz targets of the first build run for their shared time
# budget (FUZZ_SECONDS). The benchmarks are built too, so they keep compiling. Last, the Windows
# program is cross-built and tested under Wine (scripts/build-windows.sh,
# scripts/test-windows.sh).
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
  ctest --test-dir "$build" --output-on-failure -j"$jobs" --label-exclude sweep

# The listener out of descriptors cannot run under the sanitizers, which need descriptors of
# their own: one program, on the listener alone, built without them and unoptimised.
plain=$build-plain
CXX=clang++ cmake -S . -B "$plain" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  -DTAVREK_TESTS=ON
cmake --build "$plain" -j"$jobs" --target listener_descriptor_tests
"$plain/tests/listener_descriptor_tests"
# The sweep of the shipped battles plays every battle to its end over many seeds; under the
# sanitizers it would take a quarter of an hour of this run on two cores, in this build a few
# minutes. Its program is built on the career runs' helpers alone.
cmake --build "$plain" -j"$jobs" --target battle_sweep_tests
ctest --test-dir "$plain" --output-on-failure -j"$jobs" --label-regex sweep
BUILD_DIR=$build scripts/run-fuzz.sh
scripts/build-windows.sh
ASAN_OPTIONS=detect_leaks=0 scripts/test-windows.sh "$build/program/tavrek"
