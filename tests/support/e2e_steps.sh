# Steps shared by the end-to-end scenarios of both programs: the real program
# in a private X server with a window manager, driven by the real pointer and
# keyboard and checked on screenshots. Sourced by tests/e2e/lib.sh and
# tests/e2e_windows/lib.sh, which define how the display and the program are
# started (e2e_start_display, e2e_start_program) and then call
# e2e_await_main_window with the program's process.
#
# Every wait has a time limit; a scenario fails with a message on the first
# step that does not come true.

set -eu

E2E_PROBE="$2"
E2E_ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/prismelle-e2e.XXXXXX")"
E2E_PROGRAM_PIDS=""
E2E_PROGRAM_PID=""
. "$E2E_ROOT/scripts/x-session.sh"

e2e_cleanup() {
  e2e_stop_session || true
  x_session_kill_own $E2E_PROGRAM_PIDS
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$E2E_TMP/failure.png" 2>/dev/null &&
      cp "$E2E_TMP/failure.png" "${E2E_ARTIFACTS:-${TMPDIR:-/tmp}}/e2e-failure-$$.png" 2>/dev/null || true
  fi
  [ -z "${X_SESSION_LOGS:-}" ] || x_session_print_logs
  [ ! -s "$E2E_TMP/program.log" ] || { echo "--- program output:" >&2; cat "$E2E_TMP/program.log" >&2; }
  exit 1
}

e2e_wait_for() { x_session_wait_for "$@"; }

# Waits for the main window of the program just started as process $1; sets
# WID and the window's and canvas's geometry.
e2e_await_main_window() {
  E2E_PROGRAM_PID=$1
  E2E_PROGRAM_PIDS="$E2E_PROGRAM_PIDS $1"
  WID=$(e2e_find_window "^Tessaly Prismelle \(Symmetry" 60) || e2e_fail "the main window did not appear"
  e2e_wait_for 10 e2e_is_active "$WID" || xdotool windowactivate --sync "$WID"
  e2e_geometry
  CANVAS_W=600; CANVAS_H=600
  MENU_H=$(( WIN_H - CANVAS_H ))
}

e2e_is_active() { xdotool getactivewindow | grep -qx "$1"; }

# The main window's client area (menu bar and canvas) on screen: WIN_X WIN_Y
# WIN_W WIN_H. The absolute position is the X server's own; the window
# manager's frame around it is not counted.
e2e_geometry() {
  set -- $(e2e_window_box "$WID")
  WIN_X=$1; WIN_Y=$2; WIN_W=$3; WIN_H=$4
}

# "x y width height" of a window's client area on screen.
e2e_window_box() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print x, y, w, h }'
}

e2e_title() { xdotool getwindowname "$WID"; }

e2e_expect_title() {
  e2e_wait_for 15 sh -c "xdotool getwindowname $WID | grep -qxF '$1'" ||
    e2e_fail "title is '$(e2e_title)', expected '$1'"
}

# A screenshot of a window (the main window by default).
e2e_shot() { import -window "${2:-$WID}" "$E2E_TMP/$1.png" && echo "$E2E_TMP/$1.png"; }

# Mean colour of a region of a screenshot as "r g b", 0 to 255.
e2e_mean_colour() {
  convert "$1" -crop "$2" +repage -format '%[fx:round(255*mean.r)] %[fx:round(255*mean.g)] %[fx:round(255*mean.b)]' info:
}

# Fails unless a region ($2, as WIDTHxHEIGHT+X+Y) of a screenshot ($1) shows
# the donate picture: it fills its viewer with colour, and the window around
# it is grey.
e2e_expect_donate_picture() {
  set -- $(e2e_mean_colour "$1" "$2")
  [ $(( ($1 > $2 ? $1 - $2 : $2 - $1) + ($3 > $2 ? $3 - $2 : $2 - $3) )) -gt 40 ] ||
    e2e_fail "the donate picture is not shown (mean colour $*)"
}

# How many colours a region ($2, as WIDTHxHEIGHT+X+Y) of a screenshot ($1)
# holds: an empty image viewer is one colour, the donate picture many.
e2e_colour_count() {
  convert "$1" -crop "$2" +repage -unique-colors -format '%w' info:
}

# Runs the probe on the canvas part of a fresh screenshot; a symmetry check
# leaves out the instructions in the canvas's upper left corner.
e2e_canvas_probe() {
  check="$1"; shift
  shot=$(e2e_shot canvas)
  if [ "$check" = symmetric ]; then set -- "$@" 130 90; fi
  "$E2E_PROBE" "$check" "$shot" 0 "$MENU_H" "$CANVAS_W" "$CANVAS_H" "$@"
}

e2e_expect_canvas() {
  e2e_wait_for 15 e2e_canvas_probe "$@" || { e2e_canvas_probe "$@" || true; e2e_fail "canvas check '$*' failed"; }
}

# A fresh black picture; the instructions keep the upper left corner.
e2e_canvas_cleared() {
  "$E2E_PROBE" black "$(e2e_shot cleared)" 140 "$MENU_H" $(( CANVAS_W - 140 )) "$CANVAS_H"
}

e2e_expect_cleared() {
  e2e_wait_for 15 e2e_canvas_cleared || e2e_fail "the canvas was not cleared"
}

# Moves the real pointer over the canvas along canvas coordinates "x,y x,y ...".
e2e_move_along() {
  for point in "$@"; do
    xdotool mousemove "$(( WIN_X + ${point%,*} ))" "$(( WIN_Y + MENU_H + ${point#*,} ))"
    sleep 0.02
  done
}

e2e_click_canvas() {
  xdotool mousemove "$(( WIN_X + $1 ))" "$(( WIN_Y + MENU_H + $2 ))" click 1
}

# Waits for the program to end; fails unless its status is $1.
e2e_expect_exit() {
  e2e_wait_for 30 sh -c "! kill -0 $E2E_PROGRAM_PID" || e2e_fail "the program did not end"
  status=0; wait "$E2E_PROGRAM_PID" || status=$?
  [ "$status" -eq "$1" ] || e2e_fail "exit status $status, expected $1"
}

# Prints the id of a visible window whose title matches the pattern, waiting
# up to $2 seconds (20). A window that vanishes while the X server is being
# searched does not end the wait.
e2e_find_window() {
  find_end=$(( $(date +%s) + ${2:-20} ))
  while :; do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
    if [ -n "$found" ]; then echo "$found"; return 0; fi
    [ "$(date +%s)" -lt "$find_end" ] || return 1
    sleep 0.1
  done
}

# Waits for a visible window whose title matches; sets FOUND.
e2e_wait_window() {
  FOUND=$(e2e_find_window "$1") || e2e_fail "no window titled '$1'"
}

e2e_expect_gone() {
  e2e_wait_for 15 sh -c "! xdotool search --onlyvisible --name '$1'" || e2e_fail "'$1' is still shown"
}

# The client size of a window, against the expected one.
e2e_expect_client_size() {
  set -- $(e2e_window_box "$1") "$2" "$3" "$4"
  [ "$3" -eq "$5" ] && [ "$4" -eq "$6" ] || e2e_fail "'$7' is ${3}x$4, expected ${5}x$6"
}

# True while a menu of the program is open: both toolkits show a menu as a
# window laid over the screen past the window manager (override-redirect).
# The window manager keeps one such window of its own, a single pixel.
e2e_menu_shown() {
  for window in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
    xwininfo -id "$window" | awk '
      /Map State: IsViewable/ { shown = 1 } /Override Redirect State: yes/ { over = 1 }
      /^ *Width:/ { wide = $NF > 1 } END { exit !(shown && over && wide) }' && return 0
  done
  return 1
}

# Opens a menu of the main window with its access key (e.g. alt+f) and waits
# until it shows, so that the keys that follow reach the menu.
e2e_open_menu() {
  xdotool windowactivate --sync "$WID" 2>/dev/null || true
  xdotool key "$1"
  e2e_wait_for 20 e2e_menu_shown || e2e_fail "$1 did not open a menu"
}

# Chooses a menu item of the main window from the keyboard: the menu's access
# key, then the keys that reach the item; waits for a window whose title
# matches $1 and sets FOUND.
e2e_choose() {
  expected=$1; shift
  e2e_open_menu "$1"; shift
  xdotool key --delay 100 "$@"
  FOUND=$(e2e_find_window "$expected" 30) || e2e_fail "the menu did not open a window titled '$expected'"
}

# File > Exit, the second item of the File menu; the program ends with 0.
e2e_exit_from_menu() {
  e2e_open_menu alt+f
  xdotool key --delay 100 Down Return
  e2e_expect_exit 0
}

# Types text into a dialog once it has the keyboard (the window manager gives
# it the focus a moment after it shows), in place of the text selected there.
e2e_type_into() {
  e2e_wait_for 20 e2e_is_active "$1" || xdotool windowactivate --sync "$1"
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
}
