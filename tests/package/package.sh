#!/bin/sh
# The Debian package: packed from the build, checked with dpkg-deb,
# lintian, hardening-check and appstreamcli, packed a second time to the
# same bytes, then installed with apt-get into a clean Debian root, where the
# installed programs must run.
#   package.sh BUILD WORKDIR REPLAY
# BUILD is the build folder (its CPackConfig.cmake), REPLAY the build's own
# fourview-replay, whose picture the installed one must give. The clean root
# is made with debootstrap once and kept as WORKDIR/root.tar; without root
# rights or debootstrap, the package is unpacked with dpkg-deb instead and
# the programs run on this machine's libraries (and the test says so).
set -u
build=$1 work=$2 replay=$3

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

top=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work/out" "$work/root" "$work/unpacked"
mkdir -p "$work/out"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$(ls "$work"/out/fourview_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: cpack made no fourview_*.deb" >&2; exit 1; }
echo "package: $deb ($(wc -c <"$deb") bytes)"

# What it holds and needs.
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for f in bin/fourview bin/fourview2 bin/fourview-replay bin/fourview2-replay \
         share/applications/fourview.desktop share/applications/fourview2.desktop \
         share/icons/hicolor/48x48/apps/fourview.png share/icons/hicolor/scalable/apps/fourview2.svg \
         share/man/man1/fourview.1.gz share/man/man1/fourview2-replay.1.gz \
         share/metainfo/io.github.fourview.fourview.metainfo.xml \
         share/metainfo/io.github.fourview.fourview2.metainfo.xml \
         share/doc/fourview/copyright; do
    echo "$contents" | grep -qx "./usr/$f" || fail "the package lacks /usr/$f"
done
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libsdl2 libpng libgif; do
    case "$depends" in *"$lib"*) ;; *) fail "Depends names no $lib: $depends" ;; esac
done
# The C library: the newest symbol version the four programs take is the
# version the package depends on and the one the README names.
dpkg-deb -x "$deb" "$work/glibc"
needed=$(for p in fourview fourview2 fourview-replay fourview2-replay; do objdump -T "$work/glibc/usr/bin/$p"; done |
         grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -uV | tail -n 1)
rm -rf "$work/glibc"
libc=$(echo "$depends" | sed -n 's/.*libc6 (>= \([0-9.]*\)).*/\1/p')
[ -n "$needed" ] && [ "$libc" = "$needed" ] || fail "the programs need glibc $needed, the package depends on libc6 >= $libc"
grep -q "needs glibc $needed or later" "$top/README.md" || fail "the README does not say the package needs glibc $needed or later"
[ "$(dpkg-deb --field "$deb" Recommends)" = xdg-user-dirs ] || fail "Recommends is not xdg-user-dirs: $(dpkg-deb --field "$deb" Recommends)"
description=$(dpkg-deb --field "$deb" Description)
for word in Dutch English 'fourview(1)' 'fourview2(1)' 'fourview-replay(1)' 'fourview2-replay(1)' fourview.html; do
    case "$description" in *"$word"*) ;; *) fail "the description does not name $word" ;; esac
done
# Every language of a PO file everywhere: by its name and in --taal in the
# description, in the man pages' synopsis, and as a translation in the
# desktop entries and the metainfo.
choice=nl
for po in "$top"/po/*.po; do
    code=$(basename "$po" .po)
    choice="$choice|$code"
    team=$(sed -n 's/^"Language-Team: \(.*\)\\n"$/\1/p' "$po")
    case "$description" in *"$team"*) ;; *) fail "the description does not name $team" ;; esac
done
case "$description" in *"--taal $choice)"*) ;; *) fail "the description does not give --taal $choice" ;; esac
dpkg-deb -x "$deb" "$work/languages"
for page in fourview fourview-replay fourview2 fourview2-replay; do
    synopsis=$(zcat "$work/languages/usr/share/man/man1/$page.1.gz" | sed -n '/^\.SH SYNOPSIS/,/^\.SH /p')
    [ "$(echo "$synopsis" | grep -c 'taal')" -eq "$(echo "$synopsis" | grep -c "taal \" \" $choice ")" ] &&
        echo "$synopsis" | grep -q "taal \" \" $choice " || fail "$page(1): the synopsis does not give --taal $choice"
done
for po in "$top"/po/*.po; do
    code=$(basename "$po" .po)
    [ "$code" = en ] && continue
    for entry in "$work"/languages/usr/share/applications/*.desktop; do
        for key in GenericName Comment Keywords; do
            grep -q "^$key\[$code\]=" "$entry" || fail "$(basename "$entry") has no $key[$code]"
        done
    done
    for m in "$work"/languages/usr/share/metainfo/*.xml; do
        for element in summary p keyword; do
            grep -q "<$element xml:lang=\"$code\">" "$m" || fail "$(basename "$m") has no <$element> in $code"
        done
    done
done
# No home page or screenshots on a placeholder host: without a public
# address the metainfo names none.
if grep -l '<url\|<screenshot' "$work"/languages/usr/share/metainfo/*.xml; then
    fail "the metainfo names a home page or screenshots, and the project has no address"
fi
rm -rf "$work/languages"

# Reproducible: packed again from the same build, the same bytes; unless
# SOURCE_DATE_EPOCH says otherwise, every file is dated with the last commit.
mkdir -p "$work/again"
rm -f "$work"/again/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$work/again" >"$work/cpack-again.log" 2>&1 || fail "cpack, the second time"
cmp -s "$deb" "$work/again/$(basename "$deb")" || fail "a second cpack of the same build gives another package"
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && commit=$(git -C "$top" log -1 --format=%ct 2>/dev/null) && [ -n "$commit" ]; then
    stamp=$(TZ=UTC date -d "@$commit" '+%Y-%m-%d %H:%M:%S')
    others=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | grep -vF " $stamp ")
    [ -z "$others" ] || fail "files not dated with the last commit ($stamp): $(echo "$others" | head -n 3)"
fi

# Reproducible from any folder: the same sources, copied into two folders
# of different names and depths and built there from scratch, give the same
# package, byte for byte.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct 2>/dev/null || date +%s)}
rm -rf "$work/folders"
for folder in "$work/folders/one/fourview" "$work/folders/another/place/src"; do
    mkdir -p "$folder"
    if git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
        git -C "$top" ls-files -z | (cd "$top" && tar --null -T - -cf -) | tar -xf - -C "$folder"
    else
        (cd "$top" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$folder"
    fi
    (export SOURCE_DATE_EPOCH=$epoch
     cmake -S "$folder" -B "$folder/build" -DBUILD_TESTING=OFF >"$folder.log" 2>&1 &&
         cmake --build "$folder/build" -j "${FOURVIEW_PACKAGE_JOBS:-4}" >>"$folder.log" 2>&1 &&
         cpack --config "$folder/build/CPackConfig.cmake" -B "$folder/out" >>"$folder.log" 2>&1) ||
        { tail -n 20 "$folder.log" >&2; fail "the package cannot be built in $folder"; }
done
one=$(ls "$work"/folders/one/fourview/out/fourview_*.deb 2>/dev/null) other=$(ls "$work"/folders/another/place/src/out/fourview_*.deb 2>/dev/null)
if [ -n "$one" ] && [ -n "$other" ]; then
    cmp -s "$one" "$other" || fail "the package built in another folder differs: $(cmp "$one" "$other")"
fi
rm -rf "$work/folders"

# Hardening as the distributions check it, on all four programs. A program
# is marked for control-flow protection only where every object linked into
# it is, the C library's start files among them: where those carry no mark
# (Debian 12, or no x86), no program can, and that one check is left out.
dpkg-deb -x "$deb" "$work/files"
if command -v hardening-check >/dev/null 2>&1; then
    start=$(${CXX:-c++} -print-file-name=Scrt1.o 2>/dev/null)
    cf=""
    readelf -n "$start" 2>/dev/null | grep -q 'x86 feature: IBT' || cf=--nocfprotection
    hardening-check $cf "$work"/files/usr/bin/fourview "$work"/files/usr/bin/fourview2 \
        "$work"/files/usr/bin/fourview-replay "$work"/files/usr/bin/fourview2-replay >"$work/hardening.log" 2>&1 \
        || { cat "$work/hardening.log" >&2; fail "hardening-check finds the programs unhardened"; }
    # hardening-check knows only the probe loop of a stack that grows at run
    # time (it says "unknown" otherwise); the probes of a large fixed frame
    # (the script reader's and the film writer's) show the flag as well.
    for p in fourview fourview2 fourview-replay fourview2-replay; do
        objdump -d -M intel "$work/files/usr/bin/$p" | grep -q 'or  *QWORD PTR \[rsp\],0x0' \
            || fail "$p has no stack clash probes (-fstack-clash-protection)"
    done
else
    echo "hardening-check (devscripts) is missing: the hardening checks were skipped"
fi

# The software centres' metainfo: valid, alone and with the package's
# desktop files beside it, and launching a desktop file of the package.
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --no-net --pedantic "$work/files" >"$work/appstream.log" 2>&1 \
        || { cat "$work/appstream.log" >&2; fail "appstreamcli finds the package's metainfo invalid"; }
    for m in "$work"/files/usr/share/metainfo/*.metainfo.xml; do
        appstreamcli validate --no-net --pedantic "$m" >"$work/appstream.log" 2>&1 \
            || { cat "$work/appstream.log" >&2; fail "appstreamcli finds $(basename "$m") invalid"; }
        launch=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$m")
        [ -f "$work/files/usr/share/applications/$launch" ] || fail "$(basename "$m") launches $launch, which the package lacks"
    done
else
    echo "appstreamcli (appstream) is missing: the metainfo was not validated"
fi
rm -rf "$work/files" "$work/again"

if command -v lintian >/dev/null 2>&1; then
    # Every tag, down to the pedantic ones and the information: errors and
    # warnings fail, and so does missing hardening, which is information.
    lintian --pedantic -I --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1
    if grep -E '^[EW]: ' "$work/lintian.log" >&2; then fail "lintian finds errors or warnings"; fi
    if grep -E 'hardening-no-(fortify-functions|bindnow|relro)' "$work/lintian.log" >&2; then
        fail "the programs are built without Debian's hardening"
    fi
else
    echo "lintian is missing: the package's policy checks were skipped"
fi

# The copyright file is machine-readable: its Files: patterns name files of
# the sources, and every short licence name has its text.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/fourview/copyright >"$work/copyright"
head -n 1 "$work/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file names no machine-readable format"
set -f
for pattern in $(sed -n 's/^Files: //p' "$work/copyright"); do
    [ "$pattern" = "*" ] || [ -e "$top/$pattern" ] || fail "the copyright file's Files: $pattern names no file of the sources"
done
set +f
# A licence's text: the indented lines right after its License: line.
missing=$(awk '/^License: / { print $2 }' "$work/copyright" | sort -u | while read -r licence; do
              awk -v l="$licence" '$0 == "License: " l { getline; if ($0 ~ /^ /) found = 1 } END { exit !found }' \
                  "$work/copyright" || echo "$licence"
          done)
[ -z "$missing" ] || fail "the copyright file has no text for the licence $missing"
grep -q '^Files: \*$' "$work/copyright" && grep -q '^License: Expat$' "$work/copyright" || fail "the programs are not under MIT (Expat)"

# The man pages carry the date of the sources (their last commit), not the
# day of the build.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && commit=$(git -C "$top" log -1 --format=%ct 2>/dev/null) && [ -n "$commit" ]; then
    want=$(date -u -d "@$commit" +%Y-%m-%d)
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/fourview.1.gz | gzip -dc >"$work/fourview.1"
    grep -q "^\.TH FOURVIEW 1 \"$want\"" "$work/fourview.1" \
        || fail "the man page's date is not the last commit's ($want): $(grep '^\.TH' "$work/fourview.1")"
fi

# A short script: the first welcome page, then the main menu.
printf 'enter enter enter enter\nshot menu\n' >"$work/script.txt"
"$replay" "$work/script.txt" "$work/expected" >/dev/null 2>&1 || fail "the build's replay tool failed"

codename=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
if [ "$(id -u)" -eq 0 ] && command -v debootstrap >/dev/null 2>&1 && [ -n "$codename" ]; then
    if [ ! -f "$work/root.tar" ]; then
        mirror=${FOURVIEW_DEBIAN_MIRROR:-http://deb.debian.org/debian}
        echo "making a clean $codename root from $mirror (once)"
        debootstrap --variant=minbase "$codename" "$work/root" "$mirror" >"$work/debootstrap.log" 2>&1 \
            || { tail -n 20 "$work/debootstrap.log" >&2; echo "FAIL: debootstrap" >&2; exit 1; }
        # The host's package sources in place of debootstrap's, so that the
        # root finds what the host finds (its security updates among them).
        rm -f "$work/root/etc/apt/sources.list"
        cp /etc/apt/sources.list "$work/root/etc/apt/" 2>/dev/null
        cp -r /etc/apt/sources.list.d "$work/root/etc/apt/" 2>/dev/null
        chroot "$work/root" apt-get clean
        tar -C "$work/root" -cf "$work/root.tar.part" . && mv "$work/root.tar.part" "$work/root.tar"
        rm -rf "$work/root"
    fi
    mkdir -p "$work/root"
    tar -C "$work/root" -xf "$work/root.tar"
    cp /etc/resolv.conf "$work/root/etc/resolv.conf" 2>/dev/null
    cp "$deb" "$work/root/tmp/"
    cp "$work/script.txt" "$work/root/tmp/script.txt"
    if ! chroot "$work/root" sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/fourview_*.deb' >"$work/apt.log" 2>&1; then
        tail -n 20 "$work/apt.log" >&2
        fail "apt-get could not install the package into a clean root"
    fi
    run() { chroot "$work/root" "$@"; }
    where="in a clean root"
    script=/tmp/script.txt
    out=/tmp/out
    outside=$work/root/tmp/out
else
    echo "no clean root here (needs root rights and debootstrap): the package is unpacked and run on this machine"
    dpkg-deb -x "$deb" "$work/unpacked"
    run() { cmd=$1; shift; "$work/unpacked$cmd" "$@"; }
    where="unpacked"
    script=$work/script.txt
    out=$work/unpacked/out
    outside=$out
fi

version=$(run /usr/bin/fourview --version 2>&1) || fail "fourview --version failed $where: $version"
case "$version" in *fourview*) ;; *) fail "fourview --version says '$version'" ;; esac
run /usr/bin/fourview-replay "$script" "$out" >/dev/null 2>&1 \
    || fail "the installed fourview-replay failed $where"
for f in menu.txt menu.col menu.png; do
    cmp -s "$outside/$f" "$work/expected/$f" || fail "the installed fourview-replay's $f differs from the build's"
done
[ -f "$work/root/usr/share/applications/fourview.desktop" ] || [ "$where" = unpacked ] \
    || fail "the desktop entry is not installed $where"

rm -rf "$work/root" "$work/unpacked"
[ $failed -eq 0 ] && echo "the package installs and runs $where"
exit $failed
