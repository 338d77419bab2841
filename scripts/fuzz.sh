#!/usr/bin/env bash
# Fuzzes the maze file, the printer and the search for the given number of
# seconds (default 60) with libFuzzer; fails on any finding. Findings are
# written to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/install-deps.sh test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DLABYRINTH_SANITIZE=fuzzer-no-link,address,undefined -DLABYRINTH_WERROR=ON > /dev/null
cmake --build build-fuzz --target maze_fuzzer
mkdir -p build-fuzz/corpus build-fuzz/findings
# Absolute paths: the fuzzer works in a scratch folder of its own.
root=$(pwd)
"$root/build-fuzz/maze_fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
  -artifact_prefix="$root/build-fuzz/findings/" -print_final_stats=1 "$root/build-fuzz/corpus" "$root/tests/fuzz/seeds"
