# The rooms of src/ from the top down. A file may include its own room and
# the rooms below it, never one above: the includes of the program only point
# down. Run as a test: cmake -DSRC=<the src folder> -P cmake/lagen.cmake
#
#   app       main() of each program: the backend, then the start-up
#   shell     the pages (main menu, welcome, preferences, rotation choice)
#             and the main loop
#   figures   the figure menu, the dialogs, the computations, the typed function
#   render    projecting, the drawing window, the axes editor, the rotation
#             modes, a frame, a series
#   curves    the characteristic curves, the scanning and its modes
#   state     the run state: preferences, colours, the network and its
#             projection, the series, the variant, the gated tunes, the pauses
#   console   screen, text, keys, clock, tunes, the entries and the selection
#             loop; console/backend beneath it, known to the console only
#             through backend.h
set(ROOMS app shell figures render curves state console)

if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<src folder> -P lagen.cmake")
endif()
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults "")
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" room "${file}")
  list(FIND ROOMS ${room} rank)
  if(rank EQUAL -1)
    string(APPEND faults "${file}: in no room (${ROOMS})\n")
    continue()
  endif()
  file(STRINGS ${SRC}/${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*<(SDL[^>]*)>")
      if(NOT file MATCHES "^console/backend/sdl/")
        string(APPEND faults "${file}: includes <${CMAKE_MATCH_1}>: only the window backend knows SDL\n")
      endif()
    endif()
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    string(REGEX MATCH "^[^/]+" troom "${target}")
    list(FIND ROOMS ${troom} trank)
    if(trank EQUAL -1)
      string(APPEND faults "${file}: includes \"${target}\", which is in no room\n")
    elseif(trank LESS rank)
      string(APPEND faults "${file}: includes \"${target}\": ${troom}/ is above ${room}/\n")
    elseif(target MATCHES "^console/backend/" AND NOT file MATCHES "^console/backend/"
           AND NOT room STREQUAL "app" AND NOT target STREQUAL "console/backend/backend.h")
      string(APPEND faults "${file}: includes \"${target}\": above the backends, only console/backend/backend.h is known\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that point up:\n${faults}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, every include points down")
