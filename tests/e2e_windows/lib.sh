# Shared steps of the Windows end-to-end scenarios: the real "Tessaly
# Prismelle.exe" under Wine, in a private X server with a window manager and a
# Wine installation of its own, driven by the real pointer and keyboard and
# checked on screenshots. Every wait has a time limit; a scenario fails with a
# message on the first step that does not come true.
#
#   sh SCENARIO.sh EXECUTABLE SCREEN_PROBE

set -eu

E2E_EXECUTABLE="$1"
E2E_PROBE="$2"
E2E_ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/prismelle-e2e.XXXXXX")"
E2E_PIDS=""
E2E_PROGRAM_PID=""
. "$E2E_ROOT/scripts/wine-session.sh"

e2e_cleanup() {
  wine_session_stop || true
  for pid in $E2E_PIDS; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$E2E_TMP/failure.png" 2>/dev/null &&
      cp "$E2E_TMP/failure.png" "${E2E_ARTIFACTS:-${TMPDIR:-/tmp}}/e2e-windows-failure-$$.png" 2>/dev/null || true
  fi
  [ ! -s "$E2E_TMP/program.log" ] || { echo "--- program output:" >&2; cat "$E2E_TMP/program.log" >&2; }
  exit 1
}

# Polls a command until it succeeds, for at most $1 seconds.
e2e_wait_for() {
  limit="$1"; shift
  end=$(( $(date +%s) + limit ))
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s)" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Xvfb, openbox, then Wine (see scripts/wine-session.sh).
e2e_start_display() {
  wine_session_start display || e2e_fail "the X server, window manager or Wine did not start"
}

# The Windows path of a file on this machine: Wine's drive Z: is the root folder.
e2e_windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

# Starts the program (extra arguments are passed on) and waits for its main
# window; sets WID and the canvas geometry. E2E_PROGRAM, if set, is the copy of
# the executable to start instead of the built one.
e2e_start_program() {
  wine "${E2E_PROGRAM:-$E2E_EXECUTABLE}" "$@" >"$E2E_TMP/program.log" 2>&1 &
  E2E_PROGRAM_PID=$!
  E2E_PIDS="$E2E_PIDS $E2E_PROGRAM_PID"
  WID=$(e2e_find_window "^Tessaly Prismelle \(Symmetry" 60) || e2e_fail "the main window did not appear"
  e2e_wait_for 10 sh -c "xdotool getactivewindow | grep -qx $WID" || xdotool windowactivate --sync "$WID"
  e2e_geometry
  CANVAS_W=600; CANVAS_H=600
  MENU_H=$(( WIN_H - CANVAS_H ))
}

# The main window's client area and menu bar on screen: WIN_X WIN_Y WIN_W WIN_H.
e2e_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  WIN_X=$X; WIN_Y=$Y; WIN_W=$WIDTH; WIN_H=$HEIGHT
}

e2e_title() { xdotool getwindowname "$WID"; }

e2e_expect_title() {
  e2e_wait_for 10 sh -c "xdotool getwindowname $WID | grep -qxF '$1'" ||
    e2e_fail "title is '$(e2e_title)', expected '$1'"
}

# A screenshot of a window (the main window by default).
e2e_shot() { import -window "${2:-$WID}" "$E2E_TMP/$1.png" && echo "$E2E_TMP/$1.png"; }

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
  end=$(( $(date +%s) + ${2:-20} ))
  while :; do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
    if [ -n "$found" ]; then echo "$found"; return 0; fi
    [ "$(date +%s)" -lt "$end" ] || return 1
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

# Chooses a menu item of the main window from the keyboard: the menu's access
# key (e.g. alt+f), then the keys that reach the item, and waits for a window
# whose title matches $1. A busy machine may swallow keys while the menu pops
# up, so a try that shows no such window is repeated.
e2e_choose() {
  expected=$1; shift
  opener=$1; shift
  for attempt in 1 2 3; do
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
    xdotool key "$opener"
    sleep 0.5
    xdotool key --delay 100 "$@"
    if FOUND=$(e2e_find_window "$expected" 10); then return 0; fi
    xdotool key Escape Escape
  done
  e2e_fail "the menu did not open a window titled '$expected'"
}

# The client size of a window, against the expected one.
e2e_expect_client_size() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [ "$WIDTH" -eq "$2" ] && [ "$HEIGHT" -eq "$3" ] || e2e_fail "'$4' is ${WIDTH}x$HEIGHT, expected $2x$3"
}
