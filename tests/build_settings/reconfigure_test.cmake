# Configures the probe project in one build folder with changing settings and
# reads the generated header after each step.
file(REMOVE_RECURSE "${WORK}")

macro(configure step)
  set(current_step "${step}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${PROBE}" -B "${WORK}" "-DPROJECT_ROOT=${PROJECT_ROOT}" ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${step}: configuring failed:\n${output}")
  endif()
  file(READ "${WORK}/build_settings.h" header)
endmacro()

function(expect constant value)
  string(FIND "${header}" "${constant} = R\"setting(${value})setting\"" at)
  if(at EQUAL -1)
    string(REGEX MATCH "${constant} = [^;]*" found "${header}")
    message(SEND_ERROR "${current_step}: expected ${constant} ${value}, found: ${found}")
  endif()
endfunction()

configure("first configure" -DPRISMELLE_WEB_DOMAIN=first.example -DPRISMELLE_AUTHOR_NAME=Ann)
expect(kWebSite "http://first.example")
expect(kContactEmail "contact@first.example")
expect(kCopyrightHolder "Ann")

configure("another domain" -DPRISMELLE_WEB_DOMAIN=second.example -DPRISMELLE_AUTHOR_NAME=Bea)
expect(kWebDomain "second.example")
expect(kWebSite "http://second.example")
expect(kContactEmail "contact@second.example")
expect(kCopyrightHolder "Bea")

configure("a site of its own" -DPRISMELLE_WEB_SITE=https://www.own.example)
expect(kWebSite "https://www.own.example")
expect(kContactEmail "contact@second.example")

configure("a third domain" -DPRISMELLE_WEB_DOMAIN=third.example)
expect(kWebSite "https://www.own.example")
expect(kContactEmail "contact@third.example")

configure("the site emptied again" -DPRISMELLE_WEB_SITE=)
expect(kWebSite "http://third.example")
