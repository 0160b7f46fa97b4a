#!/usr/bin/env bash
# Measures whole runs of the program against their least-work floor, as a user's machine sees
# them: whole_process_benchmark's pairs (the program and its floor one right after the other), at
# least 15 of each job, interleaved at random, all on one core, on the shipped sample and the
# generated campaigns of 1,000 and 10,000 locations. Prints the table of medians: wall and CPU
# time, peak resident memory and minor page faults of program and floor, and their ratios.
#
#   scripts/measure-whole-process.sh <build folder> [pairs]     (default: 15 pairs)
#
# The build needs -DTAVREK_BENCHMARKS=ON (a Release build for figures worth comparing).
# CORE=<n> picks the core (default: the last one); TAVREK_PROGRAM=<path> measures another build
# of the program against the same floor; SIZES="sample 1000" measures fewer campaigns; the
# benchmark's whole output goes to $BENCHMARK_OUTPUT when that is set.
set -euo pipefail
if (($# < 1)); then
  echo "usage: $0 <build folder> [pairs]" >&2
  exit 2
fi
benchmark=$(cd "$1/benchmarks" && pwd)/whole_process_benchmark
pairs=${2:-15}
if ((pairs < 15)); then
  echo "$0: a median of fewer than 15 pairs is too easily moved by one slow run" >&2
  exit 2
fi
core=${CORE:-$(($(nproc) - 1))}
read -r -a sizes <<<"${SIZES:-sample 1000 10000}"
output=${BENCHMARK_OUTPUT:-/dev/null}

echo "Pinned to core $core, $pairs pairs of each job."
taskset -c "$core" "$benchmark" \
  --benchmark_filter="^(start|pass|flown)/($(IFS='|'; echo "${sizes[*]}"))/" \
  --benchmark_repetitions="$pairs" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true | tee "$output" | sed -n '/^Medians of the pairs/,$p'
