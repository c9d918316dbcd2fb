#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages Drovana needs, skipping those already installed:
#
#     scripts/setup.sh run      what building and running the game needs (make run)
#     scripts/setup.sh package  that, and what building its Debian package needs (make package)
#     scripts/setup.sh          all of those, and what the tests and benchmarks need (make test)
set -euo pipefail

# Building and running the game: a compiler, CMake, Qt with the platform for Wayland
# desktops, the fonts the windows name, and the sound server's client library for the
# speakers' plugin (loaded only while a screen reader runs); Qt's translation tools, which
# build the game's translations, Qt's own translations of its standard texts, and gettext
# with AppStream's rules, which merge the translations into the desktop entry and metainfo.
run_packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev qt6-wayland
    fonts-liberation fonts-dejavu-core
    libpulse-dev
    qt6-l10n-tools qt6-translations-l10n gettext appstream
)
# The Debian package: CPack's generator finds the program's libraries with `file` and
# computes the dependencies with dpkg-shlibdeps; po4a makes the translated manual pages.
package_packages=(
    dpkg-dev file po4a
)
# The tests and the benchmarks: X servers and a Wayland compositor to run the real program
# on, the accessibility bus a screen reader reads, a sound server with its recorder for the
# cues, the desktop's validators (AppStream's comes with the game's needs), the package's
# checker, and the faces a Japanese or Chinese desktop draws its texts with, for the
# translations' fit.
test_packages=(
    libbenchmark-dev
    xvfb xauth xdotool x11-utils libx11-dev libxtst-dev libsm-dev libice-dev qt6ct
    weston openbox
    at-spi2-core python3-pyatspi dbus-daemon orca
    pulseaudio pulseaudio-utils
    desktop-file-utils lintian devscripts
    locales-all
    fonts-noto-cjk
)

case "${1:-test}" in
run) packages=("${run_packages[@]}") ;;
package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: scripts/setup.sh [run|package|test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
    echo "Drovana needs these Debian 12 packages, and this system has no apt-get to install them:" >&2
    printf '    %s\n' "${missing[@]}" >&2
    echo "Install their equivalents with your system's package manager, then run make again." >&2
    exit 1
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

# Runs apt-get. When another program holds the package database (an update running, a
# software centre, another apt), says so in one line instead of apt's own error.
apt_get() {
    local errors status=0
    errors=$(mktemp)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$@" 2>"$errors" || status=$?
    if [ "$status" -ne 0 ]; then
        if grep -Eq 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock' "$errors"; then
            local holder
            holder=$(grep -Eo 'held by process [0-9]+( \([^)]*\))?' "$errors" | head -n1)
            echo "setup: another program${holder:+ (${holder#held by })} is using the package database; wait until it has finished, then run make again" >&2
            rm -f "$errors"
            return "$status"
        fi
    fi
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
}

echo "Installing: ${missing[*]}"
apt_get update -qq || exit 1
apt_get install -y -qq --no-install-recommends "${missing[@]}" || exit 1
