#!/bin/sh
# The replay tool's language: Dutch whatever the locale, or what --taal
# (--lang, --taal=CODE) says, beside --clock in either order; --help and the
# message for an unknown language speak it too.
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
DRAW --taal=en
DRAW --lang=en
CASES

languages=$(ls "$(dirname "$0")/../../po" | sed -n 's/\.po$//p' | sort | tr '\n' ' ')
for code in $languages; do
    rm -rf "$work/out"
    "$replay" --taal "$code" "$work/menu.txt" "$work/out" || fail "--taal $code: status $?"
done
list="nl, $(echo $languages | sed 's/ /, /g')"
env LANGUAGE=en LC_ALL=en_US.UTF-8 "$replay" --taal xx "$work/menu.txt" "$work/out" 2>"$work/err"
grep -qx ".*: onbekende taal 'xx' ($list)" "$work/err" || fail "--taal xx says: $(cat "$work/err"), not the languages ($list)"
# The help: Dutch, or in the language asked for.
env LANGUAGE=en LC_ALL=en_US.UTF-8 "$replay" --help | head -1 | grep -q '^gebruik: ' || fail "--help is not Dutch"
"$replay" --taal=en --help | head -1 | grep -q '^usage: ' || fail "--taal=en --help is not English"
"$replay" --lang en --help | grep -q "^--taal (or --lang) chooses the language of the texts ($list)" ||
    fail "the English help does not name the languages"

for args in "--taal" "--taal xx" "--lang EN"; do
    # shellcheck disable=SC2086
    "$replay" $args "$work/menu.txt" "$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 2 ] || fail "$args: status $status, not 2"
    [ -s "$work/err" ] || fail "$args: no message"
done
[ $failed -eq 0 ] && echo PASS
exit $failed
