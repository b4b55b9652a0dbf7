#!/bin/sh
# A user whose screen is set to 150 % (144 DPI) draws, saves, and opens the
# About window: everything is laid out in points and shown at 1.5 pixels
# each, the whole instruction text shows, the drawing stays symmetric, and
# the saved picture keeps the canvas's size in points.
#
# Wine 8 takes the scale from LogPixels when a program starts: GetDpiForWindow
# and GetDpiForSystem answer 144, and frames, menus and the interface font
# are drawn at 144 DPI. It refuses SetProcessDpiAwarenessContext(per-monitor
# v2) but treats every program as per-monitor aware already, and gives every
# monitor the one DPI, so a window never sees WM_DPICHANGED (the backend's
# tests play that move).
. "$(dirname "$0")/lib.sh"

e2e_start_display
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 ||
  e2e_fail "could not set the screen to 144 DPI"
e2e_start_program
mkdir "$E2E_TMP/saved"
target="$E2E_TMP/saved/drawing.png"
typed_target=$(e2e_windows_path "$target")

# 600 x 600 points of canvas are 900 x 900 pixels.
CANVAS_W=900; CANVAS_H=900
MENU_H=$(( WIN_H - CANVAS_H ))
[ "$WIN_W" -eq 900 ] || e2e_fail "the canvas is $WIN_W pixels wide, expected 900 for 600 points"
[ "$MENU_H" -ge 20 ] || e2e_fail "no menu bar above the canvas ($MENU_H pixels)"

# The instructions' box is 121 x 78 points, 182 x 117 pixels: the text, in
# the interface font at 144 DPI, wraps at 182 pixels into four lines. In a
# box left at 121 x 78 pixels it wrapped into more lines and was cut after
# "Press '+' or '-'", and nothing showed right of 121 pixels.
start=$(e2e_shot start)
"$E2E_PROBE" strokes "$start" 0 "$MENU_H" 182 117 50 || e2e_fail "no instruction text"
"$E2E_PROBE" strokes "$start" 125 "$MENU_H" 57 117 20 || e2e_fail "the instruction text wraps in an unscaled box"
"$E2E_PROBE" black "$start" 200 "$MENU_H" 700 "$CANVAS_H" || e2e_fail "canvas is not black at start"

e2e_move_along 630,450 645,480 660,510 675,540 683,570 675,600 660,630
e2e_expect_canvas strokes 600
shot=$(e2e_shot strokes)
e2e_wait_for 15 "$E2E_PROBE" symmetric "$shot" 0 "$MENU_H" "$CANVAS_W" "$CANVAS_H" 8 200 130 ||
  e2e_fail "the strokes on screen are not 8-fold symmetric"

# File > Save as PNG: the file has the canvas's size in points.
e2e_choose "Save" alt+f Return
xdotool key --window "$FOUND" ctrl+a
xdotool type --delay 20 "$typed_target"
xdotool key Return
e2e_wait_for 15 test -s "$target" || e2e_fail "no PNG written at $target"
e2e_expect_gone "Save"
size=$("$E2E_PROBE" size "$target") || e2e_fail "the saved file is not a readable picture"
[ "$size" = "600 600" ] || e2e_fail "saved picture is $size, expected 600 600"
"$E2E_PROBE" symmetric "$target" 0 0 600 600 8 140 90 || e2e_fail "the saved strokes are not 8-fold symmetric"

# Help > About: 234 x 398 points are 351 x 597 pixels; its License
# Agreement button lies at (117, 175) points and OK at (121, 367). The
# licence window is 600 x 576 points.
e2e_choose "^About$" alt+h Return
about=$FOUND
e2e_expect_client_size "$about" 351 597 "About"
# The donate picture, stretched to 1.5 pixels a point.
e2e_expect_donate_picture "$(e2e_shot about "$about")" 225x120+66+378
xdotool windowactivate --sync "$about" mousemove --window "$about" --sync 176 263 click 1
e2e_wait_window "^License Agreement$"
license=$FOUND
e2e_expect_client_size "$license" 900 864 "License Agreement"
# Its OK button lies at (547, 555) points.
xdotool windowactivate --sync "$license" mousemove --window "$license" --sync 821 833 click 1
e2e_expect_gone "^License Agreement$"
xdotool windowactivate --sync "$about" mousemove --window "$about" --sync 182 551 click 1
e2e_expect_gone "^About$"

wmctrl -i -c "$WID"
e2e_expect_exit 0
echo "PASS"
