# The Linux program in the shared end-to-end steps (tests/support/e2e_steps.sh):
# started natively in the scenario's own X server on Qt's xcb platform.
#
#   sh SCENARIO.sh PROGRAM SCREEN_PROBE

E2E_PROGRAM="$1"
. "$(dirname "$0")/../support/e2e_steps.sh"

e2e_start_display() {
  x_session_start "$E2E_TMP" || e2e_fail "the X server or the window manager did not start"
  unset QT_QPA_PLATFORM
}

e2e_stop_session() { x_session_stop; }

# Starts the program (extra arguments are passed on) and waits for its main
# window. E2E_PROGRAM_ENV, when set, holds env(1) arguments that change the
# program's environment alone, split at blanks.
e2e_start_program() {
  env ${E2E_PROGRAM_ENV:-} "$E2E_PROGRAM" "$@" >"$E2E_TMP/program.log" 2>&1 &
  e2e_await_main_window $!
}
