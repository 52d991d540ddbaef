#!/bin/sh
# Runs each fuzz target for a while from its seed corpus; a finding stops
# the run with the crashing input saved in the working corpus folder.
#   fuzz/run.sh BUILD_FUZZ_DIR [SECONDS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:?usage: fuzz/run.sh BUILD_FUZZ_DIR [SECONDS]}
seconds=${2:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for target in StrToFloat Calculate; do
  mkdir -p "$work/$target"
  echo "fuzzing ${target} for ${seconds} s"
  "$bin/${target}Fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$bin/${target}-" "$work/$target" "$here/corpus/$target" 2>&1 |
    grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Test unit written' || true
  # grep hides libFuzzer's exit status; a crash leaves an artifact behind.
  if ls "$bin/${target}-"* >/dev/null 2>&1; then
    echo "fuzz target $target found a failing input:" "$bin/${target}-"*
    exit 1
  fi
done
