#!/usr/bin/env bash
# Installs what is needed, builds the game and its data set, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2"
cd build/release/app && exec ./Vermora "$@"
