# Installation: the four programs in bin/, and for fourview and fourview2 a
# desktop entry and an icon, so that they appear in the desktop's menu, and
# a manual page each, as for the replay tools.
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
