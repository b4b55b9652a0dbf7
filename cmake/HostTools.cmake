# The generators in tools/ run on the build machine while the project builds, and
# the reader of the Windows executable and the end-to-end scenarios' screen probe
# run there as part of the Windows build's tests. A native build makes them itself and records where they are in
# PrismelleHostTools.cmake; a cross build, whose own programs cannot run here,
# takes them from the native build named by PRISMELLE_HOST_TOOLS_DIR under the
# same target names.
set(PRISMELLE_HOST_TOOL_TARGETS
  prismelle_icon_generator prismelle_resource_finisher prismelle_donate_picture_generator
  windows_executable_tests screen_probe)

if(CMAKE_CROSSCOMPILING)
  set(PRISMELLE_HOST_TOOLS_DIR "" CACHE PATH
    "Native build directory of this project whose host programs a cross build runs")
  set(host_tools_file "${PRISMELLE_HOST_TOOLS_DIR}/PrismelleHostTools.cmake")
  if(NOT PRISMELLE_HOST_TOOLS_DIR OR NOT EXISTS "${host_tools_file}")
    message(FATAL_ERROR "A cross build needs the host programs of a native build: "
      "build ${PRISMELLE_HOST_TOOL_TARGETS} natively and pass -DPRISMELLE_HOST_TOOLS_DIR=<that build>")
  endif()
  include("${host_tools_file}")
endif()

# Called once every target exists.
function(prismelle_export_host_tools)
  if(NOT CMAKE_CROSSCOMPILING)
    export(TARGETS ${PRISMELLE_HOST_TOOL_TARGETS} FILE "${CMAKE_BINARY_DIR}/PrismelleHostTools.cmake")
  endif()
endfunction()
