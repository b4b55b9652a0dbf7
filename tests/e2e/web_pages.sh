#!/bin/sh
# The About window's link and donate picture hand their pages to the system's
# opener: with a stand-in xdg-open first on PATH, which records what it is
# given, each press opens its page once; with no opener anywhere on PATH,
# a press opens nothing, shows nothing and the program goes on.
. "$(dirname "$0")/lib.sh"

e2e_start_display
mkdir "$E2E_TMP/opener" "$E2E_TMP/no-opener"
cat >"$E2E_TMP/opener/xdg-open" <<STAND_IN
#!/bin/sh
echo "\$*" >>"$E2E_TMP/opened"
STAND_IN
chmod +x "$E2E_TMP/opener/xdg-open"
: >"$E2E_TMP/opened"

# The two places to press, in the About window's own coordinates: the link
# label's text and the donate picture's middle.
press_link() { xdotool mousemove --window "$ABOUT" --sync 40 208 click 1; }
press_donate() { xdotool mousemove --window "$ABOUT" --sync 119 291 click 1; }

open_about() {
  e2e_choose "^About$" alt+h Return
  ABOUT=$FOUND
  e2e_wait_for 10 sh -c "xdotool getactivewindow | grep -qx $ABOUT" || xdotool windowactivate --sync "$ABOUT"
}

# Waits until the stand-in has recorded $1 lines; the last must be $2.
expect_opened() {
  e2e_wait_for 20 sh -c "[ \$(wc -l <'$E2E_TMP/opened') -ge $1 ]" || e2e_fail "the opener was not called"
  [ "$(wc -l <"$E2E_TMP/opened")" -eq "$1" ] || e2e_fail "opened more than once: $(cat "$E2E_TMP/opened")"
  [ "$(tail -n 1 "$E2E_TMP/opened")" = "$2" ] || e2e_fail "opened '$(tail -n 1 "$E2E_TMP/opened")', expected '$2'"
}

E2E_PROGRAM_ENV="-u BROWSER -u DEFAULT_BROWSER PATH=$E2E_TMP/opener:$PATH"
e2e_start_program
open_about
press_link
expect_opened 1 "$E2E_WEB_SITE"
press_donate
expect_opened 2 "https://$E2E_DONATE_HOST/donate/?hosted_button_id=$E2E_DONATE_BUTTON_ID"
e2e_exit_from_menu

# No opener: the press is handled and forgotten. OK then hides the About
# window, which it could not while a message box held the program, and the
# main window is the only window left.
E2E_PROGRAM_ENV="-u BROWSER -u DEFAULT_BROWSER PATH=$E2E_TMP/no-opener"
e2e_start_program
open_about
press_link
press_donate
xdotool mousemove --window "$ABOUT" --sync 121 367 click 1
e2e_wait_for 20 sh -c '! xdotool search --onlyvisible --name "^About$" | grep -q .' ||
  e2e_fail "the About window did not hide after a press with no opener"
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "the program ended after a press with no opener"
shown=$(xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null | sort -u | tr '\n' ' ')
[ "$shown" = "$WID " ] || e2e_fail "windows shown: $shown, expected the main window $WID alone"
e2e_exit_from_menu
echo "PASS"
