#!/bin/sh
# The program copied into a folder named with accents, Polish letters, CJK
# and an emoji, with the donate picture beside it, and renamed with letters
# beyond ASCII: the About window finds the donate picture, and the licence
# names the program by the executable's name, letters whole.
. "$(dirname "$0")/lib.sh"

e2e_start_display
folder="$E2E_TMP/José Zażółć 描画 🎨"
mkdir "$folder"
cp "$(dirname "$E2E_EXECUTABLE")/DonatePayPal.png" "$folder/"
E2E_PROGRAM="$folder/Prismelle-äł.exe"
cp "$E2E_EXECUTABLE" "$E2E_PROGRAM"
e2e_start_program

e2e_choose "^About$" alt+h Return
about=$FOUND
shot=$(e2e_shot about "$about")
[ "$(e2e_colour_count "$shot" 150x80+44+252)" -gt 1 ] || e2e_fail "the About window shows no donate picture"

# The About window's License Agreement button; the licence text, copied.
xdotool windowactivate --sync "$about" mousemove --window "$about" --sync 117 175 click 1
e2e_wait_window "^License Agreement$"
license=$FOUND
copied_title() {
  xdotool windowactivate --sync "$license" mousemove --window "$license" --sync 300 200 click 1 key ctrl+a ctrl+c
  xclip -selection clipboard -o | tr -d '\r' | grep -qxF "Software Title: Prismelle-äł"
}
e2e_wait_for 20 copied_title ||
  e2e_fail "the licence names the program '$(xclip -selection clipboard -o 2>/dev/null | grep 'Software Title')'"

wmctrl -i -c "$WID"
e2e_expect_exit 0
echo "PASS"
