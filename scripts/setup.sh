#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages the game needs to build, run and be tested, skipping
# those already installed.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev libx11-dev
    fonts-liberation fonts-dejavu-core
    libbenchmark-dev
    xvfb xauth xdotool x11-utils libxtst-dev
    desktop-file-utils appstream lintian dpkg-dev file devscripts
)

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

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
