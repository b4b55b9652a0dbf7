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
# one every window that closes keeps its program waiting for two seconds
# (scripts/x-session.sh, sourced first by the caller).

wine_session_start() {
  WINE_SESSION_DIR="$(mktemp -d "${TMPDIR:-/tmp}/prismelle-wine.XXXXXX")"
  if [ "${1:-}" = display ]; then x_session_start "$WINE_SESSION_DIR" || return 1; fi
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

wine_session_stop() {
  [ -n "${WINE_SESSION_DIR:-}" ] || return 0
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  x_session_stop
  rm -rf "$WINE_SESSION_DIR"
  WINE_SESSION_DIR=""
}
