#!/bin/sh
# The donate picture beside the program is missing, then not a picture: the
# About window opens with an empty image and everything else in place, and the
# program goes on.
. "$(dirname "$0")/lib.sh"

e2e_start_display
mkdir "$E2E_TMP/program"
E2E_PROGRAM="$E2E_TMP/program/$(basename "$E2E_EXECUTABLE")"
cp "$E2E_EXECUTABLE" "$E2E_PROGRAM"

# The image viewer's area in the About window holds one colour: nothing drawn.
expect_empty_image() {
  shot=$(e2e_shot "about-$1" "$FOUND")
  colours=$(e2e_colour_count "$shot" 150x80+44+252)
  [ "$colours" -eq 1 ] || e2e_fail "the About window shows a picture although it is $1 ($colours colours)"
}

for case in missing corrupt; do
  if [ "$case" = corrupt ]; then
    printf '\211PNG\r\n\032\n this is not a picture' >"$E2E_TMP/program/DonatePayPal.png"
  fi
  e2e_start_program
  e2e_choose "^About$" alt+h Return
  e2e_expect_client_size "$FOUND" 234 398 "About"
  expect_empty_image "$case"
  # The program goes on: the symmetry keys still work.
  xdotool windowactivate --sync "$WID"
  xdotool key plus
  e2e_expect_title "Tessaly Prismelle (Symmetry: 9)"
  wmctrl -i -c "$WID"
  e2e_expect_exit 0
done
echo "PASS"
