# The translations: every po/LANG.po becomes a table in the programs and in
# the pages, made when the program is built. Adding a language is adding a
# PO file.
file(GLOB FOURVIEW_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
list(SORT FOURVIEW_PO_FILES)

set(POGEN_SOURCES ${CMAKE_SOURCE_DIR}/tools/pogen.cpp ${CMAKE_SOURCE_DIR}/src/console/cp437.cpp)
if(EMSCRIPTEN)
  # Built for this machine, as the font tool is (cmake/font.cmake).
  set(POGEN ${CMAKE_BINARY_DIR}/host/pogen)
  add_custom_command(
    OUTPUT ${POGEN}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
    COMMAND ${FOURVIEW_HOST_CXX} -std=c++20 -O1 -I${CMAKE_SOURCE_DIR}/src ${POGEN_SOURCES} -o ${POGEN}
    DEPENDS ${POGEN_SOURCES} ${CMAKE_SOURCE_DIR}/src/console/cp437.h
    COMMENT "Building the translation tool for this machine"
    VERBATIM)
else()
  add_executable(pogen ${POGEN_SOURCES})
  target_include_directories(pogen PRIVATE ${CMAKE_SOURCE_DIR}/src)
  set(POGEN pogen)
endif()

# One command makes both tables, and one target owns it: the object library
# that the program libraries (and the pages) take, as with the font. The
# pages' script table comes with it, ready before any page is linked.
set(TALEN_SOURCE ${CMAKE_BINARY_DIR}/generated/talen_data.cpp)
set(TALEN_SCRIPT ${CMAKE_BINARY_DIR}/generated/talen.js)
add_custom_command(
  OUTPUT ${TALEN_SOURCE} ${TALEN_SCRIPT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${POGEN} ${TALEN_SOURCE} ${TALEN_SCRIPT} ${FOURVIEW_PO_FILES}
  DEPENDS ${POGEN} ${FOURVIEW_PO_FILES}
  COMMENT "Making the translation tables"
  VERBATIM)
add_library(fourview_talen OBJECT ${TALEN_SOURCE})
target_include_directories(fourview_talen PRIVATE ${CMAKE_SOURCE_DIR}/src)
