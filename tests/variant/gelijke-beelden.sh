#!/bin/sh
# With the screen colour "donker" and the same number of images, the variant's
# pictures equal the main build's for the same keys.
#   gelijke-beelden.sh FOURVIEW-REPLAY FOURVIEW2-REPLAY WORKDIR
set -eu
main=$1 variant=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cat > "$work/keys" <<'KEYS'
enter enter enter enter                # welcome pages
down enter down enter                  # the circle
enter enter enter enter                #   with its defaults
down down down down enter              # preferences
right                                  #   "-> Beeld opbouwen" toggled twice: back to "wel"
right down down right                  #   characteristic curves shown
down down down down right              # "-> Meer...": page two
down down right                        #   rotation images: down to 1 in both builds
down down down down down down down down down down
down down down down down down down down
enter enter
enter                                  # draw
KEYS
"$main" "$work/keys" "$work/main"
"$variant" "$work/keys" "$work/variant"
for f in final.png final.txt final.col; do
    if ! cmp -s "$work/main/$f" "$work/variant/$f"; then
        echo "the two builds show different pictures: $f" >&2
        exit 1
    fi
done
grep -q '  1/  1 : 360' "$work/main/final.txt" || { echo "the series did not run as planned" >&2; exit 1; }
[ -s "$work/main/tunes.log" ] || { echo "the main build played no tune" >&2; exit 1; }
[ ! -s "$work/variant/tunes.log" ] || { echo "the variant played a tune" >&2; exit 1; }
