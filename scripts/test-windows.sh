#!/bin/sh
# Builds the Windows program and its tests (scripts/build-windows.sh) and runs
# them with CTest under Wine, in a Wine installation and an X server of their
# own: the toolkit-neutral suites and the Win32 backend's tests as Windows
# programs, the native reader of the executable, then the end-to-end scenarios
# of the real program.
set -eu
cd "$(dirname "$0")/.."
./scripts/build-windows.sh
. ./scripts/x-session.sh
. ./scripts/wine-session.sh
trap wine_session_stop EXIT
wine_session_start display
status=0
# The test programs share the session's X server, and with it the one real
# pointer and the active window: one at a time.
ctest --test-dir build-windows --output-on-failure --label-exclude e2e || status=1
# Each scenario brings its own Wine, X server and window manager.
ctest --test-dir build-windows --output-on-failure --label-regex e2e -j"$(nproc)" || status=1
exit "$status"
