#!/bin/sh
# A user starts the program, draws, changes the symmetry, clears, resizes
# and closes the window.
. "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_start_program

e2e_expect_title "Tessaly Prismelle (Symmetry: 8)"
[ "$WIN_W" -eq 600 ] || e2e_fail "window is $WIN_W wide, expected 600"
# Black canvas around the white instructions in the upper left corner.
"$E2E_PROBE" black "$(e2e_shot start)" 140 "$MENU_H" 460 600 || e2e_fail "canvas is not black at start"
"$E2E_PROBE" strokes "$E2E_TMP/start.png" 0 "$MENU_H" 121 78 50 || e2e_fail "no instruction text"

stroke="420,300 430,320 440,340 450,360 455,380 450,400 440,420"
e2e_move_along $stroke
e2e_expect_canvas strokes 400
e2e_expect_canvas symmetric 8

xdotool key plus
e2e_expect_title "Tessaly Prismelle (Symmetry: 9)"
"$E2E_PROBE" black "$(e2e_shot after-plus)" 140 "$MENU_H" 460 600 || e2e_fail "'+' did not clear"
e2e_move_along 300,300 $stroke
e2e_expect_canvas symmetric 9

xdotool key minus minus underscore equal
e2e_expect_title "Tessaly Prismelle (Symmetry: 7)"

e2e_click_canvas 300 300
"$E2E_PROBE" black "$(e2e_shot after-click)" 140 "$MENU_H" 460 600 || e2e_fail "a click did not clear"

xdotool windowsize --sync "$WID" 700 $(( 500 + MENU_H ))
window_is_700_wide() { [ "$(e2e_window_box "$WID" | cut -d' ' -f3)" -eq 700 ]; }
e2e_wait_for 10 window_is_700_wide || e2e_fail "resize did not happen"
CANVAS_W=700; CANVAS_H=500
e2e_geometry
e2e_move_along 500,250 520,270 540,300 545,330
e2e_expect_canvas symmetric 7

wmctrl -i -c "$WID"
e2e_expect_exit 0
echo "PASS"
