# Installation: the four programs in bin/, and for fourview and fourview2 a
# desktop entry, an icon and AppStream metainfo, so that they appear in the
# desktop's menu and in software centres, and a manual page each, as for the
# replay tools. `make uninstall` takes away what this puts in place.
#   cmake --install BUILD [--prefix PREFIX]      (DESTDIR is honoured)
include(GNUInstallDirs)

install(TARGETS fourview fourview2 fourview-replay fourview2-replay
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Icons: drawn by a small program at build time, a PNG for each size of the
# hicolor theme and an SVG, for both programs.
set(FOURVIEW_ICON_SIZES 16 22 24 32 48 64 128 256)
set(FOURVIEW_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
add_executable(icongen ${CMAKE_SOURCE_DIR}/data/icons/icongen.cpp)
target_link_libraries(icongen PRIVATE PNG::PNG)

set(FOURVIEW_ICONS)
foreach(program fourview fourview2)
  set(icons ${FOURVIEW_ICON_DIR}/scalable/apps/${program}.svg)
  foreach(size ${FOURVIEW_ICON_SIZES})
    list(APPEND icons ${FOURVIEW_ICON_DIR}/${size}x${size}/apps/${program}.png)
  endforeach()
  if(program STREQUAL "fourview2")
    set(flag --variant)
  else()
    set(flag)
  endif()
  add_custom_command(
    OUTPUT ${icons}
    COMMAND icongen ${flag} ${program} ${FOURVIEW_ICON_DIR}
    DEPENDS icongen
    COMMENT "Drawing the icons of ${program}"
    VERBATIM)
  list(APPEND FOURVIEW_ICONS ${icons})
endforeach()
add_custom_target(icons ALL DEPENDS ${FOURVIEW_ICONS})
install(DIRECTORY ${FOURVIEW_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Manual pages: one source for both builds. A line marked @MAIN@ or
# @VARIANT@ belongs to that build only; the other build comments it out.
# Their date is that of the sources, so that the same sources give the same
# pages: SOURCE_DATE_EPOCH where it is set, else the last commit's, else
# (sources without git, as from an archive) the time the page was written.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE FOURVIEW_SOURCE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_failed ERROR_QUIET)
    # A new commit configures again, so that the pages follow it.
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} rev-parse --path-format=absolute --git-path logs/HEAD
                    OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(head_log AND EXISTS "${head_log}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${head_log}")
    endif()
  endif()
endif()
if(FOURVIEW_SOURCE_EPOCH MATCHES "^[0-9]+$" AND NOT git_failed)
  set(ENV{SOURCE_DATE_EPOCH} ${FOURVIEW_SOURCE_EPOCH})
  string(TIMESTAMP MAN_DATE "%Y-%m-%d" UTC)
  unset(ENV{SOURCE_DATE_EPOCH})
elseif(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP MAN_DATE "%Y-%m-%d" UTC)  # which takes SOURCE_DATE_EPOCH
else()
  file(TIMESTAMP ${CMAKE_SOURCE_DIR}/data/man/fourview.1.in MAN_DATE "%Y-%m-%d" UTC)
endif()
set(FOURVIEW_MAN_DIR ${CMAKE_BINARY_DIR}/man)
# The replay tool's limits, as the code has them: the largest script in MB
# and the longest name of a shot or film.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/console/backend/script/script.h largest REGEX "largestScript = size_t\\([0-9]+\\) << 20")
string(REGEX REPLACE ".*size_t\\(([0-9]+)\\).*" "\\1" LARGEST_SCRIPT "${largest}")
file(STRINGS ${CMAKE_SOURCE_DIR}/src/console/backend/scriptwords.h longest REGEX "longestName = [0-9]+;")
string(REGEX REPLACE ".*longestName = ([0-9]+).*" "\\1" LONGEST_NAME "${longest}")
if(NOT LARGEST_SCRIPT MATCHES "^[0-9]+$" OR NOT LONGEST_NAME MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the replay tool's limits are not found in its headers")
endif()
foreach(program fourview fourview2)
  set(PROG ${program})
  string(TOUPPER ${program} PROG_UPPER)
  if(program STREQUAL "fourview2")
    set(MAIN [=[.\" ]=])
    set(VARIANT "")
    set(IMAGES 180)
    set(FRAMES 181)
    set(STEP 2.00)
    set(STATUS [=[180/180 : 360\(de rot.  4]=])
    set(IMAGES_FIELD [=[ 180 x    2.00\(de]=])
  else()
    set(MAIN "")
    set(VARIANT [=[.\" ]=])
    set(IMAGES 9)
    set(FRAMES 10)
    set(STEP 40.00)
    set(STATUS [=[  9/  9 : 360\(de rot.  4]=])
    set(IMAGES_FIELD [=[   9 x   40.00\(de]=])
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/data/man/fourview.1.in ${FOURVIEW_MAN_DIR}/${program}.1 @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/data/man/fourview-replay.1.in ${FOURVIEW_MAN_DIR}/${program}-replay.1 @ONLY)
  install(FILES ${FOURVIEW_MAN_DIR}/${program}.1 ${FOURVIEW_MAN_DIR}/${program}-replay.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# AppStream metainfo, so that software centres list both programs: one
# source, an id per program, in English, Dutch and every language of a PO
# file that translates its texts (cmake/potekst.cmake). The project has no
# address of its own yet: where it is published, these two name it, and the
# home page and the README's pictures as screenshots (those of
# docs/pictures) are listed; until then they are left out.
set(FOURVIEW_HOMEPAGE "" CACHE STRING "The project's home page, for software centres (none: no URL in the metainfo)")
set(FOURVIEW_PICTURES_URL "" CACHE STRING "Where docs/pictures is published (none: no screenshots in the metainfo)")
# A build folder configured when these named a placeholder host forgets it.
if(FOURVIEW_HOMEPAGE STREQUAL "https://fourview.example")
  set_property(CACHE FOURVIEW_HOMEPAGE PROPERTY VALUE "")
endif()
if(FOURVIEW_PICTURES_URL STREQUAL "https://fourview.example/docs/pictures")
  set_property(CACHE FOURVIEW_PICTURES_URL PROPERTY VALUE "")
endif()
set(FOURVIEW_METAINFO_DIR ${CMAKE_BINARY_DIR}/metainfo)
set(FOURVIEW_METAINFO)
# The languages in a sentence of each language: English names them, the
# others count them and give their codes.
foreach(code ${FOURVIEW_TALEN})
  if(code STREQUAL "en")
    set(TAALZIN_${code} "${FOURVIEW_TAALNAMEN}")
  else()
    list(LENGTH FOURVIEW_TALEN count)
    fourview_vertaal(zin ${code} "%d talen (%s)")
    string(REPLACE "%d" "${count}" zin "${zin}")
    string(REPLACE "%s" "${TAALLIJST}" zin "${zin}")
    set(TAALZIN_${code} "${zin}")
  endif()
endforeach()
# <p> in every language from a Dutch text; %s in it is filled in with FILL
# (a program's name) or, where FILL is TAALZIN, with the languages' sentence.
function(fourview_alinea out nl fill)
  set(lines "")
  foreach(code en ${FOURVIEW_TALEN})
    fourview_vertaalt(has ${code} "${nl}")
    if(code STREQUAL "en" AND lines)
      continue()  # English comes first, plain
    elseif(NOT code STREQUAL "nl" AND NOT has)
      continue()
    endif()
    fourview_vertaal(text ${code} "${nl}")
    if(fill STREQUAL "TAALZIN")
      string(REPLACE "%s" "${TAALZIN_${code}}" text "${text}")
    else()
      string(REPLACE "%s" "${fill}" text "${text}")
    endif()
    fourview_xml(text "${text}")
    if(code STREQUAL "en")
      set(lines "    <p>${text}</p>")
    else()
      string(APPEND lines "\n    <p xml:lang=\"${code}\">${text}</p>")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
foreach(program fourview fourview2)
  set(PROG ${program})
  set(APPSTREAM_ID "io.github.fourview.${program}")
  if(program STREQUAL "fourview2")
    set(summary "Complexe functies die in vier dimensies draaien: stil en op de klok")
    set(about "fourview2 is de variant van fourview: zonder geluid, in 180 beelden van 2 graden, met de klok als maat. Het wordt met het toetsenbord bediend, met teksten in %s, op een scherm van 640x480 in 16 kleuren, en bewaart het scherm als PNG of neemt het op als bewegende GIF.")
  else()
    set(summary "Complexe functies als netwerken die in vier dimensies draaien")
    set(about "Het wordt met het toetsenbord bediend, met teksten in %s, op een scherm van 640x480 in 16 kleuren, in een venster of schermvullend, met eigen melodietjes; het bewaart het scherm als PNG of neemt het op als bewegende GIF.")
  endif()
  fourview_xml_talen(SUMMARIES summary "  " "${summary}")
  fourview_alinea(first "Een complexe functie Y = F(X) is een oppervlak in de vierdimensionale ruimte. %s berekent een netwerk van twee families parameterkrommen op dat oppervlak voor een van tien ingebouwde functies, of een functie die u intypt, projecteert de vier assen op het scherm en draait het netwerk een volle cirkel rond in een van dertien rotaties." ${program})
  fourview_alinea(second "${about}" TAALZIN)
  set(DESCRIPTION "${first}\n${second}")
  fourview_xml_talen(keyword1 keyword "    " "complexe functie")
  fourview_xml_talen(keyword2 keyword "    " "vier dimensies")
  set(KEYWORDS "    ${keyword1}\n    ${keyword2}")
  set(URL "")
  if(FOURVIEW_HOMEPAGE)
    set(URL "  <url type=\"homepage\">${FOURVIEW_HOMEPAGE}</url>\n")
  endif()
  set(SCREENSHOTS "")
  if(FOURVIEW_PICTURES_URL)
    set(SCREENSHOTS "  <screenshots>")
    set(type " type=\"default\"")
    foreach(shot "figuur01_cirkel|Cirkel/Hyperbool Y=1/X met zijn standaardwaarden"
                 "figuur04_exponentieel|Exponentieel: Y=e^X"
                 "figuur11_eigenfunctie|Een eigen functie, ingetypt in de dialoog"
                 "hoofdmenu|Het hoofdmenu")
      string(REPLACE "|" ";" shot "${shot}")
      list(GET shot 0 picture)
      list(GET shot 1 caption)
      fourview_xml_talen(captions caption "      " "${caption}")
      string(APPEND SCREENSHOTS "\n    <screenshot${type}>\n      ${captions}\n      <image>${FOURVIEW_PICTURES_URL}/${picture}.png</image>\n    </screenshot>")
      set(type "")
    endforeach()
    string(APPEND SCREENSHOTS "\n  </screenshots>\n")
  endif()
  set(file ${FOURVIEW_METAINFO_DIR}/${APPSTREAM_ID}.metainfo.xml)
  configure_file(${CMAKE_SOURCE_DIR}/data/metainfo/fourview.metainfo.xml.in ${file} @ONLY)
  list(APPEND FOURVIEW_METAINFO ${file})

  # The desktop entry, in the same languages; its folder of programs is
  # filled in when it is installed.
  if(program STREQUAL "fourview2")
    fourview_desktop_talen(GENERICNAME GenericName "Complexe functies in 4D (stil)")
    fourview_desktop_talen(COMMENT Comment "Complexe functies die in vier dimensies draaien: stil, 180 beelden per omwenteling, op de klok")
  else()
    fourview_desktop_talen(GENERICNAME GenericName "Complexe functies in 4D")
    fourview_desktop_talen(COMMENT Comment "Complexe functies als netwerken die in vier dimensies draaien")
  endif()
  fourview_desktop_talen(DESKTOP_KEYWORDS Keywords "complex;functie;4D;vier dimensies;rotatie;projectie;oppervlak;netwerk;wiskunde;")
  set(BINDIR "@BINDIR@")
  configure_file(${CMAKE_SOURCE_DIR}/data/applications/${program}.desktop.in ${CMAKE_BINARY_DIR}/applications/${program}.desktop.in @ONLY)
endforeach()
install(FILES ${FOURVIEW_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Desktop entries name the programs by their full path, which is known only
# when installing (cmake --install may be given another prefix), so they are
# written then. An icon cache that is already there must learn of the new
# icons, or the menu would not show them; none is made where there is none.
set(FOURVIEW_INSTALL_CODE [=[
  set(at "@")
  set(bindir "@CMAKE_INSTALL_BINDIR@")
  if(NOT IS_ABSOLUTE "${bindir}")
    set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
  endif()
  # One folder per destination, so that two installs at once keep apart.
  string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(written "@CMAKE_BINARY_DIR@/applications/${destination}")
  foreach(program fourview fourview2)
    file(READ "@CMAKE_BINARY_DIR@/applications/${program}.desktop.in" entry)
    string(REPLACE "${at}BINDIR${at}" "${bindir}" entry "${entry}")
    file(WRITE "${written}/${program}.desktop" "${entry}")
    file(INSTALL "${written}/${program}.desktop"
         DESTINATION "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@/applications")
  endforeach()

  set(hicolor "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@/icons/hicolor")
  if("$ENV{DESTDIR}" STREQUAL "" AND EXISTS "${hicolor}/icon-theme.cache")
    find_program(GTK_UPDATE_ICON_CACHE NAMES gtk-update-icon-cache gtk4-update-icon-cache)
    if(GTK_UPDATE_ICON_CACHE)
      execute_process(COMMAND "${GTK_UPDATE_ICON_CACHE}" -q -t -f "${hicolor}")
    endif()
  endif()
]=])
string(CONFIGURE "${FOURVIEW_INSTALL_CODE}" FOURVIEW_INSTALL_CODE @ONLY)
install(CODE "${FOURVIEW_INSTALL_CODE}")

# The checks of an installed tree come with the rules that make it.
if(BUILD_TESTING)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/install ${CMAKE_BINARY_DIR}/tests/install)
endif()
