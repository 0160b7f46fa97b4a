#!/usr/bin/env bash
# The same seeds give the same campaign on Linux and on Windows: runs the Linux program and the
# Windows program (under Wine) each on a fresh copy of the shipped sample, hidden as a server
# tool starts them: a Generate Mission, the flight of that mission (the sample's flown event log
# in the game folder), and the next Generate Mission, which scores the flight and writes the
# next mission. Then compares every file of the two program folders, both ways: the campaign,
# the game folder, the backups and tavrek.ini alike, byte for byte; a file that only one of the
# two wrote is a difference too.
#
#   scripts/compare-windows-mission.sh <linux tavrek> <tavrek.exe>
set -euo pipefail
if (($# != 2)); then
  echo "usage: $0 <linux tavrek> <tavrek.exe>" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
linux_program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
windows_program=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seeds=(20261208 20261209)
# Files name the program folder as each system writes it: /tmp/x/linux-run/ on Linux, and on
# Windows Z:\tmp\x\windows\, which is as long. A backup's list of contents, which gives each
# file's size, then lists the same sizes.
linux_dir=$work/linux-run
windows_dir=$work/windows

# Each side: prepare, generate, fly, generate again. The flown log goes where the game's
# conf.ini names it.
bash "$source_dir/scripts/prepare-sample.sh" "$linux_dir" >/dev/null
cp "$linux_program" "$linux_dir/tavrek"
WINDOWS_PATHS=1 bash "$source_dir/scripts/prepare-sample.sh" "$windows_dir" >/dev/null
cp "$windows_program" "$windows_dir/tavrek.exe"
for step in 0 1; do
  if ((step == 1)); then
    cp "$source_dir/sample/flown/eventlog.lst" "$linux_dir/sample/game/eventlog.lst"
    cp "$source_dir/sample/flown/eventlog.lst" "$windows_dir/sample/game/eventlog.lst"
  fi
  (cd "$linux_dir" && TAVREK_SEED=${seeds[step]} ./tavrek generate >"$work/linux-$step.txt" 2>&1)
  (cd "$windows_dir" && TAVREK_SEED=${seeds[step]} "$source_dir/scripts/wine-run.sh" tavrek.exe \
    generate >"$work/windows-$step.txt" 2>&1)
done

# Not compared: each side's program, and the run logs, whose lines begin with the time.
skipped() {
  case $1 in
    ./tavrek | ./tavrek.exe | ./tavrekerror.txt | */tavrekerror.txt) return 0 ;;
  esac
  return 1
}
# Every file below a folder, relative to it, in byte order.
list_files() {
  (cd "$1" && find . -type f -print0) >"$2.unsorted"
  LC_ALL=C sort -z "$2.unsorted" >"$2"
}
list_files "$linux_dir" "$work/linux-files"
list_files "$windows_dir" "$work/windows-files"

# A file that names the program folder (the settings, the campaign's data folder) names it as
# each system writes it; that name, and the separators of the path it starts, are put the same
# way in both before the bytes are compared. So are the separators of the campaign's backup
# folder, which campaign.tavrek keeps relative to the program folder as each system writes it.
# The campaign record's own line of its digests (in campaign.tavrek and its backup copies)
# speaks for its bytes, the folder names among them, so it differs between the two sides: it
# stands as "<own digest>"; the test programs check it on both systems.
linux_folder="$linux_dir/"
windows_folder="Z:${work//\//\\}\\windows\\"
same_folder_name() {
  FOLDER=$1 perl -0pe 's/\Q$ENV{FOLDER}\E([^\r\n]*)/"<PROGRAM>\\" . ($1 =~ tr{\/}{\\}r)/ge;
    s/(\[BackUp\]\r?\n)([^\r\n]*)/$1 . ($2 =~ tr{\/}{\\}r)/ge;
    s/^(campaign\.tavrek=\d+ )[0-9a-f]{16}(\r?)$/$1<own digest>$2/mg' "$2"
}
# A backup's record of its copies (contents.bkl, contents.previous.bak, ...) gives each copy's
# digest, and the copy of campaign.tavrek names the program folder as its system writes it: its
# digest differs between the two sides while the copies, compared with the folder's name put the
# same way, are the same. So each digest is checked here against the copy it stands for, on its
# own side (64-bit FNV-1a of the copy's bytes), and stands in the comparison as "<digest right>"
# (or "<digest wrong>"); the copies themselves are compared like every other file.
digests_checked() {
  perl "$source_dir/scripts/backup-record-digests.pl" "$1"
}
status=0
compared=0
while IFS= read -r -d '' file; do
  skipped "$file" && continue
  if [[ ! -f "$windows_dir/$file" ]]; then
    echo "Only the Linux program wrote $file" >&2
    status=1
    continue
  fi
  compared=$((compared + 1))
  if [[ $file == */contents.* ]]; then
    digests_checked "$linux_dir/$file" >"$work/linux-side"
    digests_checked "$windows_dir/$file" >"$work/windows-side"
    if grep -q '<digest wrong>' "$work/linux-side" "$work/windows-side"; then
      echo "A digest in $file does not match the copy it stands for:" >&2
      grep -H '<digest wrong>' "$work/linux-side" "$work/windows-side" >&2
      status=1
    fi
  else
    same_folder_name "$linux_folder" "$linux_dir/$file" >"$work/linux-side"
    same_folder_name "$windows_folder" "$windows_dir/$file" >"$work/windows-side"
  fi
  if ! cmp -s "$work/linux-side" "$work/windows-side"; then
    echo "The two programs wrote different bytes to $file" >&2
    diff <(tr -d '\r' <"$work/linux-side") <(tr -d '\r' <"$work/windows-side") >"$work/diff" || true
    sed -n 1,20p "$work/diff" >&2
    status=1
  fi
done <"$work/linux-files"
while IFS= read -r -d '' file; do
  skipped "$file" && continue
  if [[ ! -f "$linux_dir/$file" ]]; then
    echo "Only the Windows program wrote $file" >&2
    status=1
  fi
done <"$work/windows-files"

# The run must have done what is compared: both missions written, the flight scored.
mission=sample/game/Missions/Campaign/UM/Tavrek/tavrekmission.mis
for side in "$linux_dir" "$windows_dir"; do
  [[ -f $side/$mission ]] || { echo "The program in $side installed no mission." >&2; status=1; }
  grep -q 'LogFileDate=\[' "$side/tavrek.ini" ||
    { echo "The program in $side scored no flight (tavrek.ini)." >&2; status=1; }
done
if ((status == 0)); then
  echo "Same bytes on Linux and on Windows after a scored flight and the next mission: $compared" \
    "files of the two program folders, the settings, the backups and the missions among them."
fi
exit "$status"
