#!/bin/sh
# The real fourview in an X server of its own: Escape at a prompt after the
# typed function's, and Escape while the network of a function on 2000 by
# 2000 lines and its refinement are computed (on one thread, where the
# refinement alone takes over a second), each go back to the main menu with
# nothing drawn; the window's pictures against fourview-replay's for the same
# keys.
#   afbreken_test.sh FOURVIEW FOURVIEW-REPLAY E2E_COMPARE
set -u
fourview=$1 replay=$2 compare=$3

. "$(dirname "$0")/venster.sh"

functie="arg(exp(1000iX)*exp(1000X))"

venster_begin fourview-afbreken
venster_start SDL_AUDIODRIVER=dummy FOURVIEW_THREADS=1

keys() {
    for key in "$@"; do
        settle
        timeout 20 xdotool key "$key" || fail "xdotool could not type $key"
    done
}
typ() {
    settle
    timeout 20 xdotool type --delay 0 "$1" || fail "xdotool could not type $1"
}
vergelijk() {
    echo "$2" | "$replay" - "$work/replay-$1" >"$work/replay.log" 2>&1 || fail "fourview-replay: $(cat "$work/replay.log")"
    settle
    shoot "$work/window-$1.png"
    "$compare" "$work/window-$1.png" "$work/replay-$1/final.png" >"$work/compare.log" ||
        fail "$1: the window differs from fourview-replay's picture: $(cat "$work/compare.log")"
    grep -q "AFBEELDEN" "$work/replay-$1/final.txt" || fail "$1: the replay shows no main menu"
    echo "$1: $(cat "$work/compare.log")"
}

# The welcome pages, the main menu's " -> figuur", the figure menu's last
# row; the function, then Escape at the grid's prompt.
keys a a a a Down Return Up Return
typ "$functie"
keys Return Escape
tokens="a a a a down enter up enter \"$functie\" enter esc"
vergelijk prompt "$tokens"

# Again, with the function as the default, on 2000 by 2000 lines; drawn,
# then Escape while it is computed.
keys Down Return Up Return Return Return Return Return Return Return
typ 2000
keys Return
typ 2000
keys Return Return Return
sleep 1.2
timeout 20 xdotool key Escape || fail "xdotool could not type Escape"
tokens="$tokens down enter up enter enter enter enter enter enter enter \"2000\" enter \"2000\" enter enter enter esc@0"
vergelijk rekenen "$tokens"

kill -INT "$program"
wait "$program"
status=$?
program=""
[ $status -eq 0 ] || fail "Ctrl+C ended fourview with status $status"
echo "PASS"
