#!/bin/sh
# The real fourview in an X server of its own: at the typed function's
# prompt a long function typed by xdotool with no delay between its keys
# arrives whole and in order, past the 15 keys of the type-ahead; the
# window's picture against fourview-replay's for the same keys.
#   tekstinvoer_test.sh FOURVIEW FOURVIEW-REPLAY E2E_COMPARE
set -u
fourview=$1 replay=$2 compare=$3

. "$(dirname "$0")/venster.sh"

# The welcome pages, the main menu's " -> figuur", the figure menu's last row.
xkeys="a a a a Down Return Up Return"
tokens="a a a a down enter up enter"
functie="z^2+1+z^3+z^4+z^5+6*sin(z)+cos(z)/(z-1)+exp(z/2)-3*z+(z+1)^2"

venster_begin fourview-tekst
venster_start SDL_AUDIODRIVER=dummy

for key in $xkeys; do
    settle
    timeout 20 xdotool key "$key" || fail "xdotool could not type $key"
done
settle
# All at once: no delay between the keys, and Enter right after them.
timeout 20 xdotool type --delay 0 "$functie" || fail "xdotool could not type the function"
timeout 20 xdotool key --delay 0 Return || fail "xdotool could not type Return"

echo "$tokens \"$functie\" enter" | "$replay" - "$work/replay" >"$work/replay.log" 2>&1 ||
    fail "fourview-replay: $(cat "$work/replay.log")"
settle
shoot "$work/window.png"
"$compare" "$work/window.png" "$work/replay/final.png" >"$work/compare.log" ||
    fail "the window differs from fourview-replay's picture: $(cat "$work/compare.log")"
grep -qF "$functie" "$work/replay/final.txt" || fail "the replay's picture shows no such function"
echo "${#functie} characters typed at once: $(cat "$work/compare.log")"
kill -INT "$program"
wait "$program"
status=$?
program=""
[ $status -eq 0 ] || fail "Ctrl+C ended fourview with status $status"
echo "PASS"
