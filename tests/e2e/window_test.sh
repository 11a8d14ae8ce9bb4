#!/bin/sh
# The real fourview in an X server of its own: keys typed with xdotool, the
# window's picture against fourview-replay's for the same keys, pixel for
# pixel once the whole-number scale is undone. Then: no CPU is burnt while it
# waits for a key, and Ctrl+C ends it with status 0. F12 saves that picture
# into the pictures folder (of a home folder of the test's own), Shift+F12
# twice records a GIF that ends with it, Ctrl+F12 saves the drawing that
# the replay tool's --svg writes for the same keys.
#   window_test.sh FOURVIEW FOURVIEW-REPLAY E2E_COMPARE PICTURECHECK
set -u
fourview=$1 replay=$2 compare=$3 picturecheck=$4

. "$(dirname "$0")/venster.sh"

# The same keys twice: as X key names for xdotool, as replay tokens. Four
# keys turn the four welcome pages (none of them acts on the key), then the
# main menu moves down twice, once with the keypad's 2 (NumLock is off in Xvfb).
xkeys="a Escape 7 Tab Down KP_Down"
tokens="a esc 7 tab down down"

venster_begin fourview-e2e

mkdir -p "$work/home/Pictures"
# A Dutch locale, as the replay tool's pictures are Dutch; an English one at the end.
venster_start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" SDL_DISK_AUDIO_FILE="$work/sound.raw"

for key in $xkeys; do
    settle
    timeout 20 xdotool key "$key" || fail "xdotool could not type $key"
done

echo "$tokens" | "$replay" --svg - "$work/replay" >"$work/replay.log" 2>&1 || fail "fourview-replay: $(cat "$work/replay.log")"

settle
shoot "$work/window.png"
"$compare" "$work/window.png" "$work/replay/final.png" >"$work/compare.log" ||
    fail "the window differs from fourview-replay's picture: $(cat "$work/compare.log")"
cat "$work/compare.log"

# Waits up to ten seconds for fourview to say something on stderr.
said() {
    n=0
    until grep -q "$1" "$work/fourview.log"; do
        n=$((n + 1))
        [ $n -gt 100 ] && fail "fourview never said '$1': $(cat "$work/fourview.log")"
        sleep 0.1
    done
}
timeout 20 xdotool key F12 || fail "xdotool could not type F12"
said "het scherm is bewaard als"
saved=$(ls "$work/home/Pictures"/fourview-*.png 2>/dev/null | head -n 1)
[ -n "$saved" ] || fail "F12 saved no PNG in the pictures folder: $(cat "$work/fourview.log")"
"$compare" "$saved" "$work/replay/final.png" >"$work/compare.log" ||
    fail "the PNG of F12 differs from fourview-replay's picture: $(cat "$work/compare.log")"
echo "F12: $(basename "$saved")"

timeout 20 xdotool key ctrl+F12 || fail "xdotool could not type Ctrl+F12"
said "het scherm is bewaard als .*\.svg"
drawing=$(ls "$work/home/Pictures"/fourview-*.svg 2>/dev/null | head -n 1)
[ -n "$drawing" ] || fail "Ctrl+F12 saved no SVG in the pictures folder: $(cat "$work/fourview.log")"
cmp -s "$drawing" "$work/replay/final.svg" || fail "the SVG of Ctrl+F12 differs from fourview-replay --svg's"
echo "Ctrl+F12: $(basename "$drawing")"

timeout 20 xdotool key shift+F12 || fail "xdotool could not type Shift+F12"
said "het venster wordt opgenomen in"
sleep 0.5
timeout 20 xdotool key shift+F12 || fail "xdotool could not type Shift+F12"
said "het venster is opgenomen als"
film=$(ls "$work/home/Pictures"/fourview-*.gif 2>/dev/null | head -n 1)
[ -n "$film" ] || fail "Shift+F12 recorded no GIF in the pictures folder"
"$picturecheck" last "$film" "$work/film-last.png" || fail "the GIF of Shift+F12 cannot be read"
"$compare" "$work/film-last.png" "$work/replay/final.png" >"$work/compare.log" ||
    fail "the GIF's last picture differs from fourview-replay's: $(cat "$work/compare.log")"
echo "Shift+F12: $(basename "$film")"

# The program never saw those keys: the menu stands where it stood.
settle
shoot "$work/window.png"
"$compare" "$work/window.png" "$work/replay/final.png" >/dev/null ||
    fail "F12, Ctrl+F12 or Shift+F12 reached the program"

# Waiting for a key costs nothing: under 1 % of a core, all threads counted,
# the audio thread's included. The scheduler's count in nanoseconds where the
# kernel keeps it, else the clock ticks of /proc/PID/stat.
cpu_ms() {
    if [ -r "/proc/$program/task/$program/schedstat" ]; then
        cat /proc/"$program"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d\n", ns / 1000000 }'
    else
        awk -v hz="$(getconf CLK_TCK)" '{ printf "%d\n", ($14 + $15) * 1000 / hz }' "/proc/$program/stat"
    fi
}
c0=$(cpu_ms)
sleep 5
c1=$(cpu_ms)
echo "CPU while waiting: $((c1 - c0)) ms in 5 s"
[ $((c1 - c0)) -lt 50 ] || fail "fourview burns CPU while it waits for a key: $((c1 - c0)) ms in 5 s"

# Ctrl+C (and below SIGTERM) during a recording: the film is finished and
# nothing temporary stays in the pictures folder.
timeout 20 xdotool key shift+F12 || fail "xdotool could not type Shift+F12"
said "het venster wordt opgenomen in"
sleep 0.3
kill -INT "$program"
wait "$program"
status=$?
program=""
[ $status -eq 0 ] || fail "Ctrl+C ended fourview with status $status"
[ "$(grep -c "het venster is opgenomen als" "$work/fourview.log")" -eq 2 ] ||
    fail "Ctrl+C did not finish the recording: $(cat "$work/fourview.log")"
[ "$(ls "$work/home/Pictures"/fourview-*.gif | wc -l)" -eq 2 ] || fail "Ctrl+C: $(ls -A "$work/home/Pictures")"
[ -z "$(ls -A "$work/home/Pictures" | grep '\.tmp$')" ] || fail "Ctrl+C left $(ls -A "$work/home/Pictures")"

# In an English locale the window speaks English: the replay tool's English
# picture for the same keys.
venster_start SDL_AUDIODRIVER=dummy LANG=en_US.UTF-8
for key in a Escape 7 Tab; do
    settle
    timeout 20 xdotool key "$key" || fail "xdotool could not type $key"
done
echo "a esc 7 tab" | "$replay" --taal en - "$work/replay-en" >"$work/replay.log" 2>&1 ||
    fail "fourview-replay --taal en: $(cat "$work/replay.log")"
settle
shoot "$work/window.png"
"$compare" "$work/window.png" "$work/replay-en/final.png" >"$work/compare.log" ||
    fail "the English window differs from fourview-replay --taal en: $(cat "$work/compare.log")"
echo "English locale: $(cat "$work/compare.log")"
timeout 20 xdotool key shift+F12 || fail "xdotool could not type Shift+F12"
said "recording the window into"
sleep 0.3
kill -TERM "$program"
wait "$program"
status=$?
program=""
[ $status -eq 0 ] || fail "SIGTERM ended fourview with status $status"
said "recorded the window as"
[ "$(ls "$work/home/Pictures"/fourview-*.gif | wc -l)" -eq 3 ] || fail "SIGTERM: $(ls -A "$work/home/Pictures")"
[ -z "$(ls -A "$work/home/Pictures" | grep '\.tmp$')" ] || fail "SIGTERM left $(ls -A "$work/home/Pictures")"
echo "PASS"
