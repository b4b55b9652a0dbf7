# Sourced by the scripts that run Windows programs under Wine.
#
# wine_session_start makes a Wine installation of its own in a temporary folder
# (WINEPREFIX, and HOME so that nothing of the user's is read or written), keeps
# its server running until wine_session_stop and finishes Wine's first-start
# set-up before anything else runs: otherwise the first program waits for it,
# and a test runner waits for Wine's service processes after the last test.
# Missing DLLs are reported; the rest of Wine's diagnostics is off. Windows open
# on $DISPLAY; with the argument "display" the session starts an X server of its
# own (Xvfb) first.

wine_session_start() {
  WINE_SESSION_DIR="$(mktemp -d "${TMPDIR:-/tmp}/prismelle-wine.XXXXXX")"
  WINE_SESSION_XVFB=""
  if [ "${1:-}" = display ]; then wine_session_start_display; fi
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

wine_session_start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WINE_SESSION_DIR/display" \
    >"$WINE_SESSION_DIR/xvfb.log" 2>&1 &
  WINE_SESSION_XVFB=$!
  tries=0
  until [ -s "$WINE_SESSION_DIR/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$WINE_SESSION_XVFB" 2>/dev/null; then
      cat "$WINE_SESSION_DIR/xvfb.log" >&2
      echo "Xvfb did not start" >&2
      return 1
    fi
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$WINE_SESSION_DIR/display")"
}

wine_session_stop() {
  [ -n "${WINE_SESSION_DIR:-}" ] || return 0
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  if [ -n "$WINE_SESSION_XVFB" ]; then kill "$WINE_SESSION_XVFB" 2>/dev/null || true; fi
  rm -rf "$WINE_SESSION_DIR"
  WINE_SESSION_DIR=""
}
