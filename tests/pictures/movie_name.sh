#!/bin/sh
# fourview-replay refuses a film without a proper name as a script error:
# status 2, "SCRIPT:LINE: what is wrong", and no picture written.
#   movie_name.sh FOURVIEW-REPLAY WORKDIR
set -u
replay=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
status=0
for name in "" "a/b" "../up" "x.gif"; do
    printf 'enter\n\nmovie %s\n' "$name" >"$work/bad.script"
    "$replay" "$work/bad.script" "$work/out" >"$work/out.log" 2>"$work/err.log"
    code=$?
    message=$(cat "$work/err.log")
    expected="$work/bad.script:3: 'movie' wil een naam van letters, cijfers, '_' en '-'"
    if [ $code -ne 2 ] || [ "$message" != "$expected" ]; then
        echo "FAIL: movie '$name' gave status $code and: $message"
        status=1
    fi
    if ls "$work/out"/*.gif >/dev/null 2>&1 || ls "$work/out"/*.png >/dev/null 2>&1; then
        echo "FAIL: movie '$name' wrote pictures"
        status=1
    fi
done
[ $status -eq 0 ] && echo PASS
exit $status
