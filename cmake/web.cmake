# The two pages, fourview.html and fourview2.html: the program built to
# WebAssembly over the page backend, its script inlined into one HTML file
# with the font, so that the page needs no other file and no network.
# Neither SDL nor libpng: the page shows the screen itself and writes no
# pictures, so the replay backend stays out too.
file(GLOB_RECURSE WEB_PROGRAM_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/shell/*.cpp
  ${CMAKE_SOURCE_DIR}/src/figures/*.cpp
  ${CMAKE_SOURCE_DIR}/src/render/*.cpp
  ${CMAKE_SOURCE_DIR}/src/curves/*.cpp
  ${CMAKE_SOURCE_DIR}/src/state/*.cpp
  ${CMAKE_SOURCE_DIR}/src/console/*.cpp)
list(FILTER WEB_PROGRAM_SOURCES EXCLUDE REGEX "/src/console/backend/")
# The page reads links in the replay tool's script words, with its reader.
file(GLOB WEB_BACKEND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/console/backend/web/*.cpp)
list(APPEND WEB_BACKEND_SOURCES ${CMAKE_SOURCE_DIR}/src/console/backend/scriptwords.cpp)
# The page's save key writes the screen as a drawing with the SVG writer.
list(APPEND WEB_BACKEND_SOURCES ${CMAKE_SOURCE_DIR}/src/console/backend/picture/svg.cpp)
set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/console/backend/web)

# The backend ends the program by throwing ProgramEnd, which main catches:
# exceptions are on where they are thrown and caught. Everywhere else they
# are off, for in a page every call that may throw out of a scope with a
# destructor goes out to JavaScript and back, dozens of times in a line of
# text; an exception passes through that code all the same, to the end of
# the program, without running its destructors. The program's waits are
# asynchronous calls into the page (ASYNCIFY). Every function that may be on
# the stack at a wait is rewritten to unwind and rewind, which costs time in
# all of them: cmake/asyncify-remove.txt names
# those that never wait although the analysis cannot see it (the library's
# strings, formatting and allocation, reached through pointers it cannot
# follow; the pieces of the computation and the drawing, which may not wait
# as they run on threads elsewhere). A name there that can wait breaks the
# waits below it, which the page tests would show.
# -mbulk-memory makes memset and memcpy single instructions (clearing the
# screen on every frame); every engine the pages are for has them.
set(WEB_COMPILE_OPTIONS -fno-exceptions -mbulk-memory)
# The whole program is optimised at link time, across its files (the line
# routine, the clip and the projection inlined where they are called). main
# (src/app/page.cpp) calls the program through a pointer the optimiser cannot
# see through: code built without exceptions is taken to throw none, and over
# a direct call the optimiser dropped main's catch of the end, so that the
# restart after the end failed with an exception that nothing caught.
list(APPEND WEB_COMPILE_OPTIONS -flto)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/app/page.cpp ${CMAKE_SOURCE_DIR}/src/console/console.cpp
  ${CMAKE_SOURCE_DIR}/src/console/backend/scriptwords.cpp PROPERTIES COMPILE_OPTIONS -fexceptions)
set(WEB_LINK_OPTIONS
  -fexceptions -mbulk-memory -flto
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sASYNCIFY_REMOVE=@${CMAKE_SOURCE_DIR}/cmake/asyncify-remove.txt
  -sSINGLE_FILE -sENVIRONMENT=web -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH=1
  "SHELL:--pre-js ${TALEN_SCRIPT}" "SHELL:--pre-js ${WEB_DIR}/link.js" "SHELL:--pre-js ${WEB_DIR}/taal.js"
  "SHELL:--pre-js ${WEB_DIR}/volledig.js" "SHELL:--pre-js ${WEB_DIR}/regel.js" "SHELL:--pre-js ${WEB_DIR}/schermtekst.js"
  "SHELL:--pre-js ${WEB_DIR}/keybar.js" "SHELL:--pre-js ${WEB_DIR}/bewaar.js" "SHELL:--pre-js ${WEB_DIR}/drag.js" "SHELL:--pre-js ${WEB_DIR}/page.js")
set(WEB_PAGE_SCRIPTS page.js link.js taal.js keybar.js drag.js volledig.js regel.js schermtekst.js bewaar.js)
list(TRANSFORM WEB_PAGE_SCRIPTS PREPEND ${WEB_DIR}/)

# The page's icon, the program's own, drawn as an SVG by the icon tool built
# for this machine without its PNG side (the page build has no libpng).
find_program(FOURVIEW_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
set(WEB_ICON_TOOL ${CMAKE_BINARY_DIR}/host/iconsvg)
add_custom_command(
  OUTPUT ${WEB_ICON_TOOL}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${FOURVIEW_HOST_CXX} -std=c++20 -O1 -DICONGEN_SVG_ONLY ${CMAKE_SOURCE_DIR}/data/icons/icongen.cpp -o ${WEB_ICON_TOOL}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/icons/icongen.cpp
  COMMENT "Building the icon tool for this machine"
  VERBATIM)
# Both pages draw their icon with it: one target owns the tool, so that the
# two pages' rules never build it at once (one writing it while the other
# runs it).
add_custom_target(web-icon-tool DEPENDS ${WEB_ICON_TOOL})
# The present's colour conversion uses 128-bit SIMD; elsewhere it did not pay
# (the drawing and the text came out slower with it).
set_source_files_properties(${WEB_DIR}/webbackend.cpp PROPERTIES COMPILE_OPTIONS "-fexceptions;-msimd128")

foreach(build "fourview;0" "fourview2;1")
  list(GET build 0 name)
  list(GET build 1 variant)
  add_executable(${name}-page ${CMAKE_SOURCE_DIR}/src/app/page.cpp
    ${WEB_PROGRAM_SOURCES} ${WEB_BACKEND_SOURCES} $<TARGET_OBJECTS:fourview_font>
    $<TARGET_OBJECTS:fourview_talen>)
  target_include_directories(${name}-page PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(${name}-page PRIVATE FOURVIEW_VARIANT=${variant})
  target_compile_options(${name}-page PRIVATE ${WEB_COMPILE_OPTIONS})
  target_link_options(${name}-page PRIVATE ${WEB_LINK_OPTIONS})
  set_target_properties(${name}-page PROPERTIES LINK_DEPENDS
    "${WEB_PAGE_SCRIPTS};${TALEN_SCRIPT};${CMAKE_SOURCE_DIR}/cmake/asyncify-remove.txt")

  set(icon ${CMAKE_BINARY_DIR}/web/${name}-icon.svg)
  if(variant)
    set(flag --variant)
  else()
    set(flag)
  endif()
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web
    COMMAND ${WEB_ICON_TOOL} --svg ${flag} ${icon}
    DEPENDS ${WEB_ICON_TOOL}
    COMMENT "Drawing the page icon of ${name}"
    VERBATIM)

  set(page ${CMAKE_BINARY_DIR}/web/${name}.html)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${WEB_DIR}/page.html.in -DSCRIPT=$<TARGET_FILE:${name}-page>
            -DTITLE=${name} -DICON=${icon} -DOUT=${page} -P ${CMAKE_SOURCE_DIR}/cmake/page.cmake
    DEPENDS ${name}-page ${icon} ${WEB_DIR}/page.html.in ${CMAKE_SOURCE_DIR}/cmake/page.cmake
    COMMENT "Making the page ${name}.html"
    VERBATIM)
  add_custom_target(${name}-html ALL DEPENDS ${page})
  add_dependencies(${name}-html web-icon-tool)
endforeach()

# The native benchmark's frame in a loop, built from the same objects' flags
# as the pages (without their waits, so without ASYNCIFY): `make bench-web`
# opens it in each engine beside the pages.
add_executable(beeldlus EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/web/beeldlus.cpp ${WEB_PROGRAM_SOURCES}
  $<TARGET_OBJECTS:fourview_font> $<TARGET_OBJECTS:fourview_talen>)
target_include_directories(beeldlus PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(beeldlus PRIVATE FOURVIEW_VARIANT=0)
target_compile_options(beeldlus PRIVATE ${WEB_COMPILE_OPTIONS})
target_link_options(beeldlus PRIVATE -fexceptions -mbulk-memory -flto -sSINGLE_FILE -sENVIRONMENT=web
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1)
set_source_files_properties(${CMAKE_SOURCE_DIR}/bench/web/beeldlus.cpp PROPERTIES COMPILE_OPTIONS -fexceptions)
