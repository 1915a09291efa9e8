# Fails when a source file includes a header of a floor above its own. The floors, from the
# bottom (the same order as scripts/include_graph):
#   base
#   battle/rules, engine
#   enums (the shared enumerations), diagnostics (the log facade and its settings)
#   core                               the app root and the global helpers
#   data                               the tables
#   sound                              the sound
#   state                              the player's state
#   platform                           the publisher SDK bridge
#   net                                the server connection
#   ui                                 popups and shared widgets
#   presentation                       effects, cameras, lobby characters
#   battle, story, tutorial            what the player plays
#   flow                               the loading scene and what drives the scenes
#   screens
#   roads, devtools                    the headless player and its roads, the development tools
#   app                                the run, its command line and the root's content
# A file includes its own floor and those below it. The four lowest folders are narrower still:
# base includes only itself, the battle rules base, engine base, enums base and the battle
# rules, diagnostics base and engine. A file in a folder no floor names fails too, so that a
# new folder takes its place in the floors first.
#
# The includes that still run up a floor are listed, one "file -> header" a line, in KNOWN_UP
# (cmake/layers_known_up.txt by default): a listed one is counted, not failed; an unlisted one
# fails, and so does a listed one that no longer runs up, so the list only shrinks.
# Run as: cmake -DSOURCE_DIR=<a src/ folder> [-DKNOWN_UP=<list>] -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "check_layers: SOURCE_DIR must name the src/ folder")
endif()
if(NOT DEFINED KNOWN_UP)
  set(KNOWN_UP "${CMAKE_CURRENT_LIST_DIR}/layers_known_up.txt")
endif()

# One floor a string, its folders joined by commas (a CMake list cannot nest).
set(floors
  "base"
  "battle/rules,engine"
  "enums,diagnostics"
  "core"
  "data"
  "sound"
  "state"
  "platform"
  "net"
  "ui"
  "presentation"
  "battle,story,tutorial"
  "flow"
  "screens"
  "roads,devtools"
  "app")
# Folder, then the folders its includes may name (the folder's floor alone would allow more).
set(narrow_base "base")
set(narrow_battle/rules "base;battle/rules")
set(narrow_engine "base;engine")
set(narrow_enums "base;battle/rules;enums")
set(narrow_diagnostics "base;engine;diagnostics")
set(narrow_folders "base;battle/rules;engine;enums;diagnostics")

# The floor of a path (-1: no floor names its folder) and the folder that placed it, by the
# longest folder that starts the path.
function(floor_of path out_floor out_folder)
  set(best_floor -1)
  set(best_folder "")
  set(rank 0)
  foreach(floor IN LISTS floors)
    string(REPLACE "," ";" rooms "${floor}")
    foreach(room IN LISTS rooms)
      string(LENGTH "${room}" len)
      string(LENGTH "${best_folder}" best_len)
      if(path MATCHES "^${room}/" AND len GREATER best_len)
        set(best_floor ${rank})
        set(best_folder "${room}")
      endif()
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out_floor} ${best_floor} PARENT_SCOPE)
  set(${out_folder} "${best_folder}" PARENT_SCOPE)
endfunction()
set(known "")
if(EXISTS "${KNOWN_UP}")
  file(STRINGS "${KNOWN_UP}" known_lines REGEX "^[^#].* -> ")
  foreach(line IN LISTS known_lines)
    string(STRIP "${line}" line)
    list(APPEND known "${line}")
  endforeach()
endif()

file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(violations 0)
set(known_seen "")
foreach(file IN LISTS files)
  floor_of("${file}" file_floor file_folder)
  if(file_floor LESS 0)
    message(SEND_ERROR "${file} sits in a folder that no floor names")
    math(EXPR violations "${violations} + 1")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
    string(REGEX MATCH "^[^/]+" top "${path}")
    if(NOT top IN_LIST tops)
      continue()  # not a project path (a system or sibling header)
    endif()
    floor_of("${path}" path_floor path_folder)
    set(bad FALSE)
    if(file_folder IN_LIST narrow_folders)
      set(bad TRUE)
      foreach(prefix IN LISTS narrow_${file_folder})
        if(path MATCHES "^${prefix}/")
          set(bad FALSE)
        endif()
      endforeach()
    elseif(path_floor GREATER file_floor)
      set(bad TRUE)
    endif()
    if(bad AND "${file} -> ${path}" IN_LIST known)
      list(APPEND known_seen "${file} -> ${path}")
    elseif(bad)
      message(SEND_ERROR "${file} includes \"${path}\", which sits on a floor above it")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()
foreach(entry IN LISTS known)
  if(NOT entry IN_LIST known_seen)
    message(SEND_ERROR "${entry} is listed as running up a floor but no longer does: "
                       "drop it from ${KNOWN_UP}")
    math(EXPR violations "${violations} + 1")
  endif()
endforeach()
if(violations GREATER 0)
  message(FATAL_ERROR "check_layers: ${violations} finding(s) against the layers")
endif()
list(LENGTH files count)
list(LENGTH known_seen known_count)
message(STATUS "check_layers: ${count} files read, every include within its floor "
               "but the ${known_count} listed in ${KNOWN_UP}")
