# Tests of the Windows build. The test programs are Windows programs: CTest runs
# them through the cross build's emulator (Wine), one test per program (see
# register_gtest_suite), so that building needs no Wine. The Win32 backend's
# tests and the program's suites open real windows: the test script gives Wine
# an X server.

# Debian ships GoogleTest as source; the cross build compiles it with its own
# compiler (it names its targets GTest::gtest, GTest::gmock and the rest itself).
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)

# The executable's resources and imports, read by the native reader test of the
# native build that made the build-time generators.
add_test(NAME windows_executable_resources
  COMMAND "$<TARGET_FILE:windows_executable_tests>" "$<TARGET_FILE:prismelle>" "${PRISMELLE_RES_FILE}")
