# The VGA 8x16 font of the Linux console, embedded at build time so that the
# programs need no font file when they run. data/fonts holds a copy of
# Lat15-VGA16.psf.gz from Debian's console-setup-linux (public domain, as
# every console font), so that building needs no font package.
set(FOURVIEW_FONT ${CMAKE_SOURCE_DIR}/data/fonts/Lat15-VGA16.psf.gz CACHE FILEPATH "PSF1 console font with a Unicode table")
if(NOT EXISTS ${FOURVIEW_FONT})
  message(FATAL_ERROR "The console font ${FOURVIEW_FONT} is missing.")
endif()
find_program(GZIP_PROGRAM gzip REQUIRED)

# The tool runs at build time, so it is built for this machine, not for the browser.
include(${CMAKE_CURRENT_LIST_DIR}/buildtool.cmake)
fourview_build_tool(FONTGEN fontgen "Building the font tool for this machine"
  SOURCES ${CMAKE_SOURCE_DIR}/tools/fontgen.cpp ${CMAKE_SOURCE_DIR}/src/console/cp437.cpp ${CMAKE_SOURCE_DIR}/src/console/utf8.cpp
  HEADERS ${CMAKE_SOURCE_DIR}/src/console/cp437.h)

set(FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/font_data.cpp)
add_custom_command(
  OUTPUT ${FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND sh -c "${GZIP_PROGRAM} -dc '${FOURVIEW_FONT}' > '${CMAKE_BINARY_DIR}/generated/font.psf'"
  COMMAND ${FONTGEN} ${CMAKE_BINARY_DIR}/generated/font.psf ${FONT_SOURCE}
  DEPENDS ${FONTGEN} ${FOURVIEW_FONT}
  COMMENT "Embedding the console font"
  VERBATIM)

# One owner for the generated source: the two program libraries take its
# object, so the embedding runs once however many libraries use the font.
# (Listed as a source of both, the Makefile generator would run it twice at
# once, one run reading font.psf while the other rewrites it.)
add_library(fourview_font OBJECT ${FONT_SOURCE})
target_include_directories(fourview_font PRIVATE ${CMAKE_SOURCE_DIR}/src)
