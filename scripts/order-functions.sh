#!/usr/bin/env bash
# Writes cmake/function_order.txt: the code sections of the functions the program runs in its
# usual jobs, in the order the linker is to lay them out, side by side, in the program's code.
# A start of the program touches only a few hundred of its functions, but without an order they
# lie scattered over all of its code, and every 64 KiB of code the start touches costs it a page
# fault. Laid out together, they take a fraction of those faults (app/CMakeLists.txt).
#
#   scripts/order-functions.sh <Release build folder> <benchmark folder>
#
# The build needs -DTAVREK_BENCHMARKS=ON; the benchmark folder is one laid out by its
# whole_process_benchmark (TAVREK_BENCH_FOLDER=<dir>), holding "sample" and "1000". Each job (a
# start that quits, a pass, a pass after the flown mission) runs once under callgrind on both
# campaigns; the functions are grouped by the first job that runs them (the sample's start first,
# since its runs are the shortest and feel every fault), the busiest first within a group.
# Regenerate the list after large changes: a function missing from it lies among the unlisted
# ones, and a name no longer built is skipped.
set -euo pipefail
if (($# != 2)); then
  echo "usage: $0 <Release build folder> <benchmark folder>" >&2
  exit 2
fi
program=$(cd "$1/program" && pwd)/tavrek
bench=$(cd "$2" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

profiles=()
for size in sample 1000; do
  for job in start pass flown; do
    root=$bench/$size
    from=$root/as_in_play
    [[ $job == flown ]] && from=$root/flown
    folder=$root/program
    # The campaign's settings name this folder, so the run takes place in it.
    find "$folder" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
    cp -a "$from/." "$folder/"
    cp "$program" "$folder/tavrek"
    out=$work/$size-$job.cg
    args=(generate)
    input=/dev/null
    if [[ $job == start ]]; then
      args=()
      input=$work/quit.txt
      [[ -f $input ]] || printf 'quit\n' >"$input"
    fi
    (cd "$folder" && TAVREK_SEED=12345 valgrind --tool=callgrind --demangle=no \
      --callgrind-out-file="$out" ./tavrek "${args[@]}" <"$input" >/dev/null 2>&1) || true
    [[ -s $out ]] || { echo "$0: no profile of the $job on $size" >&2; exit 1; }
    profiles+=("$out")
    echo "profiled the $job on $size" >&2
  done
done

python3 - "$repo/cmake/function_order.txt" "${profiles[@]}" <<'PY'
import re, sys

def functions_run(path):
    """Self cost of each function of the program's own object in a callgrind profile."""
    objects, names, cost = {}, {}, {}
    in_program, current, after_call = False, None, False
    def resolve(table, token):
        m = re.match(r'\((\d+)\)(?: (.*))?', token)
        if not m:
            return token
        if m.group(2):
            table[m.group(1)] = m.group(2)
        return table.get(m.group(1), token)
    for line in open(path, errors='replace'):
        if line.startswith('ob='):
            in_program = resolve(objects, line[3:].strip()).endswith('/tavrek')
        elif line.startswith('fn='):
            current = resolve(names, line[3:].strip()) if in_program else None
            after_call = False
        elif line.startswith(('cob=', 'cfn=')):
            if line.startswith('cob='):
                resolve(objects, line[4:].strip())
            else:
                resolve(names, line[4:].strip())
        elif line.startswith('calls='):
            after_call = True
        elif current and line[:1] and line[:1] in '0123456789+-*':
            fields = line.split()
            if after_call:
                after_call = False
            elif len(fields) >= 2:
                cost[current] = cost.get(current, 0) + int(fields[1])
    return cost

out, paths = sys.argv[1], sys.argv[2:]
# The marks around the code of the first job (platform/process_memory_posix.cpp maps what lies
# between them into the process in one step when it starts).
BEGIN, END = 'TavrekHotCodeBegin', 'TavrekHotCodeEnd'
seen, order = {BEGIN, END}, [BEGIN]
for path in paths:
    cost = functions_run(path)
    fresh = [name for name in cost if name not in seen and not name.endswith('.cold')]
    fresh.sort(key=lambda name: (-cost[name], name))
    seen.update(fresh)
    order += fresh
    if path == paths[0]:
        order.append(END)
def section_names(name):
    """The names of the sections GCC may have put the function in."""
    # A constructor or destructor is reported by its complete-object name (C1, D1), but its code
    # usually lies in the section of the base-object one (C2, D2), which the other aliases.
    names = [name]
    for match in re.finditer(r'([CD])[12](?=E)', name):
        for kind in '12':
            variant = name[:match.start() + 1] + kind + name[match.end():]
            if variant not in names:
                names.append(variant)
    # GCC puts a function in one of these, by what it knows of its use.
    return [prefix + each for each in names for prefix in ('.text.', '.text.startup.')]

# The linker takes no comments in the list: what it is and how it is made is said here.
with open(out, 'w') as file:
    for name in order:
        file.write(''.join(section + '\n' for section in section_names(name)))
print(f'{len(order) - 2} functions listed in {out}', file=sys.stderr)
PY
