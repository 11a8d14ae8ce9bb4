#!/bin/sh
# The mouse in the real fourview, in an X server of its own: a left drag
# across the drawing pauses the circle/hyperbola's series and turns it, the
# wheel steps it; the window's picture against fourview-replay's for the
# keys the drag and the wheel stand for (Space, a "+" for every two screen
# pixels across and an Up for every two up, Right for a notch up), pixel for
# pixel once the scale is undone.
#   window_drag_test.sh FOURVIEW FOURVIEW-REPLAY E2E_COMPARE
set -u
fourview=$1 replay=$2 compare=$3

. "$(dirname "$0")/venster.sh"

venster_begin fourview-drag
venster_start SDL_AUDIODRIVER=dummy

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
# The plane x1-x2, and a diagonal drag whose press, move and release come in
# one batch: ten degrees across in x1-x2, five up in its complement y1-y2.
x key 1
settle
x mousedown 1 mousemove_relative -- 40 -20 mouseup 1
settle
shoot "$work/window.png"

plus=$(printf '+ %.0s' 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15)
ten=$(printf '+ %.0s' 1 2 3 4 5 6 7 8 9 10)
echo "a esc 7 tab down enter down enter enter enter enter enter enter space@0 home $plus right right 1 $ten up up up up up" |
    "$replay" - "$work/replay" >"$work/replay.log" 2>&1 || fail "fourview-replay: $(cat "$work/replay.log")"
"$compare" "$work/window.png" "$work/replay/final.png" >"$work/compare.log" ||
    fail "the window differs from fourview-replay's picture of the keys: $(cat "$work/compare.log")"
cat "$work/compare.log"
# The image steps from 15 degrees land on the series' own 40 and 80.
grep -q ' 2/  9 :  80' "$work/replay/final.txt" || fail "the replay is not at 80 degrees: $(head -n 1 "$work/replay/final.txt")"
grep -q '^+ hand x1-x2 10° y1-y2 5°' "$work/replay/final.txt" || fail "the replay is not turned by hand: $(sed -n 2p "$work/replay/final.txt")"
echo "drag and wheel: $(head -n 1 "$work/replay/final.txt")"

# The projection-axes editor: the tip of x2 (0.8 long at 55 degrees, at
# screen pixel 376, 161) dragged to 1.2 long at 100 degrees (294, 98), the
# window twice the screen: the editor's keys come one a wait, and the
# picture is the replay's of the keys that bring the tip there.
x key Escape
settle
for key in x Down Down Down Return; do
    x key "$key"
    settle
done
x mousemove --window "$window" 754 320
x mousedown 1
x mousemove --window "$window" 700 260
x mousemove --window "$window" 588 196
x mouseup 1
settle
shoot "$work/editor.png"
echo "a esc 7 tab down enter down enter enter enter enter enter enter space@0 home $plus right right 1 $ten up up up up up" \
     "esc x down down down enter up up up up + + + + + + + + right right right right right" |
    "$replay" - "$work/editor" >"$work/editor.log" 2>&1 || fail "fourview-replay: $(cat "$work/editor.log")"
"$compare" "$work/editor.png" "$work/editor/final.png" >"$work/compare.log" ||
    fail "the editor in the window differs from fourview-replay's picture of its keys: $(cat "$work/compare.log")"
grep -q 'Len x2 = 1.20' "$work/editor/final.txt" && grep -q 'Arg x2 =  100' "$work/editor/final.txt" ||
    fail "the replay's editor is not at 1.20 and 100 degrees: $(sed -n 4,5p "$work/editor/final.txt")"
echo "axes editor: the tip dragged to $(sed -n 4p "$work/editor/final.txt" | tr -s ' '), $(sed -n 5p "$work/editor/final.txt" | tr -s ' ')"
