# The pictures content/BuiltIn carries are what tools/art/icons.cpp draws for the names of
# tools/art/builtin.txt: draws them into OUT_DIR with ART_ICONS and compares them with BUILTIN_DIR's.
#   cmake -DART_ICONS=... -DNAMES=... -DBUILTIN_DIR=... -DOUT_DIR=... -P check_builtin.cmake
file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${ART_ICONS} ${NAMES} ${OUT_DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "art_icons failed (${rc})")
endif()
file(STRINGS ${NAMES} lines)
set(stale "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*" "" name "${line}")
  string(STRIP "${name}" name)
  if(name STREQUAL "")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT_DIR}/${name}.png ${BUILTIN_DIR}/${name}.png
                  RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
  if(NOT differs EQUAL 0)
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "content/BuiltIn is not what tools/art draws for: ${stale}\n"
                      "draw them again: build/dev/art_icons tools/art/builtin.txt content/BuiltIn")
endif()
