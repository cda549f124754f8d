#!/usr/bin/env bash
# The 32-bit x86 leg: zloat, the world and their tests built with g++ -m32 against Debian's i386
# libraries (tools/install-deps.sh installs them) and run against the same pinned results as the
# 64-bit trees. The world reads the data archive of the optimised tree, so build that one first.
# tools/run-tests-i386.sh [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/i386
archive=build/release/Vermora.dat
if [ ! -f "$archive" ]; then
    echo "$archive is missing: build the optimised tree first" >&2
    exit 1
fi
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/Toolchain-i386.cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2" -DVERMORA_BENCH=OFF "$@"
fi
cmake --build "$dir" --target tests_zloat tests_game vermora_test_X87Code vermora_test_ScalarCode vermora_test_RoutineCode
cp "$archive" "$dir/Vermora.dat"

echo "== 32-bit build"
# Only the programs built above: the others' placeholders (*_NOT_BUILT) stay out.
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" -E "_NOT_BUILT$" -LE soak
