#!/usr/bin/env bash
# Fuzzes the symbol-table parser and the picture checks with clang's libFuzzer
# (AddressSanitizer and UndefinedBehaviorSanitizer on) for a bounded time,
# seeded from assets/. Not part of the tests: run it by hand.
# Usage: tools/fuzz.sh [seconds, default 300] [processes, default 2]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
jobs="${2:-2}"
out=build-fuzz
mkdir -p "$out/corpus" "$out/findings"

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  $( [ "$(id -u)" = 0 ] || echo sudo ) apt-get install -y --no-install-recommends clang libclang-rt-14-dev
fi

# shellcheck disable=SC2046
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. -DZELVO_FUZZ_ASSETS="\"$PWD/assets/Shell\"" \
  tools/fuzz/FuzzSymbols.cpp platform/scene/Symbols.cpp platform/text/TextField.cpp \
  $(pkg-config --cflags --libs librsvg-2.0) -o "$out/fuzz-symbols"

# Seeds: every real table, and every real picture marked as a picture.
for table in assets/*/symbols.txt assets/*/bodies.txt; do
  cp "$table" "$out/corpus/table-$(basename "$(dirname "$table")")-$(basename "$table")"
done
for svg in assets/Shell/*.svg assets/Zelvo1/*.svg; do
  { printf 'S'; cat "$svg"; } >"$out/corpus/picture-$(basename "$(dirname "$svg")")-$(basename "$svg")"
done

cd "$out"
# A finding is written to findings/ and ends the run with a non-zero code.
./fuzz-symbols corpus -max_total_time="$seconds" -fork="$jobs" -max_len=65536 -timeout=10 \
  -rss_limit_mb=1024 -artifact_prefix=findings/ -print_final_stats=1
