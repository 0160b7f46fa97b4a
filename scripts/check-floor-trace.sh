#!/usr/bin/env bash
# Holds the whole-process benchmark's floor to the program. For each job of
# whole_process_benchmark (a start, a pass, a pass after a flown mission) on the given campaigns,
# runs the program and then its floor from the same program folder under strace, and compares the
# files each read, wrote and removed and the folders each made, as benchmarks/floor/trace_sets.h
# derives them from the two traces. Prints, for the program, the files it opened for reading more
# than once and its flushes beside the floor's. Fails when the two differ.
#
#   scripts/check-floor-trace.sh <build folder> [sample|1000|10000|50000 ...]   (default: sample)
#
# The build needs -DTAVREK_BENCHMARKS=ON. The campaigns are laid out by the benchmark in a
# temporary folder, or in TAVREK_BENCH_FOLDER when it is set (a folder it laid out before is used
# as it is).
set -euo pipefail
if (($# < 1)); then
  echo "usage: $0 <build folder> [sample|1000|10000|50000 ...]" >&2
  exit 2
fi
bench=$(cd "$1/benchmarks" && pwd)
shift
sizes=("$@")
((${#sizes[@]})) || sizes=(sample)
command -v strace >/dev/null || { echo "$0: strace is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layout=${TAVREK_BENCH_FOLDER:-$work/bench}
mkdir -p "$layout"
layout=$(cd "$layout" && pwd)
missing=()
for size in "${sizes[@]}"; do
  [[ -f $layout/$size/floor_flown.txt ]] || missing+=("$size")
done
if ((${#missing[@]})); then
  # One pair of each job lays the campaign out and surveys the program for the floor's plans.
  TAVREK_BENCH_FOLDER=$layout "$bench/whole_process_benchmark" --benchmark_repetitions=1 \
    --benchmark_filter="^(start|pass|flown)/($(IFS='|'; echo "${missing[*]}"))/" >/dev/null
fi

traced=(strace -f -y -s 0 -qq -e
  trace=%file,read,pread64,readv,preadv,write,pwrite64,writev,pwritev,fsync,fdatasync,ftruncate,fallocate,sendfile,copy_file_range)
failed=0
for size in "${sizes[@]}"; do
  root=$layout/$size
  folder=$root/program
  for job in start pass flown; do
    from=$root/as_in_play
    [[ $job == flown ]] && from=$root/flown
    input=/dev/null
    arguments=(generate)
    [[ $job == start ]] && input=$root/quit.txt && arguments=()
    restore() {
      find "$folder" -mindepth 1 -maxdepth 1 ! -name tavrek -exec rm -rf {} +
      cp -a "$from/." "$folder/"
      (cd "$folder" && find . -type f ! -name tavrek | sed 's|^\./||' | LC_ALL=C sort) >"$work/before"
    }
    restore
    (cd "$folder" && TAVREK_SEED=20261208 "${traced[@]}" -o "$work/program.trace" \
      ./tavrek "${arguments[@]}" <"$input" >/dev/null 2>&1) || true
    "$bench/floor_trace_sets" "$work/program.trace" "$folder" "$work/before" --counts \
      >"$work/program.sets"
    restore
    (cd "$folder" && "${traced[@]}" -o "$work/floor.trace" \
      "$bench/whole_process_floor" --fsync "$root/floor_$job.txt" </dev/null)
    "$bench/floor_trace_sets" "$work/floor.trace" "$folder" "$work/before" --counts \
      >"$work/floor.sets"

    echo "== $job/$size: $(grep -c '^read ' "$work/program.sets") files read," \
      "$(grep -c '^write ' "$work/program.sets") written," \
      "$(grep -c '^remove ' "$work/program.sets") removed"
    sets='^(folder|read|remove|write) '
    if ! diff -u --label program --label floor <(grep -E "$sets" "$work/program.sets") \
      <(grep -E "$sets" "$work/floor.sets"); then
      echo "The floor of $job/$size does other file work than the program." >&2
      failed=1
    fi
    awk '$1 == "opened" && $2 > 1 { print "  program opened " $3 " " $2 " times" }' \
      "$work/program.sets"
    echo "  program: $(grep '^flushes' "$work/program.sets")"
    echo "  floor:   $(grep '^flushes' "$work/floor.sets")"
  done
done
exit $failed
