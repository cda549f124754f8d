#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need; quick when all are there.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang-14 binutils pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libtinyxml2-dev liblua5.1-0-dev liblz4-dev lz4 libglew-dev libutfcpp-dev
    libsdl2-dev libmpg123-dev lame
    libfreetype-dev fonts-dejavu-core libpng-dev
    xvfb xauth libgl1-mesa-dri libx11-dev libxtst-dev
    glslang-tools
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
