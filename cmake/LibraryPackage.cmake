# The game library for other CMake projects: `find_package(Tumbleroo)` gives Tumbleroo::tumbleroo
# (the engine layer it stands on comes with it as Tumbleroo::engine), with its headers under
# include/tumbleroo/ as this tree has them (#include "app/NativeInit.h").
include(CMakePackageConfigHelpers)
set(TUMBLEROO_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tumbleroo)

install(TARGETS engine tumbleroo EXPORT TumblerooTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
foreach(part engine app game TXLibrary)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${part}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tumbleroo/${part}
          COMPONENT development FILES_MATCHING PATTERN "*.h")
endforeach()
install(EXPORT TumblerooTargets NAMESPACE Tumbleroo:: DESTINATION ${TUMBLEROO_PACKAGE_DIR}
        COMPONENT development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TumblerooConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/TumblerooConfig.cmake
                              INSTALL_DESTINATION ${TUMBLEROO_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TumblerooConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TumblerooConfig.cmake ${PROJECT_BINARY_DIR}/TumblerooConfigVersion.cmake
        DESTINATION ${TUMBLEROO_PACKAGE_DIR} COMPONENT development)
