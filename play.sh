#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_TESTS=OFF -DZELVO_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/out/zelvo-game
