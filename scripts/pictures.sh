#!/bin/sh
# Makes the README's pictures from their scripts: the film, the main menu and
# the English dialog from docs/pictures/*.script, the gallery of the ten figures with their
# defaults from the figure scripts of the tests.
#   scripts/pictures.sh FOURVIEW-REPLAY OUTDIR
set -eu
replay=$1 out=$2
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/fourview-pictures.XXXXXX")
trap 'rm -rf "$work"' EXIT

make_one() {  # SCRIPT NAME
    rm -rf "$work/out"
    # A script in another language than Dutch says so in a line "# taal: en".
    taal=$(sed -n 's/^# taal: *\([a-z]*\).*/\1/p' "$1" | head -n 1)
    "$replay" ${taal:+--taal "$taal"} "$1" "$work/out" >/dev/null
    if [ -f "$work/out/$2.gif" ]; then
        cp "$work/out/$2.gif" "$out/$2.gif"
    else
        cp "$work/out/final.png" "$out/$2.png"
    fi
}

for script in "$top"/docs/pictures/*.script; do
    make_one "$script" "$(basename "$script" .script)"
done
for script in "$top"/tests/figures/replay/figuur*.txt; do
    make_one "$script" "$(basename "$script" .txt)"
done
