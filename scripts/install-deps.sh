#!/bin/sh
# Installs the Debian packages that building and testing fourview need.
# Does nothing when they are all there.
set -eu

PACKAGES="build-essential cmake pkg-config libsdl2-dev console-setup-linux libpng-dev libgif-dev \
libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick desktop-file-utils groff-base \
debootstrap lintian emscripten nodejs chromium \
clang libclang-rt-14-dev gettext"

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
if ! command -v npm >/dev/null 2>&1; then
    missing="$missing npm"
fi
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
echo "fourview: installing the Debian packages it needs to build and test:$missing"
export DEBIAN_FRONTEND=noninteractive
if ! { $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq && $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends$missing; } >"$log" 2>&1; then
    echo "fourview: the installation failed; the package manager said (all of it in $log):" >&2
    tail -n 20 "$log" >&2
    exit 1
fi
