#!/bin/sh
# A user starts the program (with arguments it has no use for), draws, changes
# the symmetry, clears with a click, resizes and closes the window.
. "$(dirname "$0")/e2e_platform.sh"

e2e_start_display
e2e_start_program --help /x extra.png

e2e_expect_title "Tessaly Prismelle (Symmetry: 8)"
[ "$WIN_W" -eq 600 ] || e2e_fail "window is $WIN_W wide, expected 600"
[ "$MENU_H" -ge 15 ] || e2e_fail "no menu bar above the canvas ($MENU_H pixels)"
start=$(e2e_shot start)
"$E2E_PROBE" black "$start" 0 0 "$WIN_W" "$MENU_H" 2>/dev/null && e2e_fail "the menu bar is not drawn"
# Black canvas around the white instructions in the upper left corner.
"$E2E_PROBE" black "$start" 140 "$MENU_H" 460 600 || e2e_fail "canvas is not black at start"
"$E2E_PROBE" strokes "$start" 0 "$MENU_H" 121 78 50 || e2e_fail "no instruction text"

stroke="420,300 430,320 440,340 450,360 455,380 450,400 440,420"
e2e_move_along $stroke
e2e_expect_canvas strokes 400
e2e_expect_canvas symmetric 8

xdotool key plus
e2e_expect_title "Tessaly Prismelle (Symmetry: 9)"
e2e_expect_cleared
e2e_move_along 300,300 $stroke
e2e_expect_canvas symmetric 9

xdotool key minus minus underscore equal
e2e_expect_title "Tessaly Prismelle (Symmetry: 7)"

e2e_move_along $stroke
e2e_expect_canvas strokes 400
e2e_click_canvas 300 300
e2e_expect_cleared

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
