#!/bin/sh
# The mouse in the real fourview, in an X server of its own: a left drag
# across the drawing pauses the circle/hyperbola's series and turns it, the
# wheel steps it; the window's picture against fourview-replay's for the
# keys the drag and the wheel stand for (Space, a "+" for every two screen
# pixels, Right for a notch up), pixel for pixel once the scale is undone.
#   window_drag_test.sh FOURVIEW FOURVIEW-REPLAY E2E_COMPARE
set -u
fourview=$1 replay=$2 compare=$3

for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/fourview-drag.XXXXXX")
xvfb="" program="" keep=""
finish() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    if [ -n "$keep" ]; then echo "pictures and logs kept in $work"; else rm -rf "$work"; fi
}
trap finish EXIT
fail() {
    echo "FAIL: $*"
    keep=1
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
i=0
while [ ! -s "$work/display" ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" SDL_AUDIODRIVER=dummy \
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=nl_NL.UTF-8 "$fourview" >"$work/fourview.log" 2>&1 &
program=$!
window=$(timeout 30 xdotool search --sync --name '^fourview$' | head -n 1)
[ -n "$window" ] || fail "no fourview window: $(cat "$work/fourview.log")"
timeout 20 xdotool windowfocus --sync "$window" || fail "cannot focus the window"

shoot() { timeout 20 import -window "$window" "png:$1" 2>>"$work/import.log"; }
running() { kill -0 "$program" 2>/dev/null; }
# Until the picture has stood still for a second and the program sleeps.
settle() {
    n=0
    shoot "$work/before.png"
    while :; do
        n=$((n + 1))
        [ $n -gt 60 ] && fail "the window never stood still"
        running || fail "fourview ended: $(cat "$work/fourview.log")"
        sleep 0.5
        shoot "$work/mid.png"
        sleep 0.5
        shoot "$work/after.png"
        if "$compare" "$work/before.png" "$work/mid.png" >/dev/null &&
            "$compare" "$work/before.png" "$work/after.png" >/dev/null &&
            grep -q '^State:.*S' "/proc/$program/status"; then
            return 0
        fi
        mv "$work/after.png" "$work/before.png"
    done
}
x() { timeout 20 xdotool "$@" || fail "xdotool $*"; }

# The welcome pages, then the circle/hyperbola from the figure menu with its
# defaults, and " -> AFBEELDEN".
for key in a Escape 7 Tab Down Return Down Return Return Return Return Return; do
    settle
    x key "$key"
done
settle
# A drag while the series runs: the window is the screen enlarged twice
# (1280x960 on this desktop), so 40 pixels of the window are ten degrees.
x mousemove --window "$window" 640 480
x key Return
sleep 0.3
x mousedown 1
x mousemove_relative -- 40 0
x mouseup 1
settle
grep -q '^State:.*S' "/proc/$program/status" || fail "the series did not pause"
# Back to 0 degrees, then a drag of 60 window pixels on balance (forward,
# back, forward again, a move of an odd number of pixels among them): 30
# screen pixels, fifteen degrees; then two notches up, two images.
x key Home
settle
x mousedown 1
x mousemove_relative -- 20 0
x mousemove_relative -- 20 0
x mousemove_relative -- -20 0
x mousemove_relative -- 20 0
x mousemove_relative -- 19 0
x mousemove_relative -- 1 0
x mouseup 1
settle
x click 4
x click 4
settle
shoot "$work/window.png"

plus=$(printf '+ %.0s' 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15)
echo "a esc 7 tab down enter down enter enter enter enter enter enter space@0 home $plus right right" |
    "$replay" - "$work/replay" >"$work/replay.log" 2>&1 || fail "fourview-replay: $(cat "$work/replay.log")"
"$compare" "$work/window.png" "$work/replay/final.png" >"$work/compare.log" ||
    fail "the window differs from fourview-replay's picture of the keys: $(cat "$work/compare.log")"
cat "$work/compare.log"
grep -q ' 2/  9 :  95' "$work/replay/final.txt" || fail "the replay is not at 95 degrees: $(head -n 1 "$work/replay/final.txt")"
echo "drag and wheel: $(head -n 1 "$work/replay/final.txt")"
