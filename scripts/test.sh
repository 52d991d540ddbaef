#!/bin/sh
# Installs what is missing, then checks the formatting and builds and runs
# every test: the optimised build users get (warnings are errors), its core,
# companion and window tests once more under ru_RU.UTF-8, a build without the
# window (core, settings, companion), the same suite built by clang++ under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each
# fuzz target.
#
#   KORVANE_FUZZ_SECONDS  seconds per fuzz target (default 20; 0 skips fuzzing)
#   KORVANE_JOBS          parallel build and test jobs, and fuzz targets run at
#                         once (default: all cores)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${KORVANE_JOBS:-$(nproc)}
fuzz_seconds=${KORVANE_FUZZ_SECONDS:-20}

"$root/scripts/setup.sh"

step() { printf '\n== %s\n' "$*"; }

# The build without the window compiles most of the optimised build's files
# again with the same flags: through ccache they are compiled once. The
# clang builds share no flags with them or with each other, so on a fresh
# machine ccache would only slow them down. Depend mode takes the headers
# from the compiler's own dependency files instead of preprocessing twice.
launcher=""
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root" CCACHE_DEPEND="${CCACHE_DEPEND:-1}"
  launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi

step "Formatting"
"$root/scripts/check-format.sh"

step "Release build and tests"
build=$root/build
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_WERROR=ON $launcher
# What run.sh builds is enough for cpack, as the README promises.
cmake --build "$build" -j "$jobs" --target korvane_package
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/package/korvane_*_amd64.deb
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" -j "$jobs" --output-on-failure

step "Core, companion, window and designer tests under ru_RU.UTF-8"
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 ctest --test-dir "$build" -j "$jobs" --output-on-failure -L 'core|settings|impedancefile|reportoptions|reportrun|cli|ui|designer'

step "Build without the window (core, settings, companion) and its tests"
# shellcheck disable=SC2086
cmake -S "$root" -B "$root/build-nogui" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_WERROR=ON \
  -DKORVANE_GUI=OFF -DKORVANE_BENCHMARKS=OFF $launcher
cmake --build "$root/build-nogui" -j "$jobs"
# The simulator's checks ran on the same companion, built with the same
# flags, in the optimised build; nearly all their minute is ngspice's.
ctest --test-dir "$root/build-nogui" -j "$jobs" --output-on-failure -LE spice

step "Sanitizer build with clang++ and tests (ASan + UBSan)"
# The benchmarks measure the optimised build, which compiles them; under the
# sanitizers they would only be compiled again.
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANE_WERROR=ON -DKORVANE_SANITIZE=ON -DKORVANE_BENCHMARKS=OFF
cmake --build "$root/build-asan" -j "$jobs"
# The sanitizers make the longest window tests several times slower; on a
# busy machine one may pass its time limit. It gets a second run, and a hang
# still fails.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0} \
  ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure --repeat after-timeout:2

if [ "$fuzz_seconds" -gt 0 ]; then
  step "Fuzzing, $fuzz_seconds s per target"
  cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVANE_WERROR=ON -DKORVANE_FUZZ=ON -DKORVANE_GUI=OFF -DKORVANE_TESTS=OFF -DKORVANE_BENCHMARKS=OFF
  cmake --build "$root/build-fuzz" -j "$jobs"
  KORVANE_JOBS=$jobs "$root/fuzz/run.sh" "$root/build-fuzz/fuzz" "$fuzz_seconds"
fi

step "All tests passed"
