#!/bin/sh
# Arguments on the command line change nothing: the program has no options.
. "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_start_program --help -platform offscreen -style windows extra.png
e2e_expect_title "Tessaly Prismelle (Symmetry: 8)"
[ "$WIN_W" -eq 600 ] || e2e_fail "window is $WIN_W wide, expected 600"
wmctrl -i -c "$WID"
e2e_expect_exit 0
echo "PASS"
