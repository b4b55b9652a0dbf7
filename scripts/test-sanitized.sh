#!/bin/sh
# Builds the program and its tests with the address (and leak) and
# undefined-behaviour sanitizers in build-asan/ and runs every test there.
# Any finding fails the test it happens in.
set -eu
cd "$(dirname "$0")/.."
# Light optimisation keeps the build short; asserts stay on.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DPRISMELLE_SANITIZE=ON \
  -DCMAKE_UNITY_BUILD=ON
cmake --build build-asan -j"$(nproc)"
. ./scripts/sanitizer-options.sh
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
