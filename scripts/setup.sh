#!/bin/sh
# Installs the Debian packages the project needs, only when some are missing:
# the Linux build and its tests, and the Windows cross build (MinGW-w64, LLVM's
# resource converter) with Wine to run its tests.
set -eu
PACKAGES="build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
  qt6-qpa-plugins libgtest-dev libgmock-dev googletest libbenchmark-dev \
  xvfb xauth x11-utils xdotool xclip openbox wmctrl imagemagick fonts-dejavu-core fonts-liberation2 fonts-noto-color-emoji \
  binutils-mingw-w64-x86-64 clang libclang-rt-14-dev valgrind \
  g++-mingw-w64-x86-64-posix mingw-w64-tools llvm wine wine64 zlib1g-dev libz-mingw-w64-dev"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
