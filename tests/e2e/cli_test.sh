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

# run EXPECTED-STATUS ARGS...: runs fourview with no display at all.
run() {
    want=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" >"$out" 2>"$err"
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

[ $failed -eq 0 ] && echo PASS
exit $failed
