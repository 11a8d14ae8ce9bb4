#!/bin/sh
# Checks of an installed fourview.
#   installed.sh install CMAKE BUILD PREFIX   install BUILD into a fresh PREFIX
#   installed.sh staged CMAKE BUILD DIR       install with DESTDIR=DIR into /opt/fourview
#   installed.sh uninstall CMAKE BUILD DIR    make install, then make uninstall, in DIR
#                                             (with DESTDIR and without): no file is left
#   installed.sh files PREFIX                 programs, desktop entries, icons, man pages
#   installed.sh desktop PREFIX               desktop-file-validate finds nothing
#   installed.sh manpages PREFIX              groff renders the man pages without a warning
#   installed.sh labels PREFIX PAGES WORKDIR  every text the programs show on the pages
#                                             of the replay script PAGES is in their man page
#   installed.sh help PREFIX README           the README shows what fourview --help prints
# Exit status 77: the tool a check needs is missing.
set -u

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

programs="fourview fourview2"
manpages="fourview fourview2 fourview-replay fourview2-replay"

# The value of KEY in a desktop entry.
entry_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

# Width and height of a PNG, or nothing when the file is no PNG.
png_size() {
    signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$signature" = "89504e470d0a1a0a" ] || return 0
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

# The desktop entry of PROGRAM under PREFIX names BINDIR/PROGRAM and an
# icon of the hicolor theme under PREFIX.
check_entry() {
    prefix=$1 program=$2 bindir=$3
    entry=$prefix/share/applications/$program.desktop
    [ -f "$entry" ] || { fail "no desktop entry $entry"; return; }
    [ "$(entry_value "$entry" Type)" = Application ] || fail "$entry: Type is not Application"
    [ "$(entry_value "$entry" Terminal)" = false ] || fail "$entry: Terminal is not false"
    categories=";$(entry_value "$entry" Categories)"
    for c in Education Math; do
        case "$categories" in *";$c;"*) ;; *) fail "$entry: Categories lacks $c" ;; esac
    done
    for key in Exec TryExec; do
        command=$(entry_value "$entry" $key | cut -d ' ' -f 1)
        [ "$command" = "$bindir/$program" ] || fail "$entry: $key is '$command', not $bindir/$program"
    done
    [ "$(entry_value "$entry" Icon)" = "$program" ] || fail "$entry: Icon is not $program"
}

check_files() {
    prefix=$1
    for p in fourview fourview2 fourview-replay fourview2-replay; do
        [ -x "$prefix/bin/$p" ] || fail "$prefix/bin/$p is missing or not executable"
    done
    for p in $programs; do
        check_entry "$prefix" "$p" "$prefix/bin"
        [ -x "$prefix/bin/$p" ] || fail "the desktop entry of $p names no executable"
        metainfo=$prefix/share/metainfo/io.github.fourview.$p.metainfo.xml
        grep -q "<launchable type=\"desktop-id\">$p.desktop</launchable>" "$metainfo" 2>/dev/null \
            || fail "no metainfo $metainfo that launches $p.desktop"
        [ -n "$(entry_value "$prefix/share/applications/$p.desktop" 'Keywords\[nl\]')" ] || fail "$p.desktop has no Dutch keywords"

        hicolor=$prefix/share/icons/hicolor
        # The theme's fallback size and the scalable icon must be there.
        [ -f "$hicolor/48x48/apps/$p.png" ] || fail "no 48x48 icon for $p"
        grep -q '<svg' "$hicolor/scalable/apps/$p.svg" 2>/dev/null || fail "no scalable icon for $p"
        for png in "$hicolor"/*x*/apps/"$p".png; do
            [ -f "$png" ] || continue
            dir=$(basename "$(dirname "$(dirname "$png")")")
            size=$(png_size "$png")
            [ "$size" = "${dir%x*} ${dir#*x}" ] || fail "$png is '${size:-no PNG}', not $dir"
        done
    done
    for p in $manpages; do
        page=$prefix/share/man/man1/$p.1
        [ -f "$page" ] || { fail "no man page $page"; continue; }
        upper=$(echo "$p" | tr a-z A-Z)
        grep -q "^\.TH $(echo "$upper" | sed 's/-/\\\\-/') 1 " "$page" || fail "$page is not titled $upper(1)"
        # A marker or a placeholder left over from the build.
        if grep -n '@[A-Z_]*@' "$page" >&2; then fail "$page keeps a placeholder"; fi
    done
}

check_desktop() {
    command -v desktop-file-validate >/dev/null 2>&1 || { echo "desktop-file-validate is not installed"; exit 77; }
    for p in $programs; do
        out=$(desktop-file-validate "$1/share/applications/$p.desktop" 2>&1) || fail "desktop-file-validate failed"
        [ -z "$out" ] || fail "$p.desktop: $out"
    done
}

check_manpages() {
    command -v groff >/dev/null 2>&1 || { echo "groff is not installed"; exit 77; }
    for p in $manpages; do
        out=$(groff -man -ww -z "$1/share/man/man1/$p.1" 2>&1)
        [ -z "$out" ] || fail "$p.1: $out"
    done
}

# The man page as plain text on one line: groff's minus, hyphen and quote
# signs back to ASCII, runs of white space as one space.
plain_text() {
    minus=$(printf '\342\210\222') hyphen=$(printf '\342\200\220') quote=$(printf '\342\200\231')
    groff -man -Tutf8 -P-cbou "$1" 2>/dev/null |
        sed -e "s/$minus/-/g" -e "s/$hyphen/-/g" -e "s/$quote/'/g" | tr -s ' \n' '  '
}

# The texts of a screen: each run of characters between gaps of two or more
# spaces on the given rows (all rows when none are given), rows of stars left
# out.
screen_texts() {
    awk -v rows="${2:-}" '
        BEGIN { n = split(rows, r, ","); for (i = 1; i <= n; ++i) wanted[r[i]] = 1 }
        (n == 0 || NR in wanted) && $0 !~ /^[ *]*$/ {
            line = $0
            gsub(/   */, "\n", line)
            print line
        }' "$1" | sed -e 's/^ *//' -e 's/ *$//' -e '/^$/d'
}

check_labels() {
    prefix=$1 pages=$2 work=$3
    command -v groff >/dev/null 2>&1 || { echo "groff is not installed"; exit 77; }
    for p in $programs; do
        rm -rf "$work/$p"
        "$prefix/bin/$p-replay" "$pages" "$work/$p" || { fail "$p-replay ended with status $?"; continue; }
        manual=$(plain_text "$prefix/share/man/man1/$p.1")
        # The welcome pages' prose is not quoted, only their title and hint.
        for shot in welkom:1,28 hoofdmenu figuurmenu rotatie voorkeuren vervolg scanmodi assen reeks:1 einde dialoog:9,10,28; do
            name=${shot%%:*} rows=
            [ "$name" = "$shot" ] || rows=${shot#*:}
            screen=$work/$p/$name.txt
            [ -f "$screen" ] || { fail "$p-replay took no shot $name"; continue; }
            screen_texts "$screen" "$rows" | {
                missing=0
                while IFS= read -r text; do
                    case "$manual" in
                        *"$text"*) ;;
                        *) echo "FAIL: $p.1 does not quote \"$text\" of the page $name" >&2; missing=1 ;;
                    esac
                done
                exit $missing
            } || failed=1
        done
    done
}

# The README quotes the English fourview --help after a line
# "$ fourview --lang en --help", up to the end of its code block.
check_help() {
    prefix=$1 readme=$2
    quoted=$(sed -n '/^\$ fourview --lang en --help$/,/^```/p' "$readme" | sed '1d;$d')
    [ -n "$quoted" ] || { fail "$readme quotes no fourview --lang en --help"; return; }
    printed=$("$prefix/bin/fourview" --lang en --help) || fail "fourview --help ended with status $?"
    [ "$quoted" = "$printed" ] || {
        fail "$readme does not quote fourview --help as it prints:"
        printf '%s\n' "$printed" >&2
    }
}

# An install for a package: everything under DESTDIR, and desktop entries
# that name the programs where they will be, not where they were staged.
check_staged() {
    cmake=$1 build=$2 stage=$3
    rm -rf "$stage"
    DESTDIR=$stage "$cmake" --install "$build" --prefix /opt/fourview >/dev/null || { fail "cmake --install with DESTDIR"; return; }
    for p in $programs; do
        [ -x "$stage/opt/fourview/bin/$p" ] || fail "$p is not staged under $stage/opt/fourview/bin"
        check_entry "$stage/opt/fourview" "$p" /opt/fourview/bin
    done
    [ ! -e /opt/fourview ] || fail "the staged install wrote /opt/fourview itself"
}

# What make install puts in place, make uninstall takes away, with a prefix
# and DESTDIR of its own each time; a file that was there before stays.
check_uninstall() {
    cmake=$1 build=$2 dir=$3
    top=$(cd "$(dirname "$0")/../.." && pwd)
    for destdir in "" "$dir/stage"; do
        rm -rf "$dir"
        mkdir -p "$dir/prefix/share/applications"
        echo mine >"$dir/prefix/share/applications/other.desktop"
        DESTDIR=$destdir "$cmake" --install "$build" --prefix "$dir/prefix" >/dev/null || { fail "cmake --install"; continue; }
        [ -x "$destdir$dir/prefix/bin/fourview" ] || fail "nothing was installed under '$destdir$dir/prefix'"
        DESTDIR=$destdir "$cmake" -DBUILD="$build" -DPREFIX="$dir/prefix" -P "$top/cmake/uninstall.cmake" >"$dir.log" 2>&1 \
            || { cat "$dir.log" >&2; fail "uninstall.cmake ended with status $?"; continue; }
        left=$(find "$dir" \( -type f -o -type l \) ! -path "$dir/prefix/share/applications/other.desktop")
        [ -z "$left" ] || fail "make uninstall${destdir:+ with DESTDIR} left: $(echo "$left" | head -n 5)"
        [ -f "$dir/prefix/share/applications/other.desktop" ] || fail "make uninstall took away a file it had not installed"
    done
    rm -rf "$dir" "$dir.log"
}

usage() {
    sed -n '2,12s/^# //p' "$0" >&2
    exit 2
}

mode=${1:-}
[ $# -gt 0 ] && shift
case "$mode" in
    install)
        [ $# -eq 3 ] || usage
        rm -rf "$3"
        "$1" --install "$2" --prefix "$3" || fail "cmake --install ended with status $?"
        ;;
    staged) [ $# -eq 3 ] || usage; check_staged "$@" ;;
    uninstall) [ $# -eq 3 ] || usage; check_uninstall "$@" ;;
    files) [ $# -eq 1 ] || usage; check_files "$1" ;;
    desktop) [ $# -eq 1 ] || usage; check_desktop "$1" ;;
    manpages) [ $# -eq 1 ] || usage; check_manpages "$1" ;;
    labels) [ $# -eq 3 ] || usage; check_labels "$@" ;;
    help) [ $# -eq 2 ] || usage; check_help "$@" ;;
    *) usage ;;
esac

[ "$failed" -eq 0 ] || exit 1
echo "$mode: passed"
