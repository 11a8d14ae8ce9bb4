#!/bin/sh
# Installs the Debian packages that fourview needs, by purpose; does nothing
# when they are all there.
#   install-deps.sh [build] [test] [web]   what building, the tests or the
#                                          pages need (all three when none is named)
#   install-deps.sh --list build|test|web  prints that list, one package a line
# The tests and the pages build on the build list: name it with them.
set -eu

# One package a line, in alphabetical order, so that additions merge easily.
# What building, running, installing and packing the programs need.
BUILD_PACKAGES="
build-essential
cmake
file
libgif-dev
libpng-dev
libsdl2-dev
pkg-config
"
# What the tests, benchmarks, sanitizer and fuzz builds add, the browser
# tests among them (npm: see below).
TEST_PACKAGES="
appstream
chromium
clang
debootstrap
desktop-file-utils
devscripts
firefox-esr
gettext
groff-base
imagemagick
libbenchmark-dev
libclang-rt-14-dev
libgtest-dev
librsvg2-bin
libxml2-utils
lintian
nodejs
w3c-sgml-lib
webkit2gtk-driver
xauth
xdotool
xvfb
"
# What the pages add: the compiler for WebAssembly and its JavaScript tools.
WEB_PACKAGES="
emscripten
nodejs
"

list() {
    case "$1" in
        build | test | web) ;;
        *) echo "fourview: no such list: '$1' (build, test or web)" >&2; exit 2 ;;
    esac
    case "$1" in
        build) echo "$BUILD_PACKAGES" ;;
        test) echo "$TEST_PACKAGES"; echo npm ;;
        web) echo "$WEB_PACKAGES" ;;
    esac | grep -v '^$'
}

if [ "${1:-}" = "--list" ]; then
    [ $# -eq 2 ] || { echo "usage: $0 --list build|test|web" >&2; exit 2; }
    list "$2"
    exit 0
fi
[ $# -gt 0 ] || set -- build test web
PACKAGES=""
for purpose in "$@"; do
    list "$purpose" >/dev/null
    PACKAGES="$PACKAGES $(list "$purpose" | grep -vx npm | tr '\n' ' ')"
done
PACKAGES=$(echo $PACKAGES | tr ' ' '\n' | sort -u | tr '\n' ' ')

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "fourview: not a Debian system; make sure these (or their like) are installed:" >&2
    echo "    $PACKAGES" >&2
    exit 0
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
# The browser tests' npm: Debian's own package, unless the installed node
# brings one (a node from elsewhere usually does, and conflicts with it).
case " $* " in
    *" test "*) command -v npm >/dev/null 2>&1 || missing="$missing npm" ;;
esac
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO="sudo"
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
    SUDO="sudo"
else
    echo "fourview: missing packages:$missing" >&2
    echo "fourview: cannot install them: not root, and sudo is not available here." >&2
    echo "Run this as root, then try again:" >&2
    echo "    apt-get install -y --no-install-recommends$missing" >&2
    exit 1
fi
# One line says what and why; the package manager's progress goes to a log
# that is shown only when the installation fails.
log_dir=${FOURVIEW_BUILD:-build}
mkdir -p "$log_dir"
log="$(cd "$log_dir" && pwd)/install-deps.log"
echo "fourview: installing the Debian packages it needs ($*):$missing"
export DEBIAN_FRONTEND=noninteractive
if ! { $SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq && $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends$missing; } >"$log" 2>&1; then
    echo "fourview: the installation failed; the package manager said (all of it in $log):" >&2
    tail -n 20 "$log" >&2
    exit 1
fi
