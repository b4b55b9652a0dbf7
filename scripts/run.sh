#!/bin/sh
# Installs what is missing, builds, and starts the program in the user's X session.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
exec "./build/Tessaly Prismelle.exe"
