# Takes away what `cmake --install BUILD --prefix PREFIX` put in place, with
# the same DESTDIR:
#   cmake -DBUILD=build -DPREFIX=/usr/local -P cmake/uninstall.cmake
# Which files those are, the same install into an empty folder of the build
# shows, so that it holds for any PREFIX and DESTDIR, whatever was installed
# last. Only files go: folders stay, as others may share them (bin,
# share/applications, the icon theme's).
if(NOT BUILD OR NOT PREFIX)
  message(FATAL_ERROR "usage: cmake -DBUILD=BUILD -DPREFIX=PREFIX -P uninstall.cmake")
endif()
get_filename_component(PREFIX "${PREFIX}" ABSOLUTE)
get_filename_component(BUILD "${BUILD}" ABSOLUTE)
string(MD5 destination "$ENV{DESTDIR}${PREFIX}")  # two at once keep apart
set(stage "${BUILD}/uninstall-stage/${destination}")
file(REMOVE_RECURSE "${stage}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${stage}" ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot tell what an install of ${BUILD} holds")
endif()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
list(SORT installed)
set(destdir "$ENV{DESTDIR}")
foreach(f ${installed})
  set(target "${destdir}/${f}")
  if(EXISTS "${target}" OR IS_SYMLINK "${target}")
    message(STATUS "Removing: ${target}")
    file(REMOVE "${target}")
  endif()
endforeach()
file(REMOVE_RECURSE "${stage}")
file(GLOB others "${BUILD}/uninstall-stage/*")
if(NOT others)
  file(REMOVE_RECURSE "${BUILD}/uninstall-stage")
endif()

# An icon cache that install brought up to date learns that the icons went.
set(hicolor "${PREFIX}/share/icons/hicolor")
if(destdir STREQUAL "" AND EXISTS "${hicolor}/icon-theme.cache")
  find_program(GTK_UPDATE_ICON_CACHE NAMES gtk-update-icon-cache gtk4-update-icon-cache)
  if(GTK_UPDATE_ICON_CACHE)
    execute_process(COMMAND "${GTK_UPDATE_ICON_CACHE}" -q -t -f "${hicolor}")
  endif()
endif()
