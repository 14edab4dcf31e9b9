# Installs the exchange library with its headers and a CMake package:
#   find_package(JwwGaibu 1.0 REQUIRED)  ->  target JwwGaibu::jwwgaibu
# On by default only for the top-level project, so a consumer's add_subdirectory does
# not install our files along with its own.
option(JWWGAIBU_INSTALL "Generate the install target of the exchange library" ${PROJECT_IS_TOP_LEVEL})
if(NOT JWWGAIBU_INSTALL)
  return()
endif()

include(CMakePackageConfigHelpers)

set(JWWGAIBU_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/JwwGaibu)

# The public headers, used as <jwwgaibu/JwwGaibu.h>: JwwGaibu.h includes MyFunc.h and the
# generated version header beside it.
install(FILES util/MyFunc.h exchange/JwwGaibu.h ${PROJECT_BINARY_DIR}/include/JwwGaibuVersion.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/jwwgaibu)
# Our warning and floating-point options reach jwwgaibu only as a build-tree link
# (vemo_options behind $<BUILD_INTERFACE>), so they are neither installed nor exported.
# The platform layer beneath the library is a library of its own and goes with it.
install(TARGETS jwwgaibu vemo_platform EXPORT JwwGaibuTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT JwwGaibuTargets NAMESPACE JwwGaibu:: DESTINATION ${JWWGAIBU_CMAKE_DIR})
configure_package_config_file(cmake/JwwGaibuConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfig.cmake
  INSTALL_DESTINATION ${JWWGAIBU_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfigVersion.cmake
  DESTINATION ${JWWGAIBU_CMAKE_DIR})
# A package built with mingw-w64 carries the toolchain file its consumers build with.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  install(FILES cmake/JwwGaibuMingw.cmake DESTINATION ${JWWGAIBU_CMAKE_DIR}
    RENAME mingw-w64-toolchain.cmake)
endif()
