#!/usr/bin/env bash
# The same seed gives the same mission on Linux and on Windows: runs the Linux program and the
# Windows program (under Wine) each on a fresh copy of the shipped sample, hidden as a server
# tool starts them, with one fixed seed, and compares the missions they install, and the
# campaign files they leave, byte for byte.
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
seed=20261208

bash "$source_dir/scripts/prepare-sample.sh" "$work/linux" >/dev/null
cp "$linux_program" "$work/linux/tavrek"
(cd "$work/linux" && TAVREK_SEED=$seed ./tavrek generate >output.txt 2>&1)

WINDOWS_PATHS=1 bash "$source_dir/scripts/prepare-sample.sh" "$work/windows" >/dev/null
cp "$windows_program" "$work/windows/tavrek.exe"
(cd "$work/windows" &&
  TAVREK_SEED=$seed "$source_dir/scripts/wine-run.sh" tavrek.exe generate >output.txt 2>&1)

# Every file below the sample's campaign and game folders, the mission among them. A file that
# names the program folder (the campaign's data folder, its backup folder) names it as each
# system writes it; that name, and the separators of the path it starts, are put the same way in
# both before the bytes are compared.
linux_folder="$work/linux/"
windows_folder="Z:${work//\//\\}\\windows\\"
same_folder_name() {
  FOLDER=$1 perl -0pe 's/\Q$ENV{FOLDER}\E([^\r\n]*)/"<PROGRAM>\\" . ($1 =~ tr{\/}{\\}r)/ge' "$2"
}
status=0
compared=0
cd "$work/linux/sample"
while IFS= read -r -d '' file; do
  compared=$((compared + 1))
  if [[ ! -f "$work/windows/sample/$file" ]]; then
    echo "Only the Linux program wrote $file" >&2
    status=1
  elif ! cmp -s <(same_folder_name "$linux_folder" "$file") \
    <(same_folder_name "$windows_folder" "$work/windows/sample/$file"); then
    echo "The two programs wrote different bytes to $file" >&2
    diff <(tr -d '\r' <"$file") <(tr -d '\r' <"$work/windows/sample/$file") | head -20 >&2 || true
    status=1
  fi
done < <(find . -type f ! -name tavrek.ini -print0 | LC_ALL=C sort -z)
if ! ls "$work/linux/sample/game/Missions/Campaign/UM/Tavrek/tavrekmission.mis" >/dev/null 2>&1 &&
  ! find "$work/linux/sample/game/Missions" -name 'tavrekmission.mis' | grep -q .; then
  echo "The Linux program installed no mission." >&2
  status=1
fi
if ((status == 0)); then
  echo "Same bytes on Linux and on Windows: $compared files of the sample, the mission among them."
fi
exit "$status"
