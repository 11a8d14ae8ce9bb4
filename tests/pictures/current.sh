#!/bin/sh
# The pictures checked in under docs/pictures are what their scripts give
# now, compared decoded (pixels, and frames with their delays), one for one.
#   current.sh FOURVIEW-REPLAY PICTURECHECK WORKDIR
set -u
replay=$1 picturecheck=$2 work=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
"$top/scripts/pictures.sh" "$replay" "$work" || { echo "FAIL: scripts/pictures.sh failed"; exit 1; }
status=0
for made in "$work"/*; do
    name=$(basename "$made")
    kept="$top/docs/pictures/$name"
    if [ ! -f "$kept" ]; then
        echo "FAIL: docs/pictures/$name is missing: run make pictures"
        status=1
    elif ! "$picturecheck" same "$kept" "$made"; then
        echo "FAIL: docs/pictures/$name is stale: run make pictures"
        status=1
    fi
done
for kept in "$top"/docs/pictures/*.png "$top"/docs/pictures/*.gif; do
    [ -f "$work/$(basename "$kept")" ] || { echo "FAIL: no script makes docs/pictures/$(basename "$kept")"; status=1; }
done
[ $status -eq 0 ] && echo "PASS: $(ls "$work" | wc -l) pictures are current"
exit $status
