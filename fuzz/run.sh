#!/usr/bin/env bash
# Runs each fuzz target for SECONDS (default 60) from the seed corpus.
# New inputs go to a scratch folder, never into the repository. Fails when a
# target is missing, cannot start, does not finish its run, or reports an
# error; any crash is also saved as fuzz/crash-*.
#   fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
# Memory system libraries keep for the process is not a leak of ours.
export LSAN_OPTIONS="suppressions=$here/../tests/lsan.supp:print_suppressions=0"
trap 'rm -rf "$scratch"' EXIT
for target in bank game check formats sheets moodle quizfile documents pdf; do
  fuzzer="$build/fuzz/${target}_fuzzer"
  if [ ! -x "$fuzzer" ]; then
    echo "${target}_fuzzer is missing: $fuzzer" >&2
    exit 1
  fi
  mkdir -p "$scratch/$target"
  seeds=("$here/corpus/$target")
  [ "$target" = check ] && seeds+=("$here/corpus/bank")
  echo "== ${target}_fuzzer for ${seconds} s =="
  log="$scratch/$target.log"
  status=0
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$here/crash-$target-" \
    "$scratch/$target" "${seeds[@]}" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY|Done)' "$log" || true
  if [ "$status" -ne 0 ] || ! grep -q '^Done [0-9]* runs' "$log" ||
     grep -qE '==[0-9]+==ERROR|^SUMMARY' "$log"; then
    echo "${target}_fuzzer failed (exit $status); its last lines:" >&2
    tail -n 30 "$log" >&2
    exit 1
  fi
done
