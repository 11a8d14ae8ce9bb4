#!/bin/sh
# The replay tool's language: Dutch whatever the locale, or what --taal
# (--lang) says, beside --clock in either order.
#   replay.sh REPLAY WORKDIR
set -u
replay=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
echo 'enter enter enter enter' >"$work/menu.txt"

# Each case: the main menu's first item as it must read, then the arguments.
while read -r want args; do
    rm -rf "$work/out"
    # shellcheck disable=SC2086
    env LANGUAGE=en LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 "$replay" $args "$work/menu.txt" "$work/out" ||
        fail "$args: status $?"
    sed -n 4p "$work/out/final.txt" | grep -q "^ *-> $want *\$" || fail "$args: row 4 is $(sed -n 4p "$work/out/final.txt")"
done <<CASES
AFBEELDEN
AFBEELDEN --taal nl
DRAW --taal en
DRAW --lang en
DRAW --clock 100 --taal en
DRAW --taal en --clock 100
CASES

for args in "--taal" "--taal xx" "--lang EN"; do
    # shellcheck disable=SC2086
    "$replay" $args "$work/menu.txt" "$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 2 ] || fail "$args: status $status, not 2"
    [ -s "$work/err" ] || fail "$args: no message"
done
[ $failed -eq 0 ] && echo PASS
exit $failed
