#!/usr/bin/env bash
# Runs a Windows program under Wine (Debian 12's wine64) in a throw-away Wine prefix:
# WINEPREFIX when set, else one under /tmp for this user, made at the first run. Wine's own
# messages stay out of the output (WINEDEBUG), and no Mono or Gecko installer is offered.
#
# WINE_LOCALE=de_DE (or ru_RU, ...) runs it under that language's ANSI code page (Windows-1252,
# Windows-1251), as a player's Windows of that language: Wine takes the code page from the Unix
# locale. A UTF-8 locale of the language gives it while file names and arguments still pass from
# here in UTF-8; one the system lacks is made once with localedef, in a folder of this user.
#
#   scripts/wine-run.sh <program.exe> [arguments...]
set -euo pipefail
if [[ -n ${WINE_LOCALE:-} ]]; then
  locales=${TMPDIR:-/tmp}/tavrek-locales-$(id -u)
  if [[ ! -f $locales/$WINE_LOCALE.UTF-8/LC_CTYPE ]]; then
    mkdir -p "$locales"
    # Made aside and moved in whole: runs side by side never see half a locale.
    making=$(mktemp -d "$locales/.making.XXXXXX")
    localedef -i "$WINE_LOCALE" -f UTF-8 "$making/$WINE_LOCALE.UTF-8" >/dev/null 2>&1 || true
    [[ -f $making/$WINE_LOCALE.UTF-8/LC_CTYPE ]] || {
      echo "wine-run.sh: no locale $WINE_LOCALE could be made (package locales?)" >&2
      exit 1
    }
    mv -T "$making/$WINE_LOCALE.UTF-8" "$locales/$WINE_LOCALE.UTF-8" 2>/dev/null || true
    rm -rf "$making"
  fi
  export LOCPATH=$locales
  unset LANG LANGUAGE LC_CTYPE LC_MESSAGES LC_COLLATE LC_NUMERIC LC_TIME LC_MONETARY
  export LC_ALL=$WINE_LOCALE.UTF-8
fi
export WINEPREFIX=${WINEPREFIX:-/tmp/tavrek-wine-$(id -u)}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec /usr/lib/wine/wine64 "$@"
