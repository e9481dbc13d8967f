#!/usr/bin/env bash
# Builds everything and runs every test: once as built, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; a compiler warning fails it.
# Every option is stated, so that whatever ./play.sh left in build/ does not
# leave the tests out, and a run that finds no test fails.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-debian.sh
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELVO_TESTS=ON -DZELVO_BENCH=ON -DZELVO_SANITIZE=OFF -DZELVO_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug \
  -DZELVO_TESTS=ON -DZELVO_BENCH=OFF -DZELVO_SANITIZE=ON -DZELVO_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs"
