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
# source, an id per program, the README's pictures as screenshots. The
# project has no address of its own yet: where it is published, these two
# name it (the pictures are those of docs/pictures).
set(FOURVIEW_HOMEPAGE "https://fourview.example" CACHE STRING "The project's home page, for software centres")
set(FOURVIEW_PICTURES_URL "${FOURVIEW_HOMEPAGE}/docs/pictures" CACHE STRING "Where docs/pictures is published")
set(FOURVIEW_METAINFO_DIR ${CMAKE_BINARY_DIR}/metainfo)
set(FOURVIEW_METAINFO)
foreach(program fourview fourview2)
  set(PROG ${program})
  set(APPSTREAM_ID "io.github.fourview.${program}")
  if(program STREQUAL "fourview2")
    set(SUMMARY "Complex functions turning in four dimensions: silent and paced by the clock")
    set(SUMMARY_NL "Complexe functies die in vier dimensies draaien: stil en op de klok")
    set(ABOUT "fourview2 is the variant of fourview: it makes no sound, turns in 180 images of 2 degrees and paces its drawing by the clock. It is a keyboard-only program with Dutch or English texts on a 640x480 16-colour screen, and saves the screen as a PNG or records it as an animated GIF.")
    set(ABOUT_NL "fourview2 is de variant van fourview: zonder geluid, in 180 beelden van 2 graden, met de klok als maat. Het wordt met het toetsenbord bediend, met Nederlandse of Engelse teksten op een scherm van 640x480 in 16 kleuren, en bewaart het scherm als PNG of neemt het op als bewegende GIF.")
  else()
    set(SUMMARY "Complex functions drawn as networks turning in four dimensions")
    set(SUMMARY_NL "Complexe functies als netwerken die in vier dimensies draaien")
    set(ABOUT "It is a keyboard-only program with Dutch or English texts on a 640x480 16-colour screen, in a window or on the full screen, with tunes of its own; it saves the screen as a PNG or records it as an animated GIF.")
    set(ABOUT_NL "Het wordt met het toetsenbord bediend, met Nederlandse of Engelse teksten op een scherm van 640x480 in 16 kleuren, in een venster of schermvullend, met eigen melodietjes; het bewaart het scherm als PNG of neemt het op als bewegende GIF.")
  endif()
  set(file ${FOURVIEW_METAINFO_DIR}/${APPSTREAM_ID}.metainfo.xml)
  configure_file(${CMAKE_SOURCE_DIR}/data/metainfo/fourview.metainfo.xml.in ${file} @ONLY)
  list(APPEND FOURVIEW_METAINFO ${file})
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
    file(READ "@CMAKE_SOURCE_DIR@/data/applications/${program}.desktop.in" entry)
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
