# The X server of a window test, sourced by the tests that run the real
# fourview: an Xvfb of its own, the program in it, and the helpers that
# photograph the window and wait for it to stand still. The caller sets
# fourview and compare (the e2e_compare tool) first.
#   venster_begin NAME        work folder, Xvfb, DISPLAY (exits 77 without the tools)
#   venster_start [VAR=VALUE ...]   fourview in it (a Dutch locale unless LANG is given); window, program
#   fail TEXT, shoot FILE, running, settle

for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

xvfb="" program="" keep="" window=""
finish() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    if [ -n "$keep" ]; then echo "pictures and logs kept in $work"; else rm -rf "$work"; fi
}
fail() {
    echo "FAIL: $*"
    keep=1
    exit 1
}

venster_begin() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    trap finish EXIT
    # Xvfb picks a free display number itself and writes it out when it is ready.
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
}

# A home folder of the test's own; a Dutch locale, as the replay tool's
# pictures are Dutch, unless the caller gives LANG.
venster_start() {
    mkdir -p "$work/home"
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        LANG=nl_NL.UTF-8 "$@" "$fourview" >"$work/fourview.log" 2>&1 &
    program=$!
    window=$(timeout 30 xdotool search --sync --name '^fourview$' | head -n 1)
    [ -n "$window" ] || fail "no fourview window: $(cat "$work/fourview.log")"
    timeout 20 xdotool windowfocus --sync "$window" || fail "cannot focus the window"
}

shoot() { timeout 20 import -window "$window" "png:$1" 2>>"$work/import.log"; }
running() { kill -0 "$program" 2>/dev/null; }

# Waits until the picture has not changed for a second and the program
# sleeps: it then waits for a key (a tune, the other long wait, is played
# before a page's picture is complete or after it is drawn; one second
# outlasts the melodies of the pages).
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
