#!/bin/sh
# The replay tools' command line: --help and --version as fourview's, a
# refused argument, and an OUTDIR that cannot be made, in one plain line.
#   replay_cli_test.sh FOURVIEW-REPLAY FOURVIEW2-REPLAY
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
lines() { wc -l <"$1" | tr -d ' '; }
run() {  # EXPECTED-STATUS PROGRAM ARGS...
    want=$1
    shift
    "$@" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq "$want" ] || fail "$* gave status $status, not $want: $(cat "$work/err")"
}

echo enter >"$work/script"
: >"$work/file"
for replay in "$@"; do
    name=$(basename "$replay")
    run 0 "$replay" --help
    grep -q "^gebruik: $name \[--clock SECONDEN\] \[--taal nl|" "$work/out" || fail "$name --help: no Dutch usage line"
    # The help follows --taal.
    run 0 "$replay" --taal=en --help
    grep -q "^usage: $name \[--clock SECONDS\] \[--taal nl|[a-z|]*\] SCRIPT OUTDIR$" "$work/out" || fail "$name --help: no usage line"
    for word in 'enter esc bksp' 'f1..f10' '"text"' 'KEY@S' 'gap S' 'wait S' 'shot NAME' 'movie NAME' 'tunes.log'; do
        grep -qF "$word" "$work/out" || fail "$name --help does not name $word"
    done
    [ -s "$work/err" ] && fail "$name --help wrote on stderr"

    run 0 "$replay" --version
    grep -Eqx "$name [0-9]+\.[0-9]+\.[0-9]+" "$work/out" || fail "$name --version printed: $(cat "$work/out")"

    run 2 "$replay" --helpme
    [ "$(lines "$work/err")" -eq 1 ] && grep -q "^usage: $name" "$work/err" || fail "$name --helpme: $(cat "$work/err")"

    for outdir in "$work/file" "$work/file/under"; do
        run 1 "$replay" "$work/script" "$outdir"
        [ "$(cat "$work/err")" = "$name: cannot make $outdir: Not a directory" ] \
            || fail "$name with OUTDIR $outdir said: $(cat "$work/err")"
    done
done

[ $failed -eq 0 ] && echo PASS
exit $failed
