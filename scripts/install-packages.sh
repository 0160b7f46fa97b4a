#!/usr/bin/env bash
# Installs those of the Debian packages named that are not installed yet, with sudo when not run
# as root. With --no-recommends first, the packages they only recommend stay out.
#
#   scripts/install-packages.sh [--no-recommends] <package>...
set -euo pipefail
apt_options=()
if [[ ${1:-} == --no-recommends ]]; then
  apt_options+=(--no-install-recommends)
  shift
fi
missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
((${#missing[@]})) || exit 0
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${apt_options[@]}" \
  "${missing[@]}"
