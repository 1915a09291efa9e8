# No sample picture prints a content id: tools/art/icons.cpp lists the texts it draws for the names
# of tools/art/icons.txt (--texts), and none holds a run of three or more digits (an id's, or its
# last digits' "0501"; the chapter numbers and grades are one or two).
#   cmake -DART_ICONS=... -DNAMES=... -DTABLES=... -DOUT_DIR=... -P check_no_ids.cmake
file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${ART_ICONS} --texts ${NAMES} ${OUT_DIR} ${TABLES} RESULT_VARIABLE rc OUTPUT_VARIABLE texts)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "art_icons failed (${rc})")
endif()
string(REGEX MATCHALL "[^\n]*\t[^\n]*[0-9][0-9][0-9][^\n]*" ids "${texts}")
if(ids)
  string(REPLACE ";" "\n" ids "${ids}")
  message(FATAL_ERROR "sample pictures print a number of three or more digits:\n${ids}")
endif()
string(REGEX MATCHALL "\n" lines "\n${texts}")
list(LENGTH lines count)
message(STATUS "art_icons: ${count} texts drawn, none an id")
