# Sourced by the scripts that run the Windows programs under Wine. Sets up a throw-away Wine
# prefix (WINEPREFIX) and a scratch folder (work), both removed when the sourcing script exits,
# and a virtual screen of 1024 by 768 (DISPLAY): the X server takes a free display number and
# tells it. The prefix is made once here, so that programs started side by side do not each try
# to make it, with the fonts of Windows that Wine brings in its system Fonts folder, where Wine
# finds them.
WINEPREFIX=$(mktemp -d)
export WINEPREFIX
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
# Wine's server still writes to the prefix for a moment after the last program: it is stopped,
# and waited for, before the prefix goes; the screen after it.
trap '/usr/lib/wine/wineserver -k >/dev/null 2>&1 || true; /usr/lib/wine/wineserver -w >/dev/null 2>&1 || true
kill "$xvfb" 2>/dev/null || true
rm -rf "$WINEPREFIX" "$work"' EXIT
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
"$(dirname "${BASH_SOURCE[0]}")/wine-run.sh" wineboot --init >/dev/null 2>&1
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
