#!/bin/sh
# Installs the Debian 12 packages Korvane needs to build, test, benchmark,
# fuzz and package itself. Only packages that are missing are installed, so a
# second run is quick and touches nothing.
set -eu

packages="
  build-essential g++ cmake ninja-build pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev libx11-dev
  qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation2 fontconfig
  xvfb xauth x11-utils x11-xserver-utils xdotool xclip openbox wmctrl
  desktop-file-utils appstream lintian dpkg-dev file binutils-mingw-w64-x86-64
  valgrind
"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
