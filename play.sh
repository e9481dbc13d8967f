#!/usr/bin/env bash
# Builds the game and starts it. Every option is stated, so that whatever
# ./test.sh left in build/ does not change what is built here.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-debian.sh
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELVO_TESTS=OFF -DZELVO_BENCH=OFF -DZELVO_SANITIZE=OFF -DZELVO_WERROR=OFF >/dev/null
cmake --build build -j"$jobs"
exec build/out/zelvo-game
