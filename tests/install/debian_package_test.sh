#!/usr/bin/env bash
# The Debian package of the build, for /usr as scripts/package.sh makes it:
# the libraries the programs link, Qt's platform plugins and the dialog font
# among its dependencies, the files of the install in it, and nothing in it
# that Debian's own checker, lintian, finds wrong (it reads the manual pages
# of both languages too).
set -euo pipefail
build=$1
id=$2
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -D CPACK_PACKAGING_INSTALL_PREFIX=/usr -B "$work" > "$work/cpack.log" || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/labyrinth_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libgif7 libc6 qt6-qpa-plugins fonts-liberation; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "$package missing from Depends: $depends"
done
contents=$(dpkg-deb -c "$deb")
for file in bin/labyrinth bin/labyrinth-trace share/labyrinth/laby.txt share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
            share/man/{,de/}man1/labyrinth{,-trace}.1.gz; do
  grep -q "/$file\$" <<< "$contents" || fail "$file not in the package"
done

# The changelog's newest entry is the package's version.
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/labyrinth/changelog.gz | gunzip)
version=$(dpkg-parsechangelog -l - -S Version <<< "$changelog")
[ "$version" = "$(dpkg-deb -f "$deb" Version)" ] || fail "changelog at $version, package at $(dpkg-deb -f "$deb" Version)"
lintian --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 || fail "lintian: $(grep -v 'root privileges' "$work/lintian.log")"
