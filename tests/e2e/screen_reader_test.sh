#!/usr/bin/env bash
# The main window as a screen reader meets it: the built program on a private
# X display, with a private session bus and the accessibility bus it starts,
# its tree and its events read through AT-SPI by screen_reader_test.py.
#   screen_reader_test.sh <labyrinth>
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# Skipped where the test dependencies are missing, except in CI, which runs every test.
skip() {
  if [[ "${CI:-}" == true ]]; then echo "FAIL: $1"; exit 1; fi
  echo "SKIP: $1"
  exit 77
}
for tool in Xvfb dbus-run-session xdotool; do
  command -v "$tool" > /dev/null || skip "no $tool"
done
# Debian's own Python, which has the pyatspi package.
/usr/bin/python3 -c "import pyatspi" 2> /dev/null || skip "no pyatspi"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "no at-spi2-core"

work=$(mktemp -d)
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number, told by the server once it listens.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 20 -u "$fd" number || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$number"

# The session bus ends with the test, and the accessibility bus with it.
cd "$work"
dbus-run-session -- /usr/bin/python3 "$here/screen_reader_test.py" "$program"
