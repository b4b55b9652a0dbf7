# Sourced by the scripts that run Windows programs under Wine.
#
# wine_session_start makes a Wine installation of its own in a temporary folder
# (WINEPREFIX, and HOME so that nothing of the user's is read or written), keeps
# its server running until wine_session_stop and finishes Wine's first-start
# set-up before anything else runs: otherwise the first program waits for it,
# and a test runner waits for Wine's service processes after the last test.
# Missing DLLs are reported; the rest of Wine's diagnostics is off.
#
# Windows open on $DISPLAY. With the argument "display" the session starts an
# X server of its own (Xvfb) with a window manager (openbox) first: Wine hands
# its windows to a window manager when one is running as it starts, and without
# one every window that closes keeps its program waiting for two seconds.

wine_session_start() {
  WINE_SESSION_DIR="$(mktemp -d "${TMPDIR:-/tmp}/prismelle-wine.XXXXXX")"
  WINE_SESSION_PIDS=""
  if [ "${1:-}" = display ]; then wine_session_start_display || return 1; fi
  export WINEPREFIX="$WINE_SESSION_DIR/prefix"
  export HOME="$WINE_SESSION_DIR/home"
  export WINEDEBUG="-all,err+module"
  export WINEARCH=win64
  # Wine offers to download its .NET and HTML engines on first start; the
  # programs here use neither.
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  mkdir -p "$WINEPREFIX" "$HOME"
  wineserver -p
  if ! wine cmd /c exit >"$WINE_SESSION_DIR/first-start.log" 2>&1; then
    cat "$WINE_SESSION_DIR/first-start.log" >&2
    echo "Wine did not start" >&2
    return 1
  fi
}

# Polls a command until it succeeds, for at most $1 seconds.
wine_session_wait_for() {
  wait_limit="$1"; shift
  wait_end=$(( $(date +%s) + wait_limit ))
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s)" -lt "$wait_end" ] || return 1
    sleep 0.1
  done
}

wine_session_window_manager_runs() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}

# An X server on a display number of our own choosing: Xvfb then takes the
# display's lock file, which servers that pick their own number (-displayfd)
# do not, so sessions starting at the same moment could share one display.
# A number that another server holds is given up and another one tried.
wine_session_start_server() {
  number=$(( 100 + $(od -An -N2 -tu2 /dev/urandom) % 800 ))
  Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$WINE_SESSION_DIR/xvfb.log" 2>&1 &
  server_pid=$!
  export DISPLAY=":$number"
  wine_session_wait_for 60 sh -c \
    "kill -0 $server_pid && grep -qw $server_pid /tmp/.X$number-lock && xdpyinfo >/dev/null" && \
    kill -0 "$server_pid" 2>/dev/null && { WINE_SESSION_PIDS="$server_pid"; return 0; }
  kill "$server_pid" 2>/dev/null || true
  return 1
}

wine_session_start_display() {
  wine_session_start_server || wine_session_start_server || wine_session_start_server || {
    cat "$WINE_SESSION_DIR/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    return 1
  }
  export XDG_RUNTIME_DIR="$WINE_SESSION_DIR"
  openbox >"$WINE_SESSION_DIR/openbox.log" 2>&1 &
  WINE_SESSION_PIDS="$! $WINE_SESSION_PIDS"
  if ! wine_session_wait_for 60 wine_session_window_manager_runs; then
    cat "$WINE_SESSION_DIR/openbox.log" >&2
    echo "openbox did not start" >&2
    return 1
  fi
}

wine_session_stop() {
  [ -n "${WINE_SESSION_DIR:-}" ] || return 0
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  for pid in $WINE_SESSION_PIDS; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WINE_SESSION_DIR"
  WINE_SESSION_DIR=""
}
