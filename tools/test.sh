#!/usr/bin/env bash
# Installs what is missing, builds the game twice (a normal build and one
# with AddressSanitizer and UndefinedBehaviorSanitizer), runs every test in
# both, then runs each fuzz target for 20 s (FUZZ_SECONDS). Exits non-zero when
# anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
jobs=$(nproc)
# The tests read the tools' English; those of other languages ask for theirs.
export LANGUAGE=en

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVERAKEL_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
echo "== Tests =="
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300

# The benchmarks are timed in the normal build; the sanitizers need only the tests.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVERAKEL_SANITIZE=ON -DVERAKEL_WERROR=ON \
  -DVERAKEL_BENCH=OFF \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-sanitize -j "$jobs"
echo "== Tests under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer =="
# Dynamic TLS is not followed: LeakSanitizer's walk of it crashes once a
# library with thread-local storage has been loaded and unloaded again.
ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-sanitize -j "$jobs" --output-on-failure --timeout 600

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERAKEL_FUZZ=ON -DVERAKEL_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzzers
fuzz/run.sh build-fuzz "${FUZZ_SECONDS:-20}"
echo "== All tests passed =="
