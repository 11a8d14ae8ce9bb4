#!/bin/sh
# fourview's command line, and its start where there is no display.
#   cli_test.sh FOURVIEW
set -u
fourview=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
lines() { wc -l <"$1" | tr -d ' '; }
# The languages there are: Dutch, then one for each PO file.
list="nl $(ls "$(dirname "$0")/../../po" | sed -n 's/\.po$//p' | sort | tr '\n' ' ')"
choice=$(echo $list | tr ' ' '|')
names=$(echo $list | sed 's/ /, /g')

# run EXPECTED-STATUS ARGS...: runs fourview with no display at all, in an
# English locale unless the arguments set another (env VAR=... first).
run() {
    want=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$@" >"$out" 2>"$err"
    status=$?
    [ "$status" -eq "$want" ] || fail "$* gave status $status, not $want: $(cat "$err")"
}

run 0 "$fourview" --help
grep -q '^usage: fourview' "$out" || fail "--help shows no usage line"
grep -q 'Alt+Enter' "$out" || fail "--help does not name the full-screen keys"

run 0 "$fourview" --version
grep -Eq '^fourview [0-9]+\.[0-9]+' "$out" || fail "--version printed: $(cat "$out")"

for args in "-h" "--helpme" "extra" "--help --version"; do
    # shellcheck disable=SC2086
    run 2 "$fourview" $args
    [ "$(lines "$err")" -eq 1 ] || fail "'$args': not one line on stderr: $(cat "$err")"
    grep -q 'usage' "$err" || fail "'$args': no usage message"
done

# The language of --help: the locale's in gettext's order, or --taal/--lang.
# Each case: the first word of the help (with '_' for a space), then the
# environment and arguments.
while read -r first args; do
    first=$(echo "$first" | tr '_' ' ')
    # shellcheck disable=SC2086
    run 0 env $args --help
    head -n 1 "$out" | grep -qF "$first fourview [--taal $choice]" || fail "$args: --help begins $(head -n 1 "$out")"
done <<EOF
gebruik: LANG=C $fourview
gebruik: LANG=POSIX $fourview
gebruik: LANG=nl_NL.UTF-8 $fourview
gebruik: LANG=nl_BE.UTF-8@euro $fourview
usage: LANG=en_GB.UTF-8 $fourview
usage: LANG=xx_XX.UTF-8 $fourview
usage: LANGUAGE=en:nl LANG=nl_NL.UTF-8 $fourview
gebruik: LANGUAGE=xx:nl LANG=en_US.UTF-8 $fourview
gebruik: LANGUAGE=en LANG=C.UTF-8 $fourview
gebruik: LC_ALL=nl_NL.UTF-8 LANG=en_US.UTF-8 $fourview
usage: LC_MESSAGES=en_US.UTF-8 LANG=nl_NL.UTF-8 $fourview
usage: LANG=C $fourview --taal en
usage: LANG=nl_NL.UTF-8 $fourview --lang=en
usage_: LANG=fr_BE.UTF-8 $fourview
usage_: LANG=fr_CA.UTF-8 $fourview
usage_: LANGUAGE=fr:en LANG=nl_NL.UTF-8 $fourview
usage_: LANG=en_US.UTF-8 $fourview --taal=fr
gebruik: LANG=en_US.UTF-8 $fourview --taal nl
EOF
grep -q 'Alt+Enter, F11 ' "$out" || fail "the Dutch --help does not name the full-screen keys"
for args in "--taal" "--lang=" "--taal en extra"; do
    # shellcheck disable=SC2086
    run 2 "$fourview" $args
    grep -q 'usage' "$err" || fail "'$args': no usage message"
done
# A language there is not: named, with the languages there are, in the
# chosen language.
run 2 "$fourview" --taal xx
[ "$(cat "$err")" = "fourview: unknown language 'xx' ($names)" ] || fail "--taal xx says: $(cat "$err")"
run 2 env LANG=nl_NL.UTF-8 "$fourview" --lang=xx
[ "$(cat "$err")" = "fourview: onbekende taal 'xx' ($names)" ] || fail "--lang=xx in Dutch says: $(cat "$err")"

# No display: one line that names the cause, status 1.
run 1 env SDL_VIDEODRIVER=x11 "$fourview"
[ "$(lines "$err")" -eq 1 ] || fail "no display: not one line on stderr: $(cat "$err")"
grep -q 'no display' "$err" || fail "no display: the message does not say so: $(cat "$err")"

# The same without SDL_VIDEODRIVER, where no KMS/DRM screen could take over.
if ! ls /dev/dri/card* >/dev/null 2>&1; then
    run 1 env -u SDL_VIDEODRIVER "$fourview"
    [ "$(lines "$err")" -eq 1 ] || fail "no DISPLAY: not one line on stderr: $(cat "$err")"
    grep -q 'DISPLAY is not set' "$err" || fail "no DISPLAY: the cause is not named: $(cat "$err")"
fi

# A FOURVIEW_THREADS that is no number is said at the start, once, in the
# chosen language, before anything else.
cores=$(getconf _NPROCESSORS_ONLN)
[ "$cores" -le 256 ] || cores=256
run 1 env SDL_VIDEODRIVER=x11 FOURVIEW_THREADS=4x "$fourview" --taal fr
[ "$(lines "$err")" -eq 2 ] &&
    [ "$(head -n 1 "$err")" = "fourview : FOURVIEW_THREADS='4x' n'est pas un nombre de threads ; les $cores threads matériels sont utilisés" ] ||
    fail "FOURVIEW_THREADS=4x says: $(cat "$err")"

# --help and --version that cannot be written: status 1 and one line.
for option in --help --version; do
    env LANG=en_US.UTF-8 "$fourview" $option >/dev/full 2>"$err"
    status=$?
    [ $status -eq 1 ] && [ "$(cat "$err")" = "fourview: cannot write standard output: No space left on device" ] ||
        fail "$option >/dev/full: status $status, said: $(cat "$err")"
done

[ $failed -eq 0 ] && echo PASS
exit $failed
