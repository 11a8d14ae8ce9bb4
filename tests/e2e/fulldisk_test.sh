#!/bin/sh
# A full disk, on a small tmpfs made for the test in a mount namespace of
# its own: the replay tool's PNG and GIF, and the window's F12 and
# Shift+F12 (tests_sdl's full-disk case). Each failure is one line with the
# program, the file and the reason; no file is left half-written, not even
# under a temporary name, and an earlier file of the same name stays as it was.
#   fulldisk_test.sh FOURVIEW-REPLAY TESTS_SDL
# Exit status 77 where no filesystem can be mounted here (no unshare, or no
# mount namespaces allowed).
set -u
replay=$1 tests_sdl=$2
top=$(cd "$(dirname "$0")/../.." && pwd)

if [ -z "${FOURVIEW_FULLDISK_INSIDE:-}" ]; then
    command -v unshare >/dev/null 2>&1 || { echo "SKIP: no unshare"; exit 77; }
    # As root a mount namespace; otherwise a user namespace brings one.
    for how in "-m" "-rm"; do
        if unshare $how true 2>/dev/null; then
            FOURVIEW_FULLDISK_INSIDE=1 exec unshare $how sh "$0" "$@"
        fi
    done
    echo "SKIP: no mount namespace can be made here"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/fourview-fulldisk.XXXXXX")
vol=$work/vol
mkdir -p "$vol"
mount -t tmpfs -o size=1m tmpfs "$vol" 2>"$work/mount.log" || { echo "SKIP: cannot mount a tmpfs: $(cat "$work/mount.log")"; rm -rf "$work"; exit 77; }
trap 'umount "$vol" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# Fills the tmpfs up to FREE bytes.
fill() {
    rm -f "$vol/filler"
    dd if=/dev/zero of="$vol/filler" bs=4096 2>/dev/null
    [ "$1" -gt 0 ] && truncate -s "-$1" "$vol/filler"
    sync
}

# The replay tool: a figure whose PNG does not fit in 4 KiB, then a film that
# does not fit in 36 KiB, each over an earlier file of its name.
name=$(basename "$replay")
mkdir -p "$vol/out"
printf 'earlier picture\n' >"$vol/out/final.png"
printf 'earlier film\n' >"$vol/out/draaiend.gif"
cp "$vol/out/final.png" "$work/final.before"
cp "$vol/out/draaiend.gif" "$work/draaiend.before"
check_replay() {  # WHAT FILE FREE SCRIPT
    what=$1 file=$2
    fill "$3"
    "$replay" "$4" "$vol/out" >"$work/out.log" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
    said=$(cat "$work/err")
    [ "$said" = "$name: kan $vol/out/$file niet schrijven: No space left on device" ] \
        || fail "$what: stderr said: $said"
    cmp -s "$vol/out/$file" "$work/${file%.*}.before" || fail "$what: the earlier $file was changed"
    # Temporary files are hidden ones beside the final names.
    left=$(ls -A "$vol/out" | grep '^\.')
    [ -z "$left" ] || fail "$what: left $left in OUTDIR"
}
check_replay "a shot's PNG" final.png 4096 "$top/tests/figures/replay/figuur01_cirkel.txt"
check_replay "a film" draaiend.gif 36864 "$top/docs/pictures/draaiend.script"

# The same with room to spare: both are written, over the earlier files.
rm -f "$vol/filler"
"$replay" "$top/docs/pictures/draaiend.script" "$vol/out" >"$work/out.log" 2>&1 || fail "with room: $(cat "$work/out.log")"
cmp -s "$vol/out/final.png" "$work/final.before" && fail "with room: final.png was not written"
cmp -s "$vol/out/draaiend.gif" "$work/draaiend.before" && fail "with room: draaiend.gif was not written"

# The window: F12 and Shift+F12 into a pictures folder with no room at all.
rm -rf "$vol/out"
mkdir -p "$vol/home/Pictures"
fill 0
FOURVIEW_VOLLE_MAP=$vol/home "$tests_sdl" --gtest_filter='Thuis.FullDiskLeavesNoFileAndSaysWhy' >"$work/sdl.log" 2>&1 \
    || { cat "$work/sdl.log"; fail "the window on a full disk"; }
grep -q '\[  SKIPPED \]' "$work/sdl.log" && fail "the window's full-disk case was skipped"

[ $failed -eq 0 ] && echo PASS
exit $failed
