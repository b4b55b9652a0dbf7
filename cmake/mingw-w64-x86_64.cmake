# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread
# model, which std::thread and std::mutex need).
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DPRISMELLE_HOST_TOOLS_DIR=build
#
# The build-time generators cannot run from this build: PRISMELLE_HOST_TOOLS_DIR
# names a native build of the project that has made them (see HostTools.cmake).
# Tests run through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PRISMELLE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PRISMELLE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PRISMELLE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PRISMELLE_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PRISMELLE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program, the tests included, carries its C and C++ run time and the
# thread library inside, so it needs no DLL but Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(PRISMELLE_WINE NAMES wine wine64 DOC "Runs the Windows test programs")
if(PRISMELLE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PRISMELLE_WINE}")
endif()
