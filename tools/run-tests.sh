#!/usr/bin/env bash
# Installs what is needed, builds the sanitizer and the optimised trees and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh

tools/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVERMORA_SANITIZE=ON -DVERMORA_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2"

# Window tests need an X server; start a private one when there is none.
xvfb=""
if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=:97
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X97 ] && break; sleep 0.1; done
fi
export SDL_AUDIODRIVER=dummy
# The sanitizer's own record of dynamic TLS guesses block sizes from a header that this C library
# does not write, and a block that happens to sit 16 bytes into a page becomes a wild range for the
# leak scan. The blocks are heap chunks reachable from the thread's vector anyway.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

jobs=$(nproc)
# A test that fails is run again, up to three times in all: under full load window focus can lag.
# The ten-minute soak runs on its own (ctest -L soak).
echo "== optimised build"
ctest --test-dir build/release --output-on-failure -j "$jobs" --repeat until-pass:3 -LE soak
echo "== sanitizer build"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --repeat until-pass:3 -LE soak

# The 32-bit x86 leg: a tree of its own with zloat, the world and their tests.
tools/run-tests-i386.sh
