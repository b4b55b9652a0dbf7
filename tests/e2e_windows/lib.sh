# The Windows program in the shared end-to-end steps (tests/support/e2e_steps.sh):
# the real "Tessaly Prismelle.exe" under Wine, in the scenario's own X server
# and Wine installation.
#
#   sh SCENARIO.sh EXECUTABLE SCREEN_PROBE

E2E_EXECUTABLE="$1"
. "$(dirname "$0")/../support/e2e_steps.sh"
. "$E2E_ROOT/scripts/wine-session.sh"

# Xvfb, openbox, then Wine (see scripts/wine-session.sh).
e2e_start_display() {
  wine_session_start display || e2e_fail "the X server, window manager or Wine did not start"
}

e2e_stop_session() { wine_session_stop; }

# The Windows path of a file on this machine: Wine's drive Z: is the root folder.
e2e_windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

# Starts the program (extra arguments are passed on) and waits for its main
# window. E2E_PROGRAM, if set, is the copy of the executable to start instead
# of the built one.
e2e_start_program() {
  wine "${E2E_PROGRAM:-$E2E_EXECUTABLE}" "$@" >"$E2E_TMP/program.log" 2>&1 &
  e2e_await_main_window $!
}
