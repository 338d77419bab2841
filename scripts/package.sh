#!/usr/bin/env bash
# Builds the Debian package into build-package/ and prints its name. Install
# it with: sudo apt-get install ./build-package/labyrinth_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
bash scripts/build.sh build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
cd build-package
cpack -G DEB > /dev/null
ls "$PWD"/labyrinth_*.deb
