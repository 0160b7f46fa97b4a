#!/usr/bin/env bash
# Runs a Windows program under Wine (Debian 12's wine64) in a throw-away Wine prefix:
# WINEPREFIX when set, else one under /tmp for this user, made at the first run. Wine's own
# messages stay out of the output (WINEDEBUG), and no Mono or Gecko installer is offered.
#
#   scripts/wine-run.sh <program.exe> [arguments...]
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-/tmp/tavrek-wine-$(id -u)}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec /usr/lib/wine/wine64 "$@"
