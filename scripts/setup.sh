#!/bin/sh
# Installs the Debian 12 packages Korvane needs to build, test, benchmark,
# fuzz and package itself. Only packages that are missing are installed, so a
# second run is quick and touches nothing.
set -eu

packages="
  build-essential g++ cmake ninja-build pkgconf ccache
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev libx11-dev
  qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libdeflate-dev libfontconfig-dev
  qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev gnuplot-nox ngspice
  clang libclang-rt-14-dev
  fonts-liberation2 fontconfig
  xvfb xauth x11-utils x11-xserver-utils xdotool xclip openbox wmctrl
  dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream lintian dpkg-dev file binutils-mingw-w64-x86-64
  valgrind
  locales
"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing="$missing $p"
  fi
done

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi

if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -qq --no-install-recommends $missing
fi

# The tests run once more in the program's users' own locale. Qt reads the
# separators from the locale's name alone, but the C library's locale is
# set by QApplication too, so the run meets what a Russian desktop has.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\{0,1\}8'; then
  $SUDO localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
# A German C library locale, whose decimal mark is a comma: the design
# report's test sets it to show that nothing it writes follows the C
# library's locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\{0,1\}8'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
