#!/bin/sh
# Configures and builds the program, its tests and benchmarks into build/.
set -eu
cd "$(dirname "$0")/.."
# A unity build compiles each target's sources a few at a time in one unit:
# the shared headers are read once per unit, which makes the build several
# times faster on a small machine.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON
cmake --build build -j"$(nproc)"
