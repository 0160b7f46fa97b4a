#!/usr/bin/env bash
# Installs what is needed and builds everything once with clang, instrumented for AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer's coverage (light optimisation: the build is most of this
# step's time), and runs every test but the sweeps (the shipped battles played out, the program
# killed at every change it makes). A second build without the sanitizers, lightly optimised, runs
# the one test that cannot run under them and the sweeps. Then the fuzz targets of the first build
# run for their shared time budget (FUZZ_SECONDS). The benchmarks are built too, so they keep
# compiling. Last, the Windows program is cross-built and tested under Wine
# (scripts/build-windows.sh, scripts/test-windows.sh). The libraries and the test programs are
# compiled in unity batches (TAVREK_UNITY_BUILD), so each build parses the main window's header a
# few dozen times rather than once per file. The sanitized test programs run as a few shards each
# (TAVREK_TEST_SHARDS) rather than one process per test case, whose start under the sanitizers costs
# more than most cases. Each step prints its wall and processor time.
set -euo pipefail
cd "$(dirname "$0")/.."
# step <name> <command...>: runs the command and tells how long it took.
step() {
  local name=$1
  shift
  local TIMEFORMAT="step $name: %0R s wall, %0U s user, %0S s sys"
  time "$@"
}
scripts/install-deps.sh
jobs=$(nproc)
build=${BUILD_DIR:-build-ci}

CXX=clang++ step configure cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DTAVREK_FUZZ=ON -DTAVREK_TESTS=ON -DTAVREK_BENCHMARKS=ON -DTAVREK_TEST_SHARDS=8
step build cmake --build "$build" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  step test ctest --test-dir "$build" --output-on-failure -j"$jobs" --label-exclude sweep

# One build without the sanitizers, lightly optimised, makes the programs that do not run under
# them, in one go: the listener out of descriptors cannot, as the sanitizers need descriptors of
# their own (its program is on the listener alone); the sweep of the shipped battles plays every
# battle to its end over many seeds, which under the sanitizers would take a quarter of an hour
# of this run on two cores, in this build a few minutes (at -O1 half of what it takes
# unoptimised, for a minute more of building; its program is built on the career runs' helpers
# alone); and the kill sweeps of the whole-campaign tests start and kill the program thousands of
# times, some seven times faster here. They try the files a kill leaves, which the sanitizers do
# not look at; every path they take runs under the sanitizers in the other tests.
plain=$build-plain
CXX=clang++ step configure-plain cmake -S . -B "$plain" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DTAVREK_TESTS=ON
step build-plain cmake --build "$plain" -j"$jobs" --target listener_descriptor_tests battle_sweep_tests \
  whole_campaign_tests
step test-descriptors "$plain/tests/listener_descriptor_tests"
step test-sweep ctest --test-dir "$plain" --output-on-failure -j"$jobs" --label-regex sweep
BUILD_DIR=$build step fuzz scripts/run-fuzz.sh
step build-windows scripts/build-windows.sh
ASAN_OPTIONS=detect_leaks=0 step test-windows scripts/test-windows.sh "$build/program/tavrek"
