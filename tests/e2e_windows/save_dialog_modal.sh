#!/bin/sh
# While the save dialog is up, the main window takes no input: its close
# button, a click on the canvas, "+" and File > Save as PNG by the pointer
# change nothing. Cancelled, the dialog leaves the drawing as it was; the
# program then takes input again and ends with status 0 when closed.
. "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_start_program

e2e_move_along 420,300 430,320 440,340 450,360 455,380 450,400 440,420
e2e_expect_canvas strokes 400

# File > Save as PNG: the first item of the File menu.
e2e_choose "Save" alt+f Return
dialog=$FOUND

wmctrl -i -c "$WID"
e2e_click_canvas 300 300
xdotool windowactivate "$WID" 2>/dev/null || true
xdotool key plus
# The File menu by the pointer, then where its first item would drop down.
xdotool mousemove "$(( WIN_X + 20 ))" "$(( WIN_Y + MENU_H / 2 ))" click 1
xdotool mousemove "$(( WIN_X + 40 ))" "$(( WIN_Y + MENU_H + 12 ))" click 1

# The window manager hands the dialog the activation after every request
# above, so each of them has reached the program before the dialog is left.
xdotool windowactivate --sync "$dialog" 2>/dev/null || e2e_fail "the save dialog ended under the input to the main window"
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "closing the main window under the dialog ended the program"
[ "$(xdotool search --onlyvisible --name "Save" | wc -l)" -eq 1 ] || e2e_fail "a second save dialog opened"
xdotool key Escape
e2e_expect_gone "Save"
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "the program ended with the dialog"
e2e_expect_title "Tessaly Prismelle (Symmetry: 8)"
e2e_expect_canvas strokes 400

# Back in the main window: the keys work again, and closing ends the program well.
xdotool windowactivate --sync "$WID"
xdotool key plus
e2e_expect_title "Tessaly Prismelle (Symmetry: 9)"
wmctrl -i -c "$WID"
e2e_expect_exit 0
echo "PASS"
