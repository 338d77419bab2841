#!/usr/bin/env bash
# Builds and runs every test with address + undefined-behaviour sanitizers,
# then again with the thread sanitizer, each in a build folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
# Reports inside Qt are suppressed, each for the reason given in the file.
# A test that runs a tool through QProcess forks once threads run; the child
# only execs the tool.
export TSAN_OPTIONS="suppressions=$PWD/tests/tsan_suppressions.txt die_after_fork=0"
export UBSAN_OPTIONS="print_stacktrace=1"
for sanitizers in address,undefined thread; do
  dir="build-${sanitizers//,/-}"
  echo "== $sanitizers"
  bash scripts/build.sh "$dir" -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Debug -DLABYRINTH_SANITIZE="$sanitizers"
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 900 -j "$(nproc)")
done
