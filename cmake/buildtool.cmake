# A tool that runs while the programs are built (the font and translation
# tools): built for this machine even when the programs are built for the
# browser. Sets VARIABLE to what a custom command runs, and DEPENDS on.
#   fourview_build_tool(VARIABLE NAME "COMMENT" SOURCES file... [HEADERS file...])
function(fourview_build_tool variable name comment)
  cmake_parse_arguments(TOOL "" "" "SOURCES;HEADERS" ${ARGN})
  if(EMSCRIPTEN)
    # With the host's compiler, by the one command that owns it.
    find_program(FOURVIEW_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
    set(tool ${CMAKE_BINARY_DIR}/host/${name})
    add_custom_command(
      OUTPUT ${tool}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
      COMMAND ${FOURVIEW_HOST_CXX} -std=c++20 -O1 -I${CMAKE_SOURCE_DIR}/src ${TOOL_SOURCES} -o ${tool}
      DEPENDS ${TOOL_SOURCES} ${TOOL_HEADERS}
      COMMENT "${comment}"
      VERBATIM)
  else()
    add_executable(${name} ${TOOL_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    set(tool ${name})
  endif()
  set(${variable} ${tool} PARENT_SCOPE)
endfunction()
