#!/usr/bin/env bash
# Runs each fuzz target for SECONDS (default 60) from the seed corpus.
# New inputs go to a scratch folder, never into the repository. Any crash is
# saved as fuzz/crash-* and fails the run.
#   fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in bank game check; do
  mkdir -p "$scratch/$target"
  echo "== ${target}_fuzzer for ${seconds} s =="
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$here/crash-$target-" \
    "$scratch/$target" "$here/corpus/$target" $([ "$target" = check ] && echo "$here/corpus/bank") 2>&1 | grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY|Done)' || true
  if ls "$here"/crash-"$target"-* >/dev/null 2>&1; then
    echo "${target}_fuzzer found a crash: $(ls "$here"/crash-"$target"-*)" >&2
    exit 1
  fi
done
