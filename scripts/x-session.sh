# Sourced by the scripts that need an X server of their own: the end-to-end
# scenarios of both programs and the Windows test run.
#
# x_session_start DIR starts Xvfb on a display number of its own, then openbox
# in it, exports DISPLAY and returns once the window manager manages windows;
# x_session_stop ends both. Their logs are DIR/xvfb.log and DIR/openbox.log.
# A server or window manager that dies while it is awaited is reported at once.

# Polls a command until it succeeds, for at most $1 seconds.
x_session_wait_for() {
  wait_limit="$1"; shift
  wait_end=$(( $(date +%s) + wait_limit ))
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s)" -lt "$wait_end" ] || return 1
    sleep 0.1
  done
}

# Like x_session_wait_for, for a process $1 that is starting: gives up at once
# when that process has ended.
x_session_wait_while_running() {
  awaited_pid="$1"; shift
  x_session_wait_for "$1" sh -c "$2 || ! kill -0 $awaited_pid" || return 1
  kill -0 "$awaited_pid" 2>/dev/null && sh -c "$2" >/dev/null 2>&1
}

# Sends a signal to a process this shell started, unless it has already ended
# and been reaped: its number may then belong to another program by now (on a
# busy machine process numbers come round again within minutes).
x_session_kill_own() {
  for own_pid in "$@"; do
    [ "$(ps -o ppid= -p "$own_pid" 2>/dev/null | tr -d ' ')" = "$$" ] || continue
    kill "$own_pid" 2>/dev/null || true
    wait "$own_pid" 2>/dev/null || true
  done
}

x_session_start() {
  X_SESSION_LOGS="$1"
  X_SESSION_PIDS=""
  # A number another server holds makes Xvfb end at once: another number is
  # then tried.
  x_session_start_server || x_session_start_server || x_session_start_server || {
    x_session_print_logs
    echo "Xvfb did not start" >&2
    return 1
  }
  export XDG_RUNTIME_DIR="$X_SESSION_LOGS"
  openbox >"$X_SESSION_LOGS/openbox.log" 2>&1 &
  manager_pid=$!
  X_SESSION_PIDS="$manager_pid $X_SESSION_PIDS"
  x_session_wait_while_running "$manager_pid" 60 \
    'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || {
    x_session_print_logs
    echo "openbox did not start" >&2
    return 1
  }
}

# An X server on a display number of our own choosing: Xvfb then takes the
# display's lock file, which servers that pick their own number (-displayfd)
# do not, so sessions starting at the same moment could share one display.
# The display is ours when its lock names our server and it answers a client.
# -noreset: by default the server starts afresh whenever its last client
# leaves, and the check's own client is the first to leave.
x_session_start_server() {
  number=$(( 100 + $(od -An -N2 -tu2 /dev/urandom) % 800 ))
  Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$X_SESSION_LOGS/xvfb.log" 2>&1 &
  server_pid=$!
  export DISPLAY=":$number"
  if x_session_wait_while_running "$server_pid" 60 \
      "grep -qw $server_pid /tmp/.X$number-lock && xdpyinfo >/dev/null"; then
    X_SESSION_PIDS="$server_pid"
    return 0
  fi
  x_session_kill_own "$server_pid"
  return 1
}

x_session_print_logs() {
  for log in xvfb openbox; do
    [ -s "$X_SESSION_LOGS/$log.log" ] || continue
    echo "--- $log.log:" >&2
    cat "$X_SESSION_LOGS/$log.log" >&2
  done
}

x_session_stop() {
  x_session_kill_own ${X_SESSION_PIDS:-}
  X_SESSION_PIDS=""
}
