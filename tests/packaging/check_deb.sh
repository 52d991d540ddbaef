#!/bin/sh
# Builds the Debian package from the build tree with cpack and checks it the
# way a user's machine would meet it.
#
# usage: check_deb.sh BUILD_DIR OUT_DIR WITH_GUI WITH_WINDOW WITH_PLOT
#   WITH_GUI     1 when the desktop files are part of the build
#   WITH_WINDOW  1 when the korvane window program is part of the build
#   WITH_PLOT    1 when korvane-plot, which draws the report's plot, is built
set -u

build=$1 out=$2 with_gui=$3 with_window=$4 with_plot=${5:-0}
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

rm -rf "$out"
mkdir -p "$out"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
fi
deb=$out/korvane_1.0.0.0_amd64.deb
[ -f "$deb" ] || { ls "$out"; echo "FAIL: no $deb"; exit 1; }

# Control fields.
for field in Package=korvane Version=1.0.0.0 Architecture=amd64 Section=electronics; do
  name=${field%%=*} want=${field#*=}
  got=$(dpkg-deb -f "$deb" "$name")
  [ "$got" = "$want" ] || fail "$name is '$got', expected '$want'"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
case $maintainer in
  *?' <'?*@?*'>') ;;
  *) fail "Maintainer '$maintainer' is not 'Name <address>'" ;;
esac

# Dependencies: the C++ runtime and Qt's libraries come from the linked
# programs, the platform plugins and the font are loaded at run time.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
required="libc6 libstdc++6 libgcc-s1 libqt6core6"
[ "$with_gui" = 1 ] && required="$required qt6-qpa-plugins fonts-liberation2"
[ "$with_window" = 1 ] && required="$required libqt6gui6 libqt6widgets6"
[ "$with_plot" = 1 ] && required="$required libqt6charts6 libqt6svg6 qt6-qpa-plugins"
for package in $required; do
  echo "$names" | grep -qx "$package" || fail "Depends lacks $package"
done
dups=$(echo "$names" | sort | uniq -d)
[ -z "$dups" ] || fail "Depends names twice: $dups"

# Contents: everything under /usr, and the files users and desktops look for;
# korvane-plot is a helper of korvane-calc, not a command, so it is not in
# /usr/bin.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' >"$out/contents"
stray=$(grep -v -e '^/usr$' -e '^/usr/bin' -e '^/usr/share' -e '^/usr/libexec' "$out/contents")
[ -z "$stray" ] || fail "files outside /usr/bin, /usr/libexec and /usr/share: $stray"
expected="/usr/bin/korvane-calc
/usr/share/man/man1/korvane-calc.1.gz
/usr/share/doc/korvane/copyright
/usr/share/doc/korvane/changelog.gz"
if [ "$with_gui" = 1 ]; then
  expected="$expected
/usr/share/man/man1/korvane.1.gz
/usr/share/applications/org.korvane.Korvane.desktop
/usr/share/metainfo/org.korvane.Korvane.metainfo.xml
/usr/share/icons/hicolor/16x16/apps/korvane.png
/usr/share/icons/hicolor/48x48/apps/korvane.png"
fi
[ "$with_window" = 1 ] && expected="$expected
/usr/bin/korvane"
[ "$with_plot" = 1 ] && expected="$expected
/usr/libexec/korvane/korvane-plot"
for path in $expected; do
  grep -qx "$path" "$out/contents" || fail "package lacks $path"
done

# The packaged (stripped) companion still computes.
dpkg-deb -x "$deb" "$out/root"
result=$(LC_ALL=C "$out/root/usr/bin/korvane-calc" 4 20000 2>&1)
[ "$result" = "1.41
45" ] || fail "packaged korvane-calc 4 20000 printed '$result'"

# The packaged companion finds its plot helper where the package puts it.
if [ "$with_plot" = 1 ]; then
  LC_ALL=C "$out/root/usr/bin/korvane-calc" --plot "$out/plot.svg" 4 20000 >"$out/report.txt" 2>&1 ||
    { cat "$out/report.txt"; fail "packaged korvane-calc --plot failed"; }
  grep -q '<svg' "$out/plot.svg" 2>/dev/null || fail "packaged korvane-calc --plot wrote no SVG"
fi

# The packaged window program starts and keeps running (a start that fails
# ends within the grace time; a slow one only passes).
if [ "$with_window" = 1 ]; then
  QT_QPA_PLATFORM=offscreen timeout --kill-after=5 2 "$out/root/usr/bin/korvane" >"$out/korvane.log" 2>&1
  status=$?
  if [ "$status" != 124 ]; then
    cat "$out/korvane.log"
    fail "packaged korvane ended at once with status $status"
  fi
fi

# Every dependency exists in the archive and can be met: apt resolves the
# package as it would for an install, without installing it.
if ! apt-get install --simulate --no-install-recommends "$deb" >"$out/apt.log" 2>&1; then
  cat "$out/apt.log"
  fail "apt cannot install the package"
fi

# Lintian, with infos, and no overrides: every tag fails the test.
# Suppressed only in a build without the window program:
# - desktop-command-not-in-package, spare-manual-page: only in a build without
#   the window program, whose desktop entry and manual page then name a
#   program that the package does not hold.
suppress=
[ "$with_window" = 1 ] || suppress="--suppress-tags desktop-command-not-in-package,spare-manual-page"
# shellcheck disable=SC2086
lintian --fail-on none --display-info --show-overrides $suppress "$deb" >"$out/lintian.log" 2>&1 ||
  fail "lintian did not run"
grep -v 'running with root privileges' "$out/lintian.log"
grep -q '^[EWI]: ' "$out/lintian.log" && fail "lintian reports the tags above"

[ "$failed" = 0 ] && echo "package $deb checked"
exit "$failed"
