#!/bin/sh
# A user opens Help > About, its License Agreement button, and Help > License
# Agreement, looks at the windows, presses their OK buttons and closes the
# program.
. "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_start_program

e2e_choose "^About$" alt+h Return
about=$FOUND
e2e_expect_client_size "$about" 234 398 "About"
shot=$(e2e_shot about "$about")
e2e_expect_donate_picture "$shot" 150x80+44+252

# The About window's License Agreement button (its middle, in the window's
# own coordinates).
xdotool windowactivate --sync "$about" mousemove --window "$about" --sync 117 175 click 1
e2e_wait_window "^License Agreement$"
license=$FOUND
e2e_expect_client_size "$license" 600 576 "License Agreement"
shot=$(e2e_shot license "$license")
set -- $(e2e_mean_colour "$shot" 8x6+508+545)
[ "$1" -gt 100 ] && [ "$1" -lt 160 ] && [ "$2" -gt 230 ] && [ "$3" -gt 100 ] && [ "$3" -lt 160 ] ||
  e2e_fail "the OK button is not light green (mean colour $*)"
set -- $(e2e_mean_colour "$shot" 560x500+10+10)
[ "$1" -gt 200 ] && [ "$1" -lt 255 ] || e2e_fail "the licence text is not dark on white (mean colour $*)"

xdotool windowactivate --sync "$license" mousemove --window "$license" --sync 547 555 click 1
e2e_expect_gone "^License Agreement$"
xdotool windowactivate --sync "$about" mousemove --window "$about" --sync 121 367 click 1
e2e_expect_gone "^About$"

# Help > License Agreement: the second item of the Help menu.
e2e_choose "^License Agreement$" alt+h Down Return
e2e_expect_client_size "$FOUND" 600 576 "License Agreement"
xdotool windowactivate --sync "$FOUND" mousemove --window "$FOUND" --sync 547 555 click 1
e2e_expect_gone "^License Agreement$"

wmctrl -i -c "$WID"
e2e_expect_exit 0
echo "PASS"
