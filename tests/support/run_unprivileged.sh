#!/bin/sh
# run_unprivileged.sh PROGRAM [ARGUMENT...]
#
# Runs a test program as an unprivileged user, for the cases that mean
# nothing to root: permission bits do not stop root. Run by any other user it
# simply runs the program. Run by root (as in CI) it runs the program as the
# user nobody (65534) through setpriv, prepared so that nobody needs no access
# to the build or source tree:
#   - the program, and any suppressions file the sanitizer options name, are
#     copied into a fresh folder that every user can read;
#   - TMPDIR and HOME point to a folder of nobody's own, where the program
#     makes its temporary files;
#   - XDG_RUNTIME_DIR is another folder of nobody's, with mode 0700 as Qt asks.
# The program's status is this script's status.
set -eu

program="$1"
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi

user=65534
place=$(mktemp -d /tmp/unprivileged.XXXXXX)
trap 'rm -rf "$place"' EXIT
chmod 755 "$place"
cp "$program" "$place/"
mkdir -m 700 "$place/home" "$place/runtime"
chown "$user:$user" "$place/home" "$place/runtime"

# The sanitizer options get the copies of their suppressions files.
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  eval "options=\${$name:-}"
  file=$(printf '%s' "$options" | tr ':' '\n' | sed -n 's/^suppressions=//p' | head -n 1)
  if [ -n "$file" ] && [ -f "$file" ]; then
    cp "$file" "$place/$name.supp"
    export "$name=$(printf '%s' "$options" | sed "s|suppressions=$file|suppressions=$place/$name.supp|")"
  fi
done

status=0
TMPDIR="$place/home" HOME="$place/home" XDG_RUNTIME_DIR="$place/runtime" \
  setpriv --reuid="$user" --regid="$user" --clear-groups -- \
  "$place/$(basename "$program")" "$@" || status=$?
exit "$status"
