#!/bin/sh
# Installs what is missing, builds, and runs every test suite, plainly and
# instrumented, then the Windows build's tests under Wine.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The layout record fuzzer for a minute, then every test again under the
# address, leak and undefined-behaviour sanitizers.
./scripts/fuzz.sh 60
./scripts/test-sanitized.sh
# The Windows program, cross-compiled: its suites, its executable's resources
# and its end-to-end scenarios under Wine.
./scripts/test-windows.sh
