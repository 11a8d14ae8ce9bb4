# Makes one self-contained page: the template with the program's script
# inlined. Run as
#   cmake -DTEMPLATE=page.html.in -DSCRIPT=program.js -DTITLE=name -DOUT=name.html -P page.cmake
file(READ ${SCRIPT} PAGE_SCRIPT)
string(FIND "${PAGE_SCRIPT}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} contains </script and cannot be inlined as it is")
endif()
set(PAGE_TITLE ${TITLE})
configure_file(${TEMPLATE} ${OUT} @ONLY)
