#!/usr/bin/env bash
# Configures and builds into the folder given (default build/), with warnings
# as errors; further arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLABYRINTH_WERROR=ON "$@" > /dev/null
cmake --build "$dir"
