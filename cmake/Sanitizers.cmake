# Instrumented builds. Each lives in a build directory of its own (see
# scripts/test-sanitized.sh and scripts/fuzz.sh); the program itself is the same.
#
# PRISMELLE_SANITIZE: AddressSanitizer (with LeakSanitizer) and
#   UndefinedBehaviorSanitizer on every target; any finding stops the process.
# PRISMELLE_FUZZ: the same sanitizers plus libFuzzer's coverage instrumentation
#   (clang only); tests/fuzz then builds real fuzzers instead of corpus replayers.
option(PRISMELLE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PRISMELLE_FUZZ "Build the libFuzzer targets (clang only)" OFF)

set(PRISMELLE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)

if(PRISMELLE_SANITIZE OR PRISMELLE_FUZZ)
  add_compile_options(${PRISMELLE_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

if(PRISMELLE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PRISMELLE_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
