#!/usr/bin/env bash
# Builds the Debian package into build-package/, checks it with lintian (any
# error or warning fails) and prints its name. Install it with:
#   sudo apt-get install ./build-package/labyrinth_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
bash scripts/build.sh build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
cd build-package
cpack -G DEB > /dev/null
deb=$(ls "$PWD"/labyrinth_*.deb)
# lintian warns that it runs as root; that line is not about the package.
if ! lintian --fail-on error,warning "$deb" > lintian.log 2>&1; then
  grep -v 'root privileges' lintian.log >&2
  exit 1
fi
echo "$deb"
