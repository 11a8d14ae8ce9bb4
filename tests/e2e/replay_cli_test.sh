#!/bin/sh
# The replay tools' command line: --help and --version as fourview's, a
# refused argument, and an OUTDIR that cannot be made, in one plain line;
# then a table of bad inputs and options, each one line on stderr.
#   replay_cli_test.sh LEESFOUT FOURVIEW-REPLAY FOURVIEW2-REPLAY
# LEESFOUT is a library for LD_PRELOAD that fails a read of standard input
# partway (leesfout.cpp).
set -u
leesfout=$1
shift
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
    grep -q "^usage: $name \[--clock SECONDS\] \[--taal nl|[a-z|]*\] \[--svg\] \[--\] SCRIPT OUTDIR$" "$work/out" || fail "$name --help: no usage line"
    for word in 'enter esc bksp' 'f1..f10' '"text"' 'KEY@S' 'gap S' 'wait S' 'shot NAME' 'movie NAME' 'tunes.log'; do
        grep -qF "$word" "$work/out" || fail "$name --help does not name $word"
    done
    [ -s "$work/err" ] && fail "$name --help wrote on stderr"

    run 0 "$replay" --version
    grep -Eqx "$name [0-9]+\.[0-9]+\.[0-9]+" "$work/out" || fail "$name --version printed: $(cat "$work/out")"

    # Help that cannot be written is a failure, said in one line.
    for option in --help --version "--taal en --help"; do
        "$replay" $option >/dev/full 2>"$work/err"
        status=$?
        case $option in
            *en*) want="$name: cannot write standard output: No space left on device" ;;
            *) want="$name: kan niet naar de standaarduitvoer schrijven: No space left on device" ;;
        esac
        [ $status -eq 1 ] && [ "$(cat "$work/err")" = "$want" ] \
            || fail "$name $option >/dev/full: status $status, said: $(cat "$work/err")"
    done

    run 2 "$replay" --helpme
    [ "$(lines "$work/err")" -eq 1 ] && grep -q "^gebruik: $name" "$work/err" || fail "$name --helpme: $(cat "$work/err")"

    for outdir in "$work/file" "$work/file/under"; do
        run 1 "$replay" "$work/script" "$outdir"
        [ "$(cat "$work/err")" = "$name: kan $outdir niet maken: Not a directory" ] \
            || fail "$name with OUTDIR $outdir said: $(cat "$work/err")"
    done
done

# A script of more than a read's worth, read partway.
{ echo "enter enter enter enter"; i=0; while [ $i -lt 2000 ]; do echo "gap 0.25 # $i"; i=$((i + 1)); done; } >"$work/long"
printf 'enter enter enter enter\nup enter enter\nshot x\ndown\n' >"$work/ends"
preload="LD_PRELOAD=$leesfout ASAN_OPTIONS=\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}verify_asan_link_order=0"

# STATUS^WHAT STDERR SAYS (its one line, NAME the program's name, @W the
# work folder, @N the hardware's threads; empty: nothing)^COMMAND, run by the
# shell with R the program, W the work folder and T the sources. A read or usage failure writes nothing at all, not
# even OUTDIR; a script error leaves OUTDIR empty.
export W="$work" T="$(cd "$(dirname "$0")/../.." && pwd)"
cores=$(getconf _NPROCESSORS_ONLN)
# The languages are the PO files: @L as the usage line lists them, @C as a message does.
codes=$(for po in "$T"/po/*.po; do basename "$po" .po; done | grep -vx nl)
langs="nl|$(echo $codes | sed 's/ /|/g')" commas="nl, $(echo $codes | sed 's/ /, /g')"
[ "$cores" -le 256 ] || cores=256
for replay in "$@"; do
    name=$(basename "$replay")
    export R="$replay"
    while IFS='^' read -r want said command; do
        [ -n "$want" ] || continue
        rm -rf "$work/out"
        eval "$command" >"$work/out.log" 2>"$work/err"
        status=$?
        said=$(echo "$said" | sed "s|NAME|$name|g; s|@W|$work|g; s|@N|$cores|g; s/@L/$langs/g; s/@C/$commas/g")
        got=$(cat "$work/err")
        [ "$status" -eq "$want" ] || fail "$name: $command: status $status, not $want: $got"
        if [ -z "$said" ]; then
            [ -s "$work/err" ] && fail "$name: $command: said $got"
        else
            [ "$(lines "$work/err")" -eq 1 ] && [ "$got" = "$said" ] || fail "$name: $command: said '$got', not '$said'"
        fi
        case $want in
            1) [ ! -e "$work/out" ] || fail "$name: $command: wrote $(ls "$work/out")" ;;
            2) [ -z "$(ls -A "$work/out" 2>/dev/null)" ] || fail "$name: $command: wrote $(ls "$work/out")" ;;
        esac
    done <<EOF
1^NAME: kan @W niet lezen: Is a directory^"\$R" "\$W" "\$W/out"
1^NAME: kan /proc/self/mem niet lezen: Input/output error^"\$R" /proc/self/mem "\$W/out"
1^NAME: kan @W/none niet lezen: No such file or directory^"\$R" "\$W/none" "\$W/out"
1^NAME: kan de standaardinvoer niet lezen: Bad file descriptor^"\$R" - "\$W/out" <&-
1^NAME: kan de standaardinvoer niet lezen: Input/output error^$preload FOURVIEW_LEESFOUT_NA=0 "\$R" - "\$W/out" <"\$W/long"
1^NAME: kan de standaardinvoer niet lezen: Input/output error^$preload FOURVIEW_LEESFOUT_NA=5000 "\$R" - "\$W/out" <"\$W/long"
2^gebruik: NAME [--clock SECONDEN] [--taal @L] [--svg] [--] SCRIPT UITMAP   (of --help, --version)^"\$R" "\$W/script" --clock
2^gebruik: NAME [--clock SECONDEN] [--taal @L] [--svg] [--] SCRIPT UITMAP   (of --help, --version)^"\$R" "\$W/script" "\$W/out" --clock 5
2^gebruik: NAME [--clock SECONDEN] [--taal @L] [--svg] [--] SCRIPT UITMAP   (of --help, --version)^"\$R" --help "\$W/script" "\$W/out"
2^gebruik: NAME [--clock SECONDEN] [--taal @L] [--svg] [--] SCRIPT UITMAP   (of --help, --version)^"\$R" --help=x
2^gebruik: NAME [--clock SECONDEN] [--taal @L] [--svg] [--] SCRIPT UITMAP   (of --help, --version)^"\$R" --svg=yes "\$W/script" "\$W/out"
2^NAME: --svg staat er twee keer^"\$R" --svg --svg "\$W/script" "\$W/out"
2^NAME: --clock staat er twee keer^"\$R" --clock 1 --clock=2 "\$W/script" "\$W/out"
2^NAME: --taal is given twice^"\$R" --taal en --lang=nl "\$W/script" "\$W/out"
2^NAME: --clock wil decimale seconden na middernacht, 0 tot 86400^"\$R" --clock 0x10 "\$W/script" "\$W/out"
2^NAME: --clock wil decimale seconden na middernacht, 0 tot 86400^"\$R" --clock=86400.5 "\$W/script" "\$W/out"
2^NAME: --clock wil decimale seconden na middernacht, 0 tot 86400^"\$R" --clock ' 5' "\$W/script" "\$W/out"
2^NAME: onbekende taal 'xx' (@C)^"\$R" --taal=xx "\$W/script" "\$W/out"
2^-:1: ongeldige getimede toets enter@0x10^echo 'enter@0x10' | "\$R" - "\$W/out"
2^-:2: 'wait' wil een aantal seconden, 0 tot 86400^printf 'enter\\nwait inf enter' | "\$R" - "\$W/out"
2^-:3: shot a wordt al op regel 2 genomen^printf 'enter\\nshot a\\nenter shot a' | "\$R" - "\$W/out"
2^-:2: movie m wordt al op regel 1 genomen^printf 'movie m enter\\nmovie m' | "\$R" - "\$W/out"
2^-:2: 'shot final' wordt aan het eind van elk script genomen: kies een andere naam^printf 'enter\\nshot final' | "\$R" - "\$W/out"
0^^"\$R" --clock 86400 "\$W/script" "\$W/out"
0^^"\$R" - "\$W/out" <"\$W/long"
0^^"\$R" --clock=100 --taal=en -- "\$W/script" "\$W/out"
0^NAME: FOURVIEW_THREADS='4x' is geen aantal threads; alle @N hardwarethreads worden gebruikt^FOURVIEW_THREADS=4x "\$R" "\$T/tests/figures/replay/figuur01_cirkel.txt" "\$W/out"
0^NAME: FOURVIEW_THREADS='' is not a number of threads; all @N hardware threads are used^FOURVIEW_THREADS= "\$R" --taal en "\$W/file" "\$W/out"
1^NAME: kan /dev/zero niet lezen: groter dan 32 MB^"\$R" /dev/zero "\$W/out"
1^NAME: cannot read standard input: larger than 32 MB^head -c 40000000 /dev/zero | "\$R" --taal en - "\$W/out"
2^-:1: geen UTF-8 op byte 1^printf '\\335 \\n \\231' | "\$R" - "\$W/out"
2^-:1: not UTF-8 at byte 1^printf '\\335 \\n \\231' | "\$R" --taal en - "\$W/out"
2^-:2: geen UTF-8 op byte 8^printf 'enter\\n"sin(X)\\377"' | "\$R" - "\$W/out"
2^-:2: bytevolgordemarkering op byte 1: die mag alleen aan het begin van het script staan^printf 'enter\\n\\357\\273\\277\\nenter' | "\$R" - "\$W/out"
2^-:2: byte-order mark at byte 1: one may stand only at the start of the script^printf 'enter\\n\\357\\273\\277\\nenter' | "\$R" --taal en - "\$W/out"
0^^printf '\\357\\273\\277enter' | "\$R" - "\$W/out"
2^-:1: NUL op byte 13^printf 'enter enter \\0 enter enter' | "\$R" - "\$W/out"
2^-:1: NUL at byte 13^printf 'enter enter \\0 enter enter' | "\$R" --taal en - "\$W/out"
2^-:2: 'shot' wil een naam van letters, cijfers, '_' en '-'^printf 'shot x\\nshot\\nx\\n' | "\$R" - "\$W/out"
0^^FOURVIEW_THREADS=999 "\$R" "\$T/tests/figures/replay/figuur01_cirkel.txt" "\$W/out"
0^-:3: het programma was geëindigd: dit woord en die erna zijn niet gebruikt^"\$R" - "\$W/out" <"\$W/ends"
EOF
    [ -e "$work/out/x.png" ] && fail "$name: a shot after the end was taken"

    # SIGINT and SIGTERM during a film leave no file of it, not even a
    # temporary one; a temporary file of a run that is gone is removed at the
    # start, one of a process that lives is kept.
    { head -7 "$T/docs/pictures/draaiend.script"; i=0; while [ $i -lt 400 ]; do echo enter; i=$((i + 1)); done; } >"$work/film"
    # Where the file system has no unnamed files, the temporary ones have a
    # name until they are done.
    for signal in INT TERM INT-named TERM-named; do
        named=
        case $signal in *-named) named="LD_PRELOAD=$leesfout FOURVIEW_GEEN_NAAMLOOS=1" signal=${signal%-named} ;; esac
        rm -rf "$work/out"
        mkdir -p "$work/out"
        : >"$work/out/.oud.gif.99999999-0-0.tmp"
        : >"$work/out/.levend.gif.$$-0-0.tmp"
        env --default-signal=INT $named ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
            "$replay" "$work/film" "$work/out" 2>"$work/err" &
        pid=$!
        sleep 0.5
        kill -$signal $pid
        wait $pid 2>/dev/null
        status=$?
        [ $status -gt 128 ] || fail "$name: SIG$signal during a film ($named): status $status: $(cat "$work/err")"
        [ "$(ls -A "$work/out")" = ".levend.gif.$$-0-0.tmp" ] \
            || fail "$name: SIG$signal during a film ($named) left: $(ls -A "$work/out")"
    done
    # SIGKILL: an unnamed file leaves nothing; a named one stays, and the
    # next run in that OUTDIR removes it, its process being gone.
    for named in "" "LD_PRELOAD=$leesfout FOURVIEW_GEEN_NAAMLOOS=1"; do
        rm -rf "$work/out"
        env $named ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
            "$replay" "$work/film" "$work/out" 2>"$work/err" &
        pid=$!
        sleep 0.5
        kill -KILL $pid
        wait $pid 2>/dev/null
        left=$(ls -A "$work/out" | grep -v '^\.draaiend\.gif\.[0-9]*-[0-9]*-[0-9]*\.tmp$')
        [ -z "$left" ] || fail "$name: SIGKILL during a film ($named) left $left"
        if [ -z "$named" ]; then
            [ -z "$(ls -A "$work/out")" ] || fail "$name: SIGKILL left $(ls -A "$work/out")"
        else
            [ -n "$(ls -A "$work/out")" ] || fail "$name: SIGKILL of a named film left nothing to remove"
        fi
        echo enter | "$replay" - "$work/out" 2>"$work/err" || fail "$name: a run after SIGKILL: $(cat "$work/err")"
        [ -z "$(ls -A "$work/out" | grep '\.tmp$')" ] || fail "$name: SIGKILL's file outlived the next run: $(ls -A "$work/out")"
    done
    # Named temporary files and their cut names work as the unnamed ones.
    rm -rf "$work/out"
    printf 'enter shot a\n' | env LD_PRELOAD="$leesfout" FOURVIEW_GEEN_NAAMLOOS=1 \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "$replay" - "$work/out" \
        && [ -s "$work/out/a.png" ] && [ -z "$(ls -A "$work/out" | grep '\.tmp$')" ] || fail "$name: named temporary files"

    # A name as long as a file name can be with its ".png" or ".gif": written,
    # film and all; one character more is refused before anything runs.
    long=$(head -c 251 /dev/zero | tr '\0' n)
    rm -rf "$work/out"
    printf 'movie %s enter enter shot %s\n' "$long" "$long" | "$replay" - "$work/out" 2>"$work/err" \
        || fail "$name: a name of 251 characters: $(cat "$work/err")"
    for f in "$long.gif" "$long.png" "$long.txt" "$long.col"; do
        [ -s "$work/out/$f" ] || fail "$name: a name of 251 characters: no $f"
    done
    [ -z "$(ls -A "$work/out" | grep '\.tmp$')" ] || fail "$name: temporary files left: $(ls -A "$work/out")"
    rm -rf "$work/out"
    printf 'enter shot %sn\n' "$long" | "$replay" - "$work/out" 2>"$work/err"
    [ $? -eq 2 ] && [ "$(cat "$work/err")" = "-:1: 'shot' wil een naam van hoogstens 251 tekens" ] \
        || fail "$name: a name of 252 characters: $(cat "$work/err")"
    printf 'enter shot %sn\n' "$long" | "$replay" --taal en - "$work/out" 2>"$work/err"
    [ $? -eq 2 ] && [ "$(cat "$work/err")" = "-:1: 'shot' takes a name of at most 251 characters" ] \
        || fail "$name: a name of 252 characters in English: $(cat "$work/err")"

    # Symbolic links already in OUTDIR are replaced, not written through.
    rm -rf "$work/out" "$work/elsewhere"
    mkdir -p "$work/out" "$work/elsewhere"
    for f in final.png final.txt tunes.log; do
        echo "not yours" >"$work/elsewhere/$f"
        ln -s "$work/elsewhere/$f" "$work/out/$f"
    done
    "$replay" "$work/script" "$work/out" >/dev/null 2>&1 || fail "$name: OUTDIR with links: status $?"
    for f in final.png final.txt tunes.log; do
        [ "$(cat "$work/elsewhere/$f")" = "not yours" ] || fail "$name wrote through the link $f"
        [ -f "$work/out/$f" ] && [ ! -L "$work/out/$f" ] || fail "$name left the link $f in place"
    done
done

[ $failed -eq 0 ] && echo PASS
exit $failed
