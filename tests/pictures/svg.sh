#!/bin/sh
# The README's pictures as vector drawings: for each of their scripts the
# replay tool's --svg writes final.svg beside final.png; the drawing is valid
# SVG 1.1 (the W3C's DTD, offline), rasterised at 640x480 it shows the PNG's
# lines, and its text is the shot's .txt.
#   svg.sh FOURVIEW-REPLAY SVGCHECK WORKDIR
set -u
replay=$1 svgcheck=$2 work=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
dtd=/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-SVG11-20110816/svg11.dtd
for tool in xmllint rsvg-convert; do
    command -v $tool >/dev/null 2>&1 || { echo "FAIL: $tool is missing: scripts/install-deps.sh test installs it"; exit 1; }
done
[ -f "$dtd" ] || { echo "FAIL: $dtd is missing: scripts/install-deps.sh test installs w3c-sgml-lib"; exit 1; }
rm -rf "$work"
mkdir -p "$work"
status=0 checked=0
for script in "$top"/docs/pictures/*.script "$top"/tests/figures/replay/figuur*.txt; do
    name=$(basename "$script" | sed 's/\.[a-z]*$//')
    out="$work/$name"
    taal=$(sed -n 's/^# taal: *\([a-z]*\).*/\1/p' "$script" | head -n 1)
    if ! "$replay" ${taal:+--taal "$taal"} --svg "$script" "$out" >/dev/null; then
        echo "FAIL: $name: the replay tool failed"; status=1; continue
    fi
    # Every shot has its drawing, and nothing else came along.
    for png in "$out"/*.png; do
        [ -f "${png%.png}.svg" ] || { echo "FAIL: $name: no $(basename "${png%.png}").svg"; status=1; }
    done
    if ! xmllint --noout --nonet --dtdvalid "$dtd" "$out/final.svg" 2>"$out/xmllint.txt"; then
        echo "FAIL: $name: final.svg is no valid SVG 1.1:"; head -n 5 "$out/xmllint.txt"; status=1
    fi
    if ! rsvg-convert -w 640 -h 480 -f png -o "$out/drawn.png" "$out/final.svg"; then
        echo "FAIL: $name: rsvg-convert cannot draw final.svg"; status=1; continue
    fi
    "$svgcheck" lines "$out/final.png" "$out/final.svg" "$out/drawn.png" "$out/final.txt" || { echo "FAIL: $name: the lines"; status=1; }
    "$svgcheck" text "$out/final.svg" "$out/final.txt" || { echo "FAIL: $name: the text"; status=1; }
    checked=$((checked + 1))
done
# Without --svg the replay tool writes what it always wrote.
"$replay" "$top/tests/figures/replay/figuur01_cirkel.txt" "$work/plain" >/dev/null
[ -z "$(ls "$work/plain" | grep '\.svg$')" ] || { echo "FAIL: an SVG without --svg"; status=1; }
[ $status -eq 0 ] && echo "PASS: $checked drawings"
exit $status
