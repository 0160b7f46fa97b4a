#!/usr/bin/env bash
# The README as a Windows player reads it first, for the package (scripts/build-windows.sh): its
# opening words, then the player's part (installing it on Windows, using it with the game,
# running it, what it does not do), then the rest in the README's own order (building it on
# Debian, the layout of the sources). Every line of the README is kept, each section whole.
#
#   scripts/player-readme.sh <README.md>
set -euo pipefail
if (($# != 1)); then
  echo "usage: $0 <README.md>" >&2
  exit 2
fi
LC_ALL=C awk '
  BEGIN {
    split("Installing it on Windows|Using it with the game|Running it|What it does not do",
          first, "|")
    for (i in first) rank[first[i]] = i
    section = 0
  }
  # A section runs from its "## " heading (a "### " one stays in the section above it) to the
  # next such heading.
  /^## / {
    section++
    title[section] = substr($0, 4)
    sub(/\r$/, "", title[section])
  }
  { text[section] = text[section] $0 "\n" }
  END {
    printf "%s", text[0]
    for (i = 1; i <= length(first); i++)
      for (s = 1; s <= section; s++)
        if (title[s] == first[i]) printf "%s", text[s]
    for (s = 1; s <= section; s++)
      if (!(title[s] in rank)) printf "%s", text[s]
  }
' "$1"
