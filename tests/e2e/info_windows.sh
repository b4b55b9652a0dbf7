#!/bin/sh
# A user opens Help > About and Help > License Agreement, looks at both
# windows, presses their OK buttons and closes the program.
. "$(dirname "$0")/lib.sh"

SHOTS="${E2E_ARTIFACTS:-$PWD}"

e2e_start_display
e2e_start_program

e2e_choose "^About$" alt+h Return
ABOUT=$FOUND
e2e_expect_client_size "$ABOUT" 234 398 "About"
# The About window keeps its size whatever is done to its frame. The main
# window's resize, waited for, is asked after both: once it is done, the
# window manager has dealt with them.
xdotool windowsize "$ABOUT" 500 600
wmctrl -i -r "$ABOUT" -b add,maximized_vert,maximized_horz
timeout 20 xdotool windowsize --sync "$WID" 640 620 || e2e_fail "the main window was not resized"
e2e_expect_client_size "$ABOUT" 234 398 "About after a resize and a maximise"
import -window "$ABOUT" "$SHOTS/info-windows-about.png" || e2e_fail "no screenshot of the About window"
e2e_expect_donate_picture "$SHOTS/info-windows-about.png" 150x80+44+252

e2e_choose "^License Agreement$" alt+h Down Return
LICENSE=$FOUND
e2e_expect_client_size "$LICENSE" 600 576 "License Agreement"
import -window "$LICENSE" "$SHOTS/info-windows-license.png" || e2e_fail "no screenshot of the licence window"
set -- $(e2e_mean_colour "$SHOTS/info-windows-license.png" 8x6+508+545)
[ "$1" -gt 100 ] && [ "$1" -lt 160 ] && [ "$2" -gt 230 ] && [ "$3" -gt 100 ] && [ "$3" -lt 160 ] ||
  e2e_fail "the OK button is not light green (mean colour $*)"
set -- $(e2e_mean_colour "$SHOTS/info-windows-license.png" 560x500+10+10)
[ "$1" -gt 200 ] && [ "$1" -lt 255 ] || e2e_fail "the licence text is not dark on white (mean colour $*)"

xdotool windowactivate --sync "$LICENSE" mousemove --window "$LICENSE" 547 555 click 1
e2e_expect_gone "^License Agreement$"
# Closing the licence window may leave the main window above the About window.
xdotool windowactivate --sync "$ABOUT" mousemove --window "$ABOUT" 121 367 click 1
e2e_expect_gone "^About$"

wmctrl -i -c "$WID"
e2e_expect_exit 0
