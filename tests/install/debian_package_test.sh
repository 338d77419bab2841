#!/usr/bin/env bash
# The Debian package of the build: the libraries the programs link, Qt's
# platform plugins and the dialog font among its dependencies, and the files
# of the install in it.
set -euo pipefail
build=$1
id=$2
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/labyrinth_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libc6 qt6-qpa-plugins fonts-liberation; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "$package missing from Depends: $depends"
done
contents=$(dpkg-deb -c "$deb")
for file in bin/labyrinth bin/labyrinth-trace share/labyrinth/laby.txt share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
  grep -q "/$file\$" <<< "$contents" || fail "$file not in the package"
done
