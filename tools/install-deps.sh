#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need; quick when all are there.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang-14 binutils pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libtinyxml2-dev liblua5.1-0-dev liblz4-dev lz4 libglew-dev libutfcpp-dev
    libsdl2-dev libmpg123-dev lame
    libfreetype-dev fonts-dejavu-core libpng-dev libsquish-dev
    xvfb xauth libgl1-mesa-dri libx11-dev libxtst-dev
    glslang-tools
)
# The 32-bit x86 leg (tools/run-tests-i386.sh): the compiler's 32-bit files and the i386 libraries
# that configuring the tree and linking zloat, the world and their tests need.
packages+=(
    g++-multilib
    libtinyxml2-dev:i386 liblua5.1-0-dev:i386 liblz4-dev:i386 libglew-dev:i386 libsdl2-dev:i386
    libmpg123-dev:i386 libfreetype-dev:i386 libpng-dev:i386 libsquish-dev:i386 libgtest-dev:i386 libgmock-dev:i386
)

# A name without an architecture means the machine's own (or an architecture-free package).
native=$(dpkg --print-architecture)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$package" 2>/dev/null |
        grep -Ex "($native|all|${package##*:}) installed" >/dev/null || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
