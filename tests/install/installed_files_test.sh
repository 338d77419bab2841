#!/usr/bin/env bash
# The staged install: every file where the desktop looks for it, and the
# desktop entry and the metadata valid by the desktop's own validators.
set -euo pipefail
prefix=$1
id=$2
fail() { echo "FAIL: $*"; exit 1; }
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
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

# A page of each program in each language, found by man for that language,
# without groff's warnings; labyrinth's keys section says what --help says
# in that language, both made from the keys table.
keys_of_page() {  # page, heading of its keys section
  LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$1" | awk -v heading="$2" '$0 == heading {on = 1; next} on && /^[^ ]/ {exit} on' |
    tail -n +2 | tr -s ' \n' '  '
}
keys_of_help() {  # language, line before the keys
  XDG_CONFIG_HOME=$settings LANGUAGE=$1 bin/labyrinth --help | sed "1,/^$2\$/d" | tr -s ' \n' '  '
}
for case in "en man1 KEYS:Keys in the window:" "de de/man1 TASTEN:Tasten im Fenster:"; do
  read -r language folder headings <<< "$case"
  for page in labyrinth labyrinth-trace; do
    file=share/man/$folder/$page.1.gz
    found=$(MANPATH=share/man man -L "$language" -w "$page")
    [ "$found" = "$PWD/$file" ] || [ "$found" = "$file" ] || fail "man -L $language finds $found for $page, not $file"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "manual page $file: $warnings"
  done
  page_keys=$(keys_of_page "share/man/$folder/labyrinth.1.gz" "${headings%%:*}")
  help_keys=$(keys_of_help "$language" "${headings#*:}")
  [ -n "$help_keys" ] && [ "$page_keys" = "$help_keys" ] ||
    fail "keys of share/man/$folder/labyrinth.1.gz are not those of the keys table in $language:
$page_keys
--help:
$help_keys"
done

entry=share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop entry not valid"
exec_line=$(grep '^Exec=' "$entry")
[ -x "bin/$(echo "${exec_line#Exec=}" | cut -d' ' -f1)" ] || fail "$exec_line starts no installed program"
grep -qx "Icon=$id" "$entry" || fail "the entry names another icon"
# The metadata on its own, then with the entry and the icons it points to.
appstreamcli validate --no-net --pedantic "share/metainfo/$id.metainfo.xml" || fail "metadata not valid"
appstreamcli validate-tree --no-net --pedantic . || fail "metadata and the installed files do not agree"
