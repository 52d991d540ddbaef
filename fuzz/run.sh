#!/bin/sh
# Runs each fuzz target for a while from its seed corpus, KORVANE_JOBS targets
# at a time (default: one per core), and prints each target's summary
# together once its group is done. A finding (a failed check, a crash,
# undefined behaviour, a leak) fails the run and its input is saved next to
# the fuzz targets as <target>-crash-... .
#   fuzz/run.sh BUILD_FUZZ_DIR [SECONDS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:?usage: fuzz/run.sh BUILD_FUZZ_DIR [SECONDS]}
seconds=${2:-60}
jobs=${KORVANE_JOBS:-$(nproc)}
[ "$jobs" -ge 1 ] || jobs=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Undefined behaviour stops the target (the targets are also built with
# -fno-sanitize-recover=all); later options win, so this holds whatever the
# caller set.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:print_stacktrace=1"

max_len() {
  case $1 in
    FloatToStrF) echo 20 ;;                  # a value's ten bytes, precision, digits, two separators
    PlotText) echo 16384 ;;                  # a curve of the most points a text holds
    ReportOptions | LineReader) echo 1024 ;; # many options; runs spell lines past the buffer
    *) echo 6000 ;;                          # past the 4933-digit limit of number texts
  esac
}

# Runs one target, leaving its output and exit status in $work.
fuzz() {
  status=0
  mkdir -p "$work/$1"
  "$bin/${1}Fuzzer" -max_total_time="$seconds" -max_len="$(max_len "$1")" -print_final_stats=1 \
    -artifact_prefix="$bin/${1}-" "$work/$1" "$here/corpus/$1" >"$work/$1.log" 2>&1 || status=$?
  echo "$status" >"$work/$1.status"
}

# Prints what one target did; fails when it found something.
report() {
  status=$(cat "$work/$1.status")
  echo "== $1"
  grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Test unit written' "$work/$1.log" || true
  if [ "$status" -ne 0 ] || ls "$bin/${1}-"* >/dev/null 2>&1; then
    tail -n 40 "$work/$1.log"
    echo "fuzz target $1 failed (exit status $status):" "$bin/${1}-"* 2>/dev/null
    return 1
  fi
}

set -- StrToFloat Calculate FloatToStrF PlotText ReportOptions LineReader ImpedanceFile
for target; do
  rm -f "$bin/${target}-"*
done
echo "fuzzing $# targets for $seconds s each, $jobs at a time"
failed=""
while [ $# -gt 0 ]; do
  group=""
  running=0
  while [ $# -gt 0 ] && [ "$running" -lt "$jobs" ]; do
    fuzz "$1" &
    group="$group $1"
    running=$((running + 1))
    shift
  done
  wait
  for target in $group; do
    report "$target" || failed="$failed $target"
  done
done
[ -z "$failed" ] || { echo "fuzzing found failures in:$failed"; exit 1; }
