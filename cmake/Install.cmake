# Installs the exchange library with its headers, a CMake package and a pkg-config file
# (install component "library"):
#   find_package(JwwGaibu 1.0 REQUIRED)  ->  target JwwGaibu::jwwgaibu
#   pkg-config --cflags --libs jwwgaibu  (PKG_CONFIG_PATH=<prefix>/lib/pkgconfig)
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
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/jwwgaibu COMPONENT library)
# Our warning and floating-point options reach jwwgaibu only as a build-tree link
# (vemo_options behind $<BUILD_INTERFACE>), so they are neither installed nor exported.
# The platform layer beneath the library is a library of its own and goes with it.
# A Debug build's archives carry a postfix, so that they can sit beside the optimised ones.
set_target_properties(jwwgaibu vemo_platform PROPERTIES DEBUG_POSTFIX d)
install(TARGETS jwwgaibu vemo_platform EXPORT JwwGaibuTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library)
# The C interface: the shared library (the DLL under bin/ on Windows, its import library
# under lib/) and jwwgaibu.h, used as <jwwgaibu.h> (beside the C++ headers' folder, not in
# it: JwwGaibu.h and jwwgaibu.h are one name where case does not count).
install(TARGETS jwwgaibu_c EXPORT JwwGaibuTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library NAMELINK_COMPONENT library
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT library)
install(EXPORT JwwGaibuTargets NAMESPACE JwwGaibu:: DESTINATION ${JWWGAIBU_CMAKE_DIR}
  COMPONENT library)
# The package is for the platform it was built for: a consumer on another one is told at
# configure time, not by its linker.
if(WIN32)
  set(JWWGAIBU_PLATFORM Windows)
else()
  set(JWWGAIBU_PLATFORM ${CMAKE_SYSTEM_NAME})
endif()
configure_package_config_file(cmake/JwwGaibuConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfig.cmake
  INSTALL_DESTINATION ${JWWGAIBU_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfigVersion.cmake
  DESTINATION ${JWWGAIBU_CMAKE_DIR} COMPONENT library)
# A package built with mingw-w64 carries the toolchain file its consumers build with.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  install(FILES cmake/JwwGaibuMingw.cmake DESTINATION ${JWWGAIBU_CMAKE_DIR}
    RENAME mingw-w64-toolchain.cmake COMPONENT library)
endif()

# The same library for builds without CMake. The prefix is found from the file's own place,
# so the installed tree can move. Both archives are static: the platform layer (and on
# Windows the system libraries it calls) go into Libs, not Libs.private.
file(RELATIVE_PATH JWWGAIBU_PC_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
# The archives by their file names: -ljwwgaibu would find the C interface's shared library
# beside them.
set(JWWGAIBU_PC_POSTFIX "")
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(JWWGAIBU_PC_POSTFIX d)
endif()
set(JWWGAIBU_PC_SYSTEM_LIBS "")
if(WIN32)
  set(JWWGAIBU_PC_SYSTEM_LIBS " -luser32 -lshell32")
endif()
configure_file(cmake/jwwgaibu.pc.in ${CMAKE_CURRENT_BINARY_DIR}/jwwgaibu.pc @ONLY)
configure_file(cmake/jwwgaibu-c.pc.in ${CMAKE_CURRENT_BINARY_DIR}/jwwgaibu-c.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/jwwgaibu.pc ${CMAKE_CURRENT_BINARY_DIR}/jwwgaibu-c.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT library)

# For authors: the library's README, the example commands in C++, C and Python with the
# sample exchange files, and the licence.
set(JWWGAIBU_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/jwwgaibu)
install(FILES exchange/README.md LICENSE DESTINATION ${JWWGAIBU_DOC_DIR} COMPONENT library)
install(DIRECTORY examples/ DESTINATION ${JWWGAIBU_DOC_DIR}/examples COMPONENT library
  PATTERN __pycache__ EXCLUDE)
