#!/bin/sh
# Every line the programs write on standard error is in the language asked
# for: the replay tool's usage line, a script's unknown key, a script that
# cannot be read, an output folder that cannot be made, an option twice and
# an unknown language, and the window program's usage line and unknown
# language (neither needs a display).
#   stderr.sh REPLAY FOURVIEW WORKDIR
set -u
replay=$1 fourview=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
echo 'enter sinn' >"$work/bad.txt"
: >"$work/file"

# The languages as the usage lines and the messages name them.
codes=$(ls "$(dirname "$0")/../../po" | sed -n 's/\.po$//p' | sort | tr '\n' ' ')
choice="nl$(printf '|%s' $codes)" list="nl$(printf ', %s' $codes)"

# Each case: the language, the program (R or F), its arguments after
# --taal LANGUAGE, and the one line it must write on standard error (@W is
# the work folder, @C the languages as a choice, @L as a list). The replay
# tool takes --taal once: its unknown language is said in Dutch.
while IFS='|' read -r lang prog args want; do
    case $prog in R) program=$replay ;; F) program=$fourview ;; esac
    want=$(printf '%s' "$want" | sed "s|@W|$work|g; s/@C/$choice/; s/@L/$list/")
    args=$(printf '%s' "$args" | sed "s|@W|$work|g")
    [ -n "$lang" ] && set -- --taal "$lang" || set --
    # shellcheck disable=SC2086
    env LANGUAGE= LC_ALL=C.UTF-8 "$program" "$@" $args >/dev/null 2>"$work/err"
    status=$?
    [ "$status" -ne 0 ] || fail "$lang $prog $args: status 0"
    [ "$(cat "$work/err")" = "$want" ] || fail "$lang $prog $args: says '$(cat "$work/err")', not '$want'"
done <<'CASES'
nl|R||gebruik: fourview-replay [--clock SECONDEN] [--taal @C] [--svg] [--] SCRIPT UITMAP   (of --help, --version)
en|R||usage: fourview-replay [--clock SECONDS] [--taal @C] [--svg] [--] SCRIPT OUTDIR   (or --help, --version)
fr|R||usage : fourview-replay [--clock SECONDES] [--taal @C] [--svg] [--] SCRIPT DOSSIER   (ou --help, --version)
nl|R|@W/bad.txt @W/out|@W/bad.txt:1: onbekende toets sinn
en|R|@W/bad.txt @W/out|@W/bad.txt:1: unknown key sinn
fr|R|@W/bad.txt @W/out|@W/bad.txt:1: touche inconnue sinn
nl|R|@W/none @W/out|fourview-replay: kan @W/none niet lezen: No such file or directory
en|R|@W/none @W/out|fourview-replay: cannot read @W/none: No such file or directory
fr|R|@W/none @W/out|fourview-replay : impossible de lire @W/none : No such file or directory
nl|R|@W/bad.txt @W/file/out|fourview-replay: kan @W/file/out niet maken: Not a directory
en|R|@W/bad.txt @W/file/out|fourview-replay: cannot make @W/file/out: Not a directory
fr|R|@W/bad.txt @W/file/out|fourview-replay : impossible de créer @W/file/out : Not a directory
nl|R|--clock 1 --clock 2|fourview-replay: --clock staat er twee keer
en|R|--clock 1 --clock 2|fourview-replay: --clock is given twice
fr|R|--clock 1 --clock 2|fourview-replay : --clock est donné deux fois
|R|--taal xx|fourview-replay: onbekende taal 'xx' (@L)
nl|F|--verbose|gebruik: fourview [--taal @C] [--help | --version]   (geen andere argumenten)
en|F|--verbose|usage: fourview [--taal @C] [--help | --version]   (it takes no other arguments)
fr|F|--verbose|usage : fourview [--taal @C] [--help | --version]   (aucun autre argument)
nl|F|--taal xx|fourview: onbekende taal 'xx' (@L)
en|F|--taal xx|fourview: unknown language 'xx' (@L)
fr|F|--taal xx|fourview : langue inconnue 'xx' (@L)
CASES
[ $failed -eq 0 ] && echo PASS
exit $failed
