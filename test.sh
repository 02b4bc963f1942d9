#!/usr/bin/env bash
# Builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --preset default -j "$(nproc)"

# Once more under the address and undefined-behaviour sanitizers, with leak checking: the tests
# of core, data and the tools and the replays of the fuzz corpus (the parts without Qt; the
# whole suite is `cmake --preset asan`).
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
cmake --preset asan-core -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror" >/dev/null
cmake --build --preset asan-core
ctest --preset asan-core -j "$(nproc)"
