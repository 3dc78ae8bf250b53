# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in a build folder (the release preset's:
# cmake --preset release && cmake --build --preset release &&
# (cd build/release && cpack -G DEB)) gives varnel_<version>_<arch>.deb.

set(VARNEL_PACKAGE_MAINTAINER "Varnel developers <devel@varnel.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://varnel.org/")
set(CPACK_PACKAGE_CONTACT "${VARNEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure the button panel of a broadcast master-control installation")
# The long description; CPack puts the summary line before it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Varnel shows a drawing of a master-control button panel: click a button and
give it a function. It edits the chassis connections, the monitor wall,
the brightness and the panel settings, exports and imports the panel's
target configuration file, finds panels on the network by a roll call and
sends the configuration to a panel or fetches it back.

The package holds the desktop program varnel, the command-line tool
varnelctl and varnel-panel-sim, which plays a panel for tests and demos.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES TRUE)

# The libraries the programs link (Qt 6 Widgets, Gui, PrintSupport, Core,
# the C++ and C runtimes) come from dpkg-shlibdeps (package dpkg-dev); the
# same list written out stands in where it is missing.
find_program(VARNEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VARNEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6core6 (>= 6.4), libstdc++6 (>= 12), libgcc-s1 (>= 3.0), libc6 (>= 2.34)")
endif()
# The panel is drawn in DejaVu Sans; Send Mail hands the document to xdg-email.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")

set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/postinst
    ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
