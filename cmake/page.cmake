# Makes one self-contained page: the template with the program's script
# inlined, and its icon as a data: URL (so that the browser asks for no
# /favicon.ico). Run as
#   cmake -DTEMPLATE=page.html.in -DSCRIPT=program.js -DTITLE=name -DICON=icon.svg -DOUT=name.html -P page.cmake
file(READ ${SCRIPT} PAGE_SCRIPT)
string(FIND "${PAGE_SCRIPT}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} contains </script and cannot be inlined as it is")
endif()
set(PAGE_TITLE ${TITLE})
# The SVG on one line, URL-encoded where a data: URL in a quoted attribute
# needs it: '%' and '#' escaped, its double quotes made single ones.
file(READ ${ICON} icon)
string(REGEX REPLACE "<\\?xml[^>]*\\?>" "" icon "${icon}")
string(REGEX REPLACE "\n *" "" icon "${icon}")
string(REPLACE "%" "%25" icon "${icon}")
string(REPLACE "#" "%23" icon "${icon}")
string(REPLACE "\"" "'" icon "${icon}")
set(PAGE_ICON "data:image/svg+xml,${icon}")
configure_file(${TEMPLATE} ${OUT} @ONLY)
