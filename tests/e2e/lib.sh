# Shared steps of the end-to-end scenarios: a private X server with a window
# manager, the real program, the real pointer and keyboard, screenshots.
# Every wait has a time limit; a scenario fails with a message on the first
# step that does not come true.

set -eu

E2E_PROGRAM="$1"
E2E_PROBE="$2"
E2E_TMP="$(mktemp -d)"
E2E_PIDS=""
E2E_PROGRAM_PID=""

e2e_cleanup() {
  for pid in $E2E_PIDS; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  e2e_print_logs
  if [ -n "${DISPLAY:-}" ]; then import -window root "$E2E_TMP/failure.png" 2>/dev/null && \
    cp "$E2E_TMP/failure.png" "${E2E_ARTIFACTS:-/tmp}/e2e-failure-$$.png" 2>/dev/null || true; fi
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

# The X server and the window manager, started as a pair. A busy machine may
# be slow to bring up either, so each gets a generous limit, and a pair that
# does not come up is stopped, its logs shown, and started afresh, twice at most.
e2e_start_display() {
  for attempt in 1 2; do
    e2e_try_display && return 0
    echo "$E2E_DISPLAY_PROBLEM; trying once more with a new pair" >&2
    e2e_print_logs
    e2e_stop_display
  done
  e2e_try_display || e2e_fail "$E2E_DISPLAY_PROBLEM"
}

E2E_DISPLAY_PIDS=""
E2E_DISPLAY_PROBLEM=""

e2e_try_display() {
  # A display number of our own choosing: Xvfb then takes the display's lock
  # file, which servers that pick their own number (-displayfd) do not, so
  # two scenarios starting at the same moment could share one display.
  display_number=$(( 100 + $(od -An -N2 -tu2 /dev/urandom) % 800 ))
  Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
  server_pid=$!
  E2E_DISPLAY_PIDS="$server_pid"
  E2E_PIDS="$E2E_PIDS $server_pid"
  export DISPLAY=":$display_number"
  # The display is ours only when its lock names our server and it answers.
  if ! e2e_wait_while_running "$server_pid" 60 sh -c \
      "grep -qw $server_pid /tmp/.X$display_number-lock && xdpyinfo >/dev/null"; then
    E2E_DISPLAY_PROBLEM="Xvfb did not start on display $DISPLAY"
    return 1
  fi
  export XDG_RUNTIME_DIR="$E2E_TMP"
  unset QT_QPA_PLATFORM
  openbox >"$E2E_TMP/openbox.log" 2>&1 &
  manager_pid=$!
  E2E_DISPLAY_PIDS="$E2E_DISPLAY_PIDS $manager_pid"
  E2E_PIDS="$E2E_PIDS $manager_pid"
  if ! e2e_wait_while_running "$manager_pid" 60 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
    E2E_DISPLAY_PROBLEM="openbox did not start"
    return 1
  fi
}

# Like e2e_wait_for, for a process that is starting: gives up at once when
# the process $1 has ended.
e2e_wait_while_running() {
  pid="$1"; limit="$2"; shift 2
  end=$(( $(date +%s) + limit ))
  until "$@" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || return 1
    [ "$(date +%s)" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# What the X server, the window manager and the program have logged so far.
e2e_print_logs() {
  for log in xvfb openbox program; do
    [ -f "$E2E_TMP/$log.log" ] || continue
    echo "--- $log.log:" >&2
    cat "$E2E_TMP/$log.log" >&2
  done
}

e2e_stop_display() {
  for pid in $E2E_DISPLAY_PIDS; do kill "$pid" 2>/dev/null || true; done
  for pid in $E2E_DISPLAY_PIDS; do wait "$pid" 2>/dev/null || true; done
  E2E_DISPLAY_PIDS=""
}

# Starts the program (extra arguments are passed on) and waits for its
# main window; sets WID. E2E_PROGRAM_ENV, when set, holds env(1) arguments
# that change the program's environment alone, split at blanks.
e2e_start_program() {
  env ${E2E_PROGRAM_ENV:-} "$E2E_PROGRAM" "$@" >"$E2E_TMP/program.log" 2>&1 &
  E2E_PROGRAM_PID=$!
  E2E_PIDS="$E2E_PIDS $E2E_PROGRAM_PID"
  WID=$(e2e_find_window "^Tessaly Prismelle \(Symmetry" 60) || e2e_fail "the main window did not appear"
  e2e_wait_for 10 sh -c "xdotool getactivewindow | grep -qx $WID" || xdotool windowactivate --sync "$WID"
  e2e_geometry
  CANVAS_W=600; CANVAS_H=600
  MENU_H=$(( WIN_H - CANVAS_H ))
}

# The main window's client area on screen: WIN_X WIN_Y WIN_W WIN_H.
e2e_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  WIN_X=$X; WIN_Y=$Y; WIN_W=$WIDTH; WIN_H=$HEIGHT
}

e2e_title() { xdotool getwindowname "$WID"; }

e2e_expect_title() {
  e2e_wait_for 10 sh -c "xdotool getwindowname $WID | grep -qxF '$1'" ||
    e2e_fail "title is '$(e2e_title)', expected '$1'"
}

# A screenshot of the main window's client area.
e2e_shot() { import -window "$WID" "$E2E_TMP/$1.png" && echo "$E2E_TMP/$1.png"; }

# Runs the probe on the canvas part of a fresh screenshot; a symmetry check
# leaves out the instructions in the canvas's upper left corner.
e2e_canvas_probe() {
  check="$1"; shift
  shot=$(e2e_shot canvas)
  if [ "$check" = symmetric ]; then set -- "$@" 130 90; fi
  "$E2E_PROBE" "$check" "$shot" 0 "$MENU_H" "$CANVAS_W" "$CANVAS_H" "$@"
}

e2e_expect_canvas() {
  e2e_wait_for 10 e2e_canvas_probe "$@" || { e2e_canvas_probe "$@" || true; e2e_fail "canvas check '$*' failed"; }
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
  e2e_wait_for 20 sh -c "! kill -0 $E2E_PROGRAM_PID" || e2e_fail "the program did not end"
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

# Chooses a menu item of the main window from the keyboard: the menu's
# access key (e.g. alt+f), then the keys that reach the item, and waits for a
# window whose title matches $1. A busy machine may swallow keys while the
# menu pops up, so a try that shows no such window is repeated.
e2e_choose() {
  expected=$1; shift
  opener=$1; shift
  for attempt in 1 2 3; do
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
    xdotool key "$opener"
    sleep 0.5
    xdotool key --delay 100 "$@"
    if FOUND=$(e2e_find_window "$expected" 8); then return 0; fi
    xdotool key Escape Escape
  done
  e2e_fail "the menu did not open a window titled '$expected'"
}
