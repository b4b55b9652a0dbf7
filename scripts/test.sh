#!/bin/sh
# Installs what is missing, builds, and runs every test suite, plainly and
# instrumented, then the Windows build's tests under Wine. Each step says how
# long it took, so that a slow run shows where its time went.
set -eu
cd "$(dirname "$0")/.."

timed() {
  step_start=$(date +%s)
  "$@"
  echo "=== $* took $(( $(date +%s) - step_start )) s" >&2
}

timed ./scripts/setup.sh
timed ./scripts/build.sh
timed ctest --test-dir build --output-on-failure -j"$(nproc)"
# The layout record fuzzer for a minute, then every test again under the
# address, leak and undefined-behaviour sanitizers.
timed ./scripts/fuzz.sh 60
timed ./scripts/test-sanitized.sh
# The Windows program, cross-compiled: its suites, its executable's resources
# and its end-to-end scenarios under Wine.
timed ./scripts/test-windows.sh
