#!/bin/sh
# A user draws, saves the drawing through File > Save as PNG in the real save
# dialog, saves again over the same file, opens Help > About and the licence
# from it, and leaves through File > Exit; keyboard and pointer only.
. "$(dirname "$0")/e2e_platform.sh"

e2e_start_display
e2e_use_own_home
e2e_start_program
mkdir "$E2E_TMP/saved"
target="$E2E_TMP/saved/drawing.png"
typed_target=$(e2e_typed_path "$target")

e2e_move_along 420,300 430,320 440,340 450,360 455,380 450,400 440,420
e2e_expect_canvas strokes 400

# File > Save as PNG: the first item of the File menu.
e2e_choose "Save" alt+f Return
e2e_type_into "$FOUND" "$typed_target"
xdotool key Return
e2e_wait_for "$E2E_SAVE_SECONDS" test -s "$target" || e2e_fail "no PNG written at $target"
e2e_expect_gone "Save"
size=$("$E2E_PROBE" size "$target") || e2e_fail "the saved file is not a readable picture"
[ "$size" = "$CANVAS_W $CANVAS_H" ] || e2e_fail "saved picture is $size, expected $CANVAS_W $CANVAS_H"
"$E2E_PROBE" strokes "$target" 0 0 "$CANVAS_W" "$CANVAS_H" 400 || e2e_fail "the saved picture holds no strokes"
"$E2E_PROBE" symmetric "$target" 0 0 "$CANVAS_W" "$CANVAS_H" 8 || e2e_fail "the saved strokes are not 8-fold symmetric"
ls "$E2E_TMP/saved" | grep -vqx drawing.png && e2e_fail "the save left other files: $(ls "$E2E_TMP/saved")"

# Saving again to the same name asks before replacing the file.
e2e_click_canvas 300 300
e2e_expect_cleared
e2e_choose "Save" alt+f Return
e2e_type_into "$FOUND" "$typed_target"
xdotool key Return
e2e_wait_for "$E2E_SAVE_SECONDS" sh -c '[ "$(xdotool search --onlyvisible --name "Save" | wc -l)" -ge 2 ]' ||
  e2e_fail "no question before replacing the file"
"$E2E_PROBE" strokes "$target" 0 0 "$CANVAS_W" "$CANVAS_H" 400 || e2e_fail "the file was replaced before the answer"
xdotool key y
e2e_wait_for "$E2E_SAVE_SECONDS" "$E2E_PROBE" black "$target" 0 0 "$CANVAS_W" "$CANVAS_H" ||
  e2e_fail "the file was not replaced"
e2e_expect_gone "Save"

# Help > About, then its License Agreement button.
e2e_choose "^About$" alt+h Return
about=$FOUND
e2e_wait_for 10 e2e_is_active "$about" || e2e_fail "the About window did not come to the front"
# The button's middle, in the window's own coordinates.
xdotool mousemove --window "$about" --sync 117 175 click 1
e2e_wait_window "^License Agreement$"

e2e_exit_from_menu
e2e_expect_only_dialog_memory_kept
echo "PASS"
