#!/usr/bin/env bash
# Builds in release mode and runs the benchmarks on a private Xvfb display.
# Every figure is a ratio against a baseline measured in the same run, with
# its minimum and maximum over the repeats; no figure passes or fails.
#   bash scripts/bench.sh [repeats]     (default 3 runs of each large maze)
#   bash scripts/bench.sh --build-only  (the same build, nothing measured: CI)
set -euo pipefail
cd "$(dirname "$0")/.."
repeats=${1:-3}
bash scripts/install-deps.sh test
# Shared machines: at most eight compile jobs unless told otherwise.
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-8} bash scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
[ "$repeats" = --build-only ] && exit 0
exec 3< <(Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x1024x24 2>/dev/null)
xvfb=$!
# Settings of its own: the listing at the size it has without zoom.
settings=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$settings"' EXIT
read -r -u 3 display
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$settings
QT_QPA_PLATFORM=offscreen build-bench/bench/labyrinth-bench-paint
QT_QPA_PLATFORM=offscreen build-bench/bench/labyrinth-bench-log
QT_QPA_PLATFORM=offscreen build-bench/bench/labyrinth-bench-edit
QT_QPA_PLATFORM=offscreen build-bench/bench/labyrinth-bench-export
build-bench/bench/labyrinth-bench-window "$repeats"
build-bench/bench/labyrinth-bench-startup
echo "A screen reader's bridge:"
dbus-run-session -- bash bench/bridge_bench.sh build-bench/bench/labyrinth-bench-window "$repeats"
