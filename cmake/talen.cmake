# The translations: every po/LANG.po becomes a table in the programs and in
# the pages, made when the program is built. Adding a language is adding a
# PO file.
file(GLOB FOURVIEW_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
list(SORT FOURVIEW_PO_FILES)

include(${CMAKE_CURRENT_LIST_DIR}/buildtool.cmake)
fourview_build_tool(POGEN pogen "Building the translation tool for this machine"
  SOURCES ${CMAKE_SOURCE_DIR}/tools/pogen.cpp ${CMAKE_SOURCE_DIR}/src/console/cp437.cpp ${CMAKE_SOURCE_DIR}/src/console/utf8.cpp
          ${CMAKE_SOURCE_DIR}/src/console/directieven.cpp
  HEADERS ${CMAKE_SOURCE_DIR}/src/console/cp437.h ${CMAKE_SOURCE_DIR}/src/console/directieven.h
          ${CMAKE_SOURCE_DIR}/src/console/taaltabel.h)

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

# The languages as the manual pages name them: "nl|en|fr" and "nl, en, fr",
# Dutch first, then one for each PO file.
set(FOURVIEW_TALEN nl)
foreach(po ${FOURVIEW_PO_FILES})
  get_filename_component(code ${po} NAME_WE)
  list(APPEND FOURVIEW_TALEN ${code})
endforeach()
list(JOIN FOURVIEW_TALEN "|" TAALKEUZE)
list(JOIN FOURVIEW_TALEN ", " TAALLIJST)

# The PO files' texts for the package description, the metainfo and the
# desktop entries, and the languages' names.
include(${CMAKE_CURRENT_LIST_DIR}/potekst.cmake)

# make po-check: each language's missing and untranslated texts, in UTF-8
# with their references, and the count per language; and every text in
# build/po/fourview.pot, the start of a new language (po/README.md). The
# page's texts are read from its files.
file(GLOB FOURVIEW_PAGE_TEXT_FILES ${CMAKE_SOURCE_DIR}/src/console/backend/web/*.js
     ${CMAKE_SOURCE_DIR}/src/console/backend/web/page.html.in)
list(SORT FOURVIEW_PAGE_TEXT_FILES)
set(FOURVIEW_PO_CHECK ${POGEN} --check)
foreach(f ${FOURVIEW_PAGE_TEXT_FILES})
  list(APPEND FOURVIEW_PO_CHECK --page ${f})
endforeach()
list(APPEND FOURVIEW_PO_CHECK ${FOURVIEW_PO_FILES})
add_custom_target(po-check
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/po
  COMMAND ${FOURVIEW_PO_CHECK} --pot ${CMAKE_BINARY_DIR}/po/fourview.pot || true
  DEPENDS ${POGEN}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "The translations: what each language lacks")
