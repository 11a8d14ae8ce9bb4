#!/bin/sh
# The whole programs' sound, on SDL's dummy video driver: fourview opens the
# audio device for its welcome tune (SDL's disk driver writes the file only
# then), fourview2 never opens one and says nothing about sound, and where
# no sound card answers, fourview's one line is all that stderr shows.
#   sound_test.sh FOURVIEW FOURVIEW2
set -u
fourview=$1 fourview2=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# start NAME PROGRAM [ENV-ARGUMENTS...]: runs the program for two seconds at its
# first welcome page, then ends it as Ctrl+C would; its stderr is NAME.err.
start() {
    name=$1 program=$2
    shift 2
    env "$@" SDL_VIDEODRIVER=dummy "$program" >/dev/null 2>"$work/$name.err" &
    pid=$!
    sleep 2
    kill -TERM "$pid"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "$name: status $status: $(cat "$work/$name.err")"
}
disk() { echo "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/$1.raw SDL_DISK_AUDIO_FILE=$work/$1.raw"; }

# shellcheck disable=SC2046
start main "$fourview" $(disk main)
[ -s "$work/main.raw" ] || fail "fourview wrote no sound for its welcome tune"
# SDL's disk driver announces itself; nothing else is said.
grep -v '^CRITICAL: ' "$work/main.err" | grep -q . && fail "fourview with sound said: $(cat "$work/main.err")"

# shellcheck disable=SC2046
start variant "$fourview2" $(disk variant)
[ -e "$work/variant.raw" ] && fail "fourview2 opened the audio device"
[ -s "$work/variant.err" ] && fail "fourview2 said: $(cat "$work/variant.err")"

# Without a sound card ALSA fails; its own complaints must not show.
if [ ! -e /dev/snd ]; then
    start alsa "$fourview" -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 SDL_AUDIODRIVER=alsa
    [ "$(wc -l <"$work/alsa.err")" -eq 1 ] || fail "no sound card: not one line on stderr: $(cat "$work/alsa.err")"
    grep -q '^fourview: no sound (' "$work/alsa.err" || fail "no sound card: $(cat "$work/alsa.err")"
    # SDL's own choice of driver: no sound server here either, or one that
    # plays; either way nothing but fourview's line.
    start default "$fourview" -u SDL_AUDIODRIVER -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8
    grep -v '^fourview: no sound (' "$work/default.err" | grep -q . && fail "no sound card: $(cat "$work/default.err")"
    [ "$(wc -l <"$work/default.err")" -le 1 ] || fail "no sound card: more than one line: $(cat "$work/default.err")"
    # The line speaks the locale's language.
    start alsanl "$fourview" -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=nl_BE.UTF-8 SDL_AUDIODRIVER=alsa
    grep -q '^fourview: geen geluid (' "$work/alsanl.err" || fail "no sound card, in Dutch: $(cat "$work/alsanl.err")"
    start alsa2 "$fourview2" SDL_AUDIODRIVER=alsa
    [ -s "$work/alsa2.err" ] && fail "fourview2 without a sound card said: $(cat "$work/alsa2.err")"
else
    echo "a sound card is here: the check of the line without one was skipped"
fi

[ $failed -eq 0 ] && echo PASS
exit $failed
