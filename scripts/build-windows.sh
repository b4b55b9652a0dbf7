#!/bin/sh
# Installs what is missing and cross-compiles the Windows program with MinGW-w64
# into build-windows/: "Tessaly Prismelle.exe" (64-bit, needing no DLL but
# Windows' own, carrying its icon, version block and manifest), the donate
# picture beside it, and the Windows test programs. The build-time generators
# run on this machine, so the native build in build/ (configured as
# scripts/build.sh does, which may have made them already) makes them first.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON
cmake --build build -j"$jobs" --target prismelle_icon_generator prismelle_resource_finisher \
  prismelle_donate_picture_generator windows_executable_tests screen_probe
# A release without debugging information, optimised as the Linux build is
# (-O2: at -O3 GCC 12 reports overlapping copies inside std::string that are not there).
cmake -S . -B build-windows -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DPRISMELLE_HOST_TOOLS_DIR="$PWD/build"
cmake --build build-windows -j"$jobs"
