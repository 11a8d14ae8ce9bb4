# Runs in CPack after the install into its staging folder and before the
# packing: what a Debian package has beyond `make install`.

# Reproducible: CPack dates every file and member of the package with
# SOURCE_DATE_EPOCH where it is set (and orders them by name); unset, the
# last commit's time stands in, so that two plain `make package` runs of
# one commit give the same bytes. It is asked of git now, as the build's
# own record of it may be older than the commit packed.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "${CPACK_FOURVIEW_SOURCE_EPOCH}")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C "${CPACK_FOURVIEW_SOURCE_DIR}" log -1 --format=%ct
                    OUTPUT_VARIABLE now OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND now MATCHES "^[0-9]+$")
      set(epoch "${now}")
    endif()
  endif()
  if(epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  endif()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(dir ${staged})
  if(IS_DIRECTORY "${dir}" AND dir MATCHES "/usr/share/man/man1$")
    set(man "${dir}")
  endif()
endforeach()
if(NOT man)
  message(FATAL_ERROR "no man pages in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
get_filename_component(usr "${man}/../../.." ABSOLUTE)

find_program(GZIP gzip REQUIRED)
# Compressed the way Debian does: best, and without a name or time stamp,
# so the same build gives the same package.
file(GLOB pages "${man}/*.1")
foreach(page ${pages})
  execute_process(COMMAND ${GZIP} -9nf "${page}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not compress ${page}")
  endif()
endforeach()

set(doc "${usr}/share/doc/fourview")
file(MAKE_DIRECTORY "${doc}")
file(COPY "${CPACK_FOURVIEW_COPYRIGHT}" "${CPACK_FOURVIEW_CHANGELOG}" DESTINATION "${doc}")
execute_process(COMMAND ${GZIP} -9nf "${doc}/changelog" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not compress the changelog")
endif()
# Files and folders as dpkg expects them, whatever the umask of the build.
file(GLOB_RECURSE all LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(f ${all})
  if(IS_DIRECTORY "${f}")
    file(CHMOD "${f}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  elseif(f MATCHES "/bin/[^/]+$")
    file(CHMOD "${f}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD "${f}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()
