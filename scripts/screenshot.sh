#!/usr/bin/env bash
# Makes docs/screenshot.png: the sample maze, some way into the search; and
# docs/look-back.png: the same run, twelve trace points back.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
bash scripts/build.sh build -DBUILD_TESTING=ON
cd samples
# Settings of its own: the listing at the size it has without zoom, with its
# row numbers and counts.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
mkdir -p "$settings/labyrinth"
printf '[Listing]\nRowNumbers=1\n' > "$settings/labyrinth/labyrinth.conf"
echo "1 1 11 23" | XDG_CONFIG_HOME=$settings QT_QPA_PLATFORM=offscreen ../build/tools/labyrinth-screenshot 130 ../docs/screenshot.png \
    12 ../docs/look-back.png > /dev/null
