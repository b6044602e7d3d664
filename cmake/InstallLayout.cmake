# Where the installed game keeps what its programs read, and the same folders as seen from the
# programs' own folder: an installed program finds them from there, while one run in the build
# tree finds the build tree's. The usual prefix layout by default (bin/, share/tumbleroo/);
# Debian's package puts a game in games/ and share/games/ as its policy asks.
include(GNUInstallDirs)

set(TUMBLEROO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tumbleroo
    CACHE STRING "Folder under the prefix for the installed asset pack and Java stand-in")
set(TUMBLEROO_INSTALL_ASSET_DIR ${TUMBLEROO_INSTALL_DATADIR}/assets)
set(TUMBLEROO_INSTALL_JAR ${TUMBLEROO_INSTALL_DATADIR}/txgamekit.jar)
file(RELATIVE_PATH TUMBLEROO_ASSET_DIR_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TUMBLEROO_INSTALL_ASSET_DIR})
file(RELATIVE_PATH TUMBLEROO_JAR_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TUMBLEROO_INSTALL_JAR})
