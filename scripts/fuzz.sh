#!/bin/sh
# Builds the fuzzers with clang (libFuzzer with the address and
# undefined-behaviour sanitizers) in build-fuzz/ and runs each for a bounded
# time: the first argument in seconds, 60 by default. The layout record
# fuzzer starts from the program's real records and the saved findings in
# tests/fuzz/regressions/, the picture file fuzzer from tests/fuzz/png_seeds/;
# a finding stops the run with a failure and leaves the input in
# build-fuzz/findings/.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-60}"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DPRISMELLE_FUZZ=ON \
  -DCMAKE_UNITY_BUILD=ON
cmake --build build-fuzz -j"$(nproc)" --target layout_record_fuzzer png_fuzzer
corpus=build-fuzz/layout_record_corpus
. ./scripts/sanitizer-options.sh
mkdir -p "$corpus" build-fuzz/png_corpus build-fuzz/findings
QT_QPA_PLATFORM=offscreen build-fuzz/tests/fuzz/layout_record_fuzzer \
  -max_total_time="$seconds" -timeout=20 -print_final_stats=1 -artifact_prefix=build-fuzz/findings/ \
  "$corpus" build-fuzz/tests/fuzz/layout_record_seeds tests/fuzz/regressions
build-fuzz/tests/fuzz/png_fuzzer \
  -max_total_time="$seconds" -timeout=20 -print_final_stats=1 -artifact_prefix=build-fuzz/findings/ \
  build-fuzz/png_corpus tests/fuzz/png_seeds
