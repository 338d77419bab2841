#!/usr/bin/env bash
# Installs the Debian packages a task needs, when missing:
#   run      building and running the program (the default)
#   test     that, and everything the tests, the fuzzer and the sanitizers need
#   package  that of run, and what building the Debian package needs
set -euo pipefail
set_name=${1:-run}

# One package per line, so that adding one touches one line.
run_packages=(
  cmake
  ninja-build
  g++
  qt6-base-dev
  qt6-tools-dev
  qt6-l10n-tools
  qt6-translations-l10n
  qt6-qpa-plugins
  librsvg2-bin
  libx11-dev
  libxcb1-dev
  fonts-dejavu-core
  fonts-liberation
  qt6-wayland
  libgif-dev
)
test_packages=(
  clang
  libclang-rt-14-dev
  git
  libgtest-dev
  xvfb
  xauth
  xdotool
  desktop-file-utils
  appstream
  dpkg-dev
  file
  man-db
  weston
  openbox
  lintian
  adwaita-qt6
  dbus-daemon
  at-spi2-core
  python3-pyatspi
  poppler-utils
)
package_packages=(
  dpkg-dev
  file
  lintian
)

case "$set_name" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  *) echo "usage: $0 [run|test|package]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
