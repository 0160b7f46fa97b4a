#!/usr/bin/env bash
# Prepares a working program folder from the shipped sample, so runs never change the shipped
# files: copies the README (the program's On-line Help), the reference data, the sample
# campaign, the sample game folder and the flown event log of the first mission into
# <target dir> and writes a tavrek.ini there that points the campaign and game folders at the
# copies. The target is used as the program folder (put
# or build the executable there).
#
#   scripts/prepare-sample.sh <target dir>
#   WINDOWS_PATHS=1 scripts/prepare-sample.sh <target dir>   (for tavrek.exe under Wine)
#
# GAME_FOLDER=<dir> puts the sample game folder there instead of <target dir>/sample/game.
# WINDOWS_DRIVE_C=<dir> (with WINDOWS_PATHS=1) names the folders under <dir>, a Wine prefix's
# drive_c, as the Windows program sees them there: C:\Tavrek\ for <dir>/Tavrek.
# WINDOWS_CODE_PAGE=CP1251 (with WINDOWS_PATHS=1) writes the folder names into the settings and
# the campaign in that code page, as the Windows program of a system with that ANSI code page
# reads them; the names here are UTF-8, as Wine passes them.
set -euo pipefail
if (($# != 1)); then
  echo "usage: $0 <target dir>" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
target=$(cd "$1" && pwd)

rm -rf "$target/sample"
mkdir -p "$target/sample"
cp -R "$source_dir/sample/campaign" "$source_dir/sample/flown" "$target/sample/"
game_copy=${GAME_FOLDER:-$target/sample/game}
rm -rf "$game_copy"
mkdir -p "$(dirname "$game_copy")"
cp -R "$source_dir/sample/game" "$game_copy"
game_copy=$(cd "$game_copy" && pwd)
cp "$source_dir/README.md" "$target/README.md"
mkdir -p "$target/data"
cp -R "$source_dir/data/." "$target/data/"
mkdir -p "$target/Backup"

program_folder="$target/"
campaign_folder="$target/sample/campaign/Okinawa45/"
game_folder="$game_copy/"
backup_folder="$target/Backup/Okinawa45_UM/"
campaign_file="${campaign_folder}campaign.tavrek"
# For the Windows program under Wine (WINDOWS_PATHS=1) the folders are named as it sees them:
# Wine shows the Unix root as drive Z:.
windows_path() {
  local path=$1
  local drive_c=${WINDOWS_DRIVE_C:+$(cd "$WINDOWS_DRIVE_C" && pwd)/}
  if [[ -n $drive_c && $path == "$drive_c"* ]]; then
    path=${path#"$drive_c"}
    printf 'C:\\%s' "${path//\//\\}"
  else
    printf 'Z:%s' "${path//\//\\}"
  fi
}
if [[ ${WINDOWS_PATHS:-0} == 1 ]]; then
  program_folder=$(windows_path "$program_folder")
  campaign_folder=$(windows_path "$campaign_folder")
  game_folder=$(windows_path "$game_folder")
  backup_folder=$(windows_path "$backup_folder")
fi
code_page=${WINDOWS_CODE_PAGE:-}
in_code_page() {
  if [[ -n $code_page ]]; then iconv -f UTF-8 -t "$code_page" ; else cat; fi
}
backup_folder=$(printf '%s' "$backup_folder" | in_code_page)

# The copied campaign keeps its backups in the program folder, as a new campaign does: the
# value line after "[BackUp]" in its campaign.tavrek names the folder.
# (The folder goes through the environment: awk -v would read its backslashes as escapes.)
BACKUP_FOLDER=$backup_folder LC_ALL=C awk '
  named { printf "%s\r\n", ENVIRON["BACKUP_FOLDER"]; named = 0; next }
  $0 == "[BackUp]\r" { named = 1 }
  { print }' "$campaign_file" >"$campaign_file.new"
mv "$campaign_file.new" "$campaign_file"

# The settings file: three folders, eleven option texts, then 65 key=value lines, in this order.
settings=(
  "$program_folder" "$campaign_folder" "$game_folder"
  "Two" "Default" "Default" "Default" "Moderate" "Full" "Full" "Squadron Defaults"
  "250 Kilometers" "Default" "Default"
  "MassedBombers=False" "FrontMovement=True" "CopyMission=False" "Dogfight=False" "Coop=False"
  "FBDActive=No" "AutoGeneration=False" "Primary=False" "DSTimes=True" "Paras=False"
  "Briefing=True" "ShipRoF=10.0" "HistDates=True" "IL2SCUse=False" "LogFileDate=None"
  "Tracking=True" "NoTransfers=False" "Night=False" "DGEN_Replacement=False" "TankDG=True"
  "TransitAlt=Default" "TgtEgressAlt=Transit Altitude" "TgtAlt=Transit Altitude"
  "TgtIngressAlt=Transit Altitude" "IPAlt=Transit Altitude" "TgtIngressOffset=Default"
  "IPOffset=Default" "TOStepAltBox=Default" "NormandyBase=False" "Death=False"
  "AirStarts=False" "TOCircle=Only Escorts & Escorted" "IECoordinates=Only Level Bombers Use"
  "CruiseSpeed=Default" "Language=English" "GameID=1946" "NGEN_Replacement=False"
  "SingleMap=False" "PalmTrees=True" "RuSupplyRate=1/Squadron/Day"
  "DeSupplyRate=1/Squadron/Day" "TrackPlayerRanks=True" "AircraftDowngrades=False"
  "LinkMax=False" "DataFiles=" "DeShipSkill=Rookie" "RuShipSkill=Rookie" "ShipSunk=False"
  "ActiveFront=True" "DDRoF=10.0" "BridgeRepairTime=1 Mission" "BornPlaceRadius=3000"
  "TimePassage=Normal" "ServerInfo=" "ServerActive=False" "Balance=Default"
  "SCPlaneLimits=No" "SCTimeLimits=No Time Limit" "SquadronManagement=False"
  "IngressSpeed=Default" "FixedStartDates=False" "CountStaticPlanes=Yes" "VoteLevel=100"
  "Radio=Campaign Default" "RandomNoseArt=False"
)
if ((${#settings[@]} != 79)); then
  echo "internal error: ${#settings[@]} settings lines instead of 79" >&2
  exit 1
fi
printf '%s\r\n' "${settings[@]}" | in_code_page >"$target/tavrek.ini"
echo "Sample prepared in $target"
