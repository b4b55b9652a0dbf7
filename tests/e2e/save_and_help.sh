#!/bin/sh
# A user draws, saves the drawing through File > Save as PNG in the real save
# dialog, opens Help > About and the licence from it, and leaves through
# File > Exit; keyboard and pointer only.
. "$(dirname "$0")/lib.sh"

e2e_start_display
# A home of its own shows what the program keeps between runs.
mkdir "$E2E_TMP/home"
E2E_PROGRAM_ENV="-u XDG_CONFIG_HOME HOME=$E2E_TMP/home"
e2e_start_program
mkdir "$E2E_TMP/saved"
target="$E2E_TMP/saved/drawing.png"

e2e_move_along 420,300 430,320 440,340 450,360 455,380 450,400 440,420
e2e_expect_canvas strokes 400

# File > Save as PNG: the first item of the File menu.
e2e_choose "Save" alt+f Return
e2e_type_into "$FOUND" "$target"
xdotool key Return
e2e_wait_for 10 test -s "$target" || e2e_fail "no PNG written at $target"
size=$("$E2E_PROBE" size "$target") || e2e_fail "the saved file is not a readable picture"
[ "$size" = "$CANVAS_W $CANVAS_H" ] || e2e_fail "saved picture is $size, expected $CANVAS_W $CANVAS_H"
"$E2E_PROBE" strokes "$target" 0 0 "$CANVAS_W" "$CANVAS_H" 400 || e2e_fail "the saved picture holds no strokes"
"$E2E_PROBE" symmetric "$target" 0 0 "$CANVAS_W" "$CANVAS_H" 8 || e2e_fail "the saved strokes are not 8-fold symmetric"

# Saving again to the same name asks before replacing the file.
e2e_click_canvas 300 300
e2e_choose "Save" alt+f Return
e2e_type_into "$FOUND" "$target"
xdotool key Return
e2e_wait_for 10 sh -c '[ "$(xdotool search --onlyvisible --name "Save" | wc -l)" -ge 2 ]' ||
  e2e_fail "no question before replacing the file"
"$E2E_PROBE" strokes "$target" 0 0 "$CANVAS_W" "$CANVAS_H" 400 || e2e_fail "the file was replaced before the answer"
xdotool key y
e2e_wait_for 10 "$E2E_PROBE" black "$target" 0 0 "$CANVAS_W" "$CANVAS_H" || e2e_fail "the file was not replaced"

# Help > About, then its License Agreement button.
e2e_choose "^About$" alt+h Return
about=$FOUND
e2e_wait_for 10 sh -c "xdotool getactivewindow | grep -qx $about" || e2e_fail "the About window did not come to the front"
# The button's middle, in the window's own coordinates.
xdotool mousemove --window "$about" --sync 117 175 click 1
e2e_wait_window "^License Agreement$"

e2e_exit_from_menu

# What is kept is the save dialog's own memory (the folders it visited and
# its view), and nothing else outside the caches.
kept=$(cd "$E2E_TMP/home" && find . -type f ! -path './.cache/*' | sort | tr '\n' ' ')
[ "$kept" = "./.config/QtProject.conf " ] || e2e_fail "files kept in the home folder: $kept"
grep -q "^lastVisited=file://$E2E_TMP/home$" "$E2E_TMP/home/.config/QtProject.conf" ||
  e2e_fail "the save dialog did not keep the folder it showed"
echo "PASS"
