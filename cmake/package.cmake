# A Debian package of the installed tree, for people who only want to use
# fourview:  make package  (BUILD/fourview_VERSION_ARCH.deb)
# It holds what `make install` puts under /usr, with the man pages
# compressed and a copyright file and changelog, as Debian's policy asks.
set(FOURVIEW_MAINTAINER "The fourview developers <maintainers@users.noreply.c-seed-d0508b6f.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fourview)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${FOURVIEW_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "complex functions drawn as networks turning in four dimensions")
# CPack puts the summary first and indents each line of this by one space.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A complex function Y = F(X) is a surface in four-dimensional space.
fourview computes a network of parameter curves on that surface for one of
ten built-in functions or a function typed in, projects the four axes onto
the screen and turns the network through a full circle in one of thirteen
rotations. It is a keyboard-only program on a 640x480 16-colour screen,
with its texts in ${FOURVIEW_TAALNAMEN}
(the locale's, or --taal ${TAALKEUZE}).

The package holds fourview, its silent, clock-paced variant fourview2,
and their headless twins fourview-replay and fourview2-replay, which turn
key scripts into pictures, with a manual page for each of the four:
fourview(1), fourview2(1), fourview-replay(1) and fourview2-replay(1).
The browser pages, fourview.html and fourview2.html, are built from the
sources with make web and are not part of this package.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (SDL2, libpng, giflib) are found from the programs themselves.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pictures folder of F12 and Shift+F12 is found through xdg-user-dir;
# without it they go to ~/Pictures or the home folder, and each says where.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-user-dirs)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package-tidy.cmake)
# package-tidy.cmake runs in CPack, where only CPACK_ variables are seen.
# The same commit gives the same package: dates in it are the last commit's
# (install.cmake finds it) unless SOURCE_DATE_EPOCH says otherwise.
set(CPACK_FOURVIEW_SOURCE_EPOCH "${FOURVIEW_SOURCE_EPOCH}")
set(CPACK_FOURVIEW_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
set(CPACK_FOURVIEW_COPYRIGHT ${CMAKE_SOURCE_DIR}/data/debian/copyright)
set(CPACK_FOURVIEW_CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/changelog.in ${CPACK_FOURVIEW_CHANGELOG} @ONLY)
include(CPack)

# The package is packed, checked, installed into a clean root and run. Once
# per machine is enough: the sanitizer builds leave it out.
option(FOURVIEW_PACKAGE_TEST "Test the Debian package in a clean root" ON)
if(BUILD_TESTING AND FOURVIEW_PACKAGE_TEST)
  add_test(NAME package.installs_and_runs
    COMMAND sh ${CMAKE_SOURCE_DIR}/tests/package/package.sh
            ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/tests/package $<TARGET_FILE:fourview-replay>)
  set_tests_properties(package.installs_and_runs PROPERTIES TIMEOUT 600)
endif()
