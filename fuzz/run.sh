#!/bin/sh
# Runs each fuzz target for a while from its seed corpus. A finding (a failed
# check, a crash, undefined behaviour, a leak) fails the run and its input is
# saved next to the fuzz targets as <target>-crash-... .
#   fuzz/run.sh BUILD_FUZZ_DIR [SECONDS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:?usage: fuzz/run.sh BUILD_FUZZ_DIR [SECONDS]}
seconds=${2:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Undefined behaviour stops the target (the targets are also built with
# -fno-sanitize-recover=all); later options win, so this holds whatever the
# caller set.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:print_stacktrace=1"

failed=""
for target in StrToFloat Calculate FloatToStrF; do
  case $target in
    FloatToStrF) max_len=20 ;; # a value's ten bytes, precision, digits, two separators
    *) max_len=6000 ;;         # past the 4933-digit limit of number texts
  esac
  mkdir -p "$work/$target"
  rm -f "$bin/${target}-"*
  echo "fuzzing ${target} for ${seconds} s"
  status=0
  "$bin/${target}Fuzzer" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="$bin/${target}-" "$work/$target" "$here/corpus/$target" \
    >"$work/$target.log" 2>&1 || status=$?
  grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Test unit written' "$work/$target.log" || true
  if [ "$status" -ne 0 ] || ls "$bin/${target}-"* >/dev/null 2>&1; then
    tail -n 40 "$work/$target.log"
    echo "fuzz target $target failed (exit status $status):" "$bin/${target}-"* 2>/dev/null
    failed="$failed $target"
  fi
done
[ -z "$failed" ] || { echo "fuzzing found failures in:$failed"; exit 1; }
