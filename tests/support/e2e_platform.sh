# Sourced by the scenarios that both programs play (tests/support/scenario_*.sh):
# E2E_PLATFORM, set by the suite that registers them, picks the program's own
# steps (tests/e2e/lib.sh or tests/e2e_windows/lib.sh) and its row of what
# differs between the two:
#
#   what                              linux (Qt, xcb)              windows (Wine)
#   a path typed into the save dialog as it is                     on Wine's drive Z:
#   what the save dialog keeps        .config/QtProject.conf       nothing looked at
#                                     in a home of the scenario's
#   time a save may take (seconds)    10                           15

case "${E2E_PLATFORM:-}" in
  linux)
    . "$(dirname "$0")/../e2e/lib.sh"
    E2E_SAVE_SECONDS=10
    e2e_typed_path() { printf '%s' "$1"; }
    # A home of its own shows what the program keeps between runs.
    e2e_use_own_home() {
      mkdir "$E2E_TMP/home"
      E2E_PROGRAM_ENV="-u XDG_CONFIG_HOME HOME=$E2E_TMP/home"
    }
    # What is kept is the save dialog's own memory (the folders it visited and
    # its view), and nothing else outside the caches.
    e2e_expect_only_dialog_memory_kept() {
      kept=$(cd "$E2E_TMP/home" && find . -type f ! -path './.cache/*' | sort | tr '\n' ' ')
      [ "$kept" = "./.config/QtProject.conf " ] || e2e_fail "files kept in the home folder: $kept"
      grep -q "^lastVisited=file://$E2E_TMP/home$" "$E2E_TMP/home/.config/QtProject.conf" ||
        e2e_fail "the save dialog did not keep the folder it showed"
    }
    ;;
  windows)
    . "$(dirname "$0")/../e2e_windows/lib.sh"
    E2E_SAVE_SECONDS=15
    # The dialog may open in the folder it last used, so the name is a full path.
    e2e_typed_path() { e2e_windows_path "$1"; }
    e2e_use_own_home() { :; }  # the Wine installation is the scenario's own
    e2e_expect_only_dialog_memory_kept() { :; }
    ;;
  *)
    echo "E2E_PLATFORM must be linux or windows" >&2
    exit 2
    ;;
esac
