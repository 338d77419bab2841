#!/usr/bin/env bash
# Installs what is missing, builds, and starts Labyrinth on the sample maze.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
cd samples
exec ../build/app/labyrinth
