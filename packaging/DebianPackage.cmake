# `make package`: the game component as tumbleroo_<version>_<arch>.deb through CPack's DEB
# generator. The libraries it needs come from dpkg-shlibdeps; what no program links is named here:
# the DejaVu font the pack's fonts link to, and the JDK's libjvm, which the programs open at run
# time for the Java stand-in (without it the game plays on the connector's fallbacks).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumbleroo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tumbleroo developers")
set(CPACK_PACKAGE_CONTACT "The Tumbleroo developers <games@tumbleroo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-tap timing game: swing the hammer as each target arrives")
set(CPACK_PACKAGE_DESCRIPTION
    "A hero with a hammer runs along a scrolling landscape while targets slide
toward him on one lane. Tap as a target reaches the hammer: the closer the
timing, the better the grade and the points, and perfect hits in a row build
a combo. Stamp targets open a bonus mode, and a bar along the top races the
score against the player's best and friends' bests.

The package also holds tumbleroo-sim, which plays the game headless at
simulated speed and writes a trace of its events, for replays and balancing.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tumbleroo.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS openjdk-17-jre-headless)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Only the game goes into the package, not the library's headers and archives.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_PACKAGE_FILE_NAME tumbleroo)
include(CPack)
