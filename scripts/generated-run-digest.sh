#!/usr/bin/env bash
# The generated campaigns' counterpart of sample-run-digest.sh: runs a built program on a
# campaign the whole-process benchmark laid out (TAVREK_BENCH_FOLDER=<dir>, which keeps
# "<dir>/<size>/as_in_play" and "<dir>/<size>/flown") with a fixed random seed, once for each of
# the benchmark's jobs (a start that quits, a pass, a pass after the flown mission), and prints a
# digest of every file each run leaves behind (run-log time stamps blanked). Two builds that write
# the same bytes print the same digest:
#
#   TAVREK_BENCH_FOLDER=/tmp/bench <build>/benchmarks/whole_process_benchmark \
#       --benchmark_filter=start/50000 --benchmark_repetitions=1
#   scripts/generated-run-digest.sh --compare <old tavrek> <new tavrek> /tmp/bench/50000
#
# The runs take place in "<dir>/<size>/program", which the benchmark uses too: its settings name
# that folder. A folder whose settings name another one (a copy of a laid-out folder) is refused.
set -euo pipefail

if [[ ${1:-} == --compare ]]; then
  if (($# != 4)); then
    echo "usage: $0 --compare <old program> <new program> <benchmark folder>/<size>" >&2
    exit 2
  fi
  source "$(dirname "$0")/compare-digests.sh"
  compare_digests "$0" "$2" "$3" "$4"
  exit
fi

if (($# != 2)); then
  echo "usage: $0 <program> <benchmark folder>/<size> | --compare <old> <new> <folder>/<size>" >&2
  exit 2
fi
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$2" && pwd)
for kept in as_in_play flown; do
  if [[ ! -d $root/$kept ]]; then
    echo "$root holds no $kept folder: lay it out with TAVREK_BENCH_FOLDER" >&2
    exit 2
  fi
done
folder=$root/program
# The settings' first three lines name the program folder, the campaign folder and the game
# folder, which a run writes into. A copy of a benchmark folder keeps the settings of the one it
# was copied from: run on it, the program would write into that one.
for kept in as_in_play flown; do
  settings=$root/$kept/tavrek.ini
  if [[ ! -f $settings ]]; then
    echo "$root/$kept holds no tavrek.ini: lay it out with TAVREK_BENCH_FOLDER" >&2
    exit 2
  fi
  line=0
  for what in program campaign game; do
    line=$((line + 1))
    named=$(sed -n "${line}p" "$settings" | tr -d '\r')
    named=${named%/}
    if [[ $named != "$folder" && $named != "$folder"/* ]]; then
      echo "$settings names ${named:-no folder} as the $what folder, outside $folder:" \
        "a run would write there. Run on the folder its settings name (a copy of it can be" \
        "mounted over that one in a private mount namespace)." >&2
      exit 2
    fi
  done
done
blank_stamps() { sed -E 's/^\[[0-9]{4}\/[0-9]{2}\/[0-9]{2} [0-9:.]+\]/[time]/'; }

for job in start pass flown; do
  from=$root/as_in_play
  [[ $job == flown ]] && from=$root/flown
  mkdir -p "$folder"
  find "$folder" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
  cp -a "$from/." "$folder/"
  cp "$program" "$folder/tavrek"
  if [[ $job == start ]]; then
    (cd "$folder" && printf 'quit\n' | TAVREK_SEED=20261208 ./tavrek >/dev/null 2>&1) || true
  else
    (cd "$folder" && TAVREK_SEED=20261208 ./tavrek generate </dev/null >/dev/null 2>&1) || true
  fi
  blank_stamps <"$folder/tavrekerror.txt" >"$folder/tavrekerror.txt.blank"
  mv "$folder/tavrekerror.txt.blank" "$folder/tavrekerror.txt"
  echo "== $job"
  (cd "$folder" && find . -type f ! -name tavrek -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
done
