#!/usr/bin/env bash
# The staged install: every file where the desktop looks for it, and the
# desktop entry and the metadata valid by the desktop's own validators.
set -euo pipefail
prefix=$1
id=$2
fail() { echo "FAIL: $*"; exit 1; }
cd "$prefix"

for file in bin/labyrinth bin/labyrinth-trace; do
  [ -x "$file" ] || fail "$file is not installed as a program"
done
cmp -s share/labyrinth/laby.txt "$(dirname "$0")/../../samples/laby.txt" || fail "no sample maze"
for size in 16 32 48 64 128 256; do
  icon=share/icons/hicolor/${size}x${size}/apps/$id.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done
file -b share/icons/hicolor/scalable/apps/$id.svg | grep -q "SVG" || fail "no scalable icon"
for page in labyrinth labyrinth-trace; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "share/man/man1/$page.1.gz" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "manual page $page: $warnings"
done

entry=share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop entry not valid"
exec_line=$(grep '^Exec=' "$entry")
[ -x "bin/$(echo "${exec_line#Exec=}" | cut -d' ' -f1)" ] || fail "$exec_line starts no installed program"
grep -qx "Icon=$id" "$entry" || fail "the entry names another icon"
# The metadata on its own, then with the entry and the icons it points to.
appstreamcli validate --no-net --pedantic "share/metainfo/$id.metainfo.xml" || fail "metadata not valid"
appstreamcli validate-tree --no-net --pedantic . || fail "metadata and the installed files do not agree"
