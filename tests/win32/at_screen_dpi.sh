#!/bin/sh
# Runs a Windows test program on a screen of the given DPI: Wine takes the
# screen's scale from LogPixels when a program starts. The session's screen
# is set back to 100 % afterwards, whatever the program's end.
#
#   sh at_screen_dpi.sh DPI PROGRAM ARGUMENTS...
set -u
dpi="$1"; shift
screen_at() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
trap 'screen_at 96' EXIT
screen_at "$dpi" || { echo "could not set the screen to $dpi DPI" >&2; exit 1; }
wine "$@"
