#!/bin/sh
# Builds the Windows program and its tests (scripts/build-windows.sh) and runs
# them with CTest under Wine, in a Wine installation and an X server of their
# own: the toolkit-neutral suites and the Win32 backend's tests as Windows
# programs, the native reader of the executable, and the end-to-end scenarios
# of the real program (each of which starts its own Wine, X server and window
# manager).
set -eu
cd "$(dirname "$0")/.."
./scripts/build-windows.sh
. ./scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start display
ctest --test-dir build-windows --output-on-failure -j"$(nproc)"
