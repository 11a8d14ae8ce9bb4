#!/bin/sh
# The real fourview in an X server of its own: at the typed function's
# prompt a long function typed by xdotool with no delay between its keys
# arrives whole and in order, past the 15 keys of the type-ahead; the
# window's picture against fourview-replay's for the same keys.
#   tekstinvoer_test.sh FOURVIEW FOURVIEW-REPLAY E2E_COMPARE
set -u
fourview=$1 replay=$2 compare=$3

for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

# The welcome pages, the main menu's " -> figuur", the figure menu's last row.
xkeys="a a a a Down Return Up Return"
tokens="a a a a down enter up enter"
functie="z^2+1+z^3+z^4+z^5+6*sin(z)+cos(z)/(z-1)+exp(z/2)-3*z+(z+1)^2"

work=$(mktemp -d "${TMPDIR:-/tmp}/fourview-tekst.XXXXXX")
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

HOME="$work" XDG_CONFIG_HOME="$work/.config" SDL_AUDIODRIVER=dummy \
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
