#!/usr/bin/env bash
# Installs what running needs, builds the program without its tests, and
# starts Labyrinth on the sample maze.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
bash scripts/build.sh build -DBUILD_TESTING=OFF
exec build/app/labyrinth samples
