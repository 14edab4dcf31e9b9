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
#
# The installed archive is the library with the platform layer beneath it folded in, one
# prelinked object (ld -r) in which the symbols of our other namespaces are local (objcopy):
# a consumer sees JwwGaibu:: and MyFunc:: (and the standard library's template instances),
# never platform:: or the extended-precision helpers, which could collide with its own.
# GNU ld and objcopy do this for ELF and PE-COFF alike. Only our own names are localized:
# a standard instance must stay global, since the linker keeps one copy of it by name and
# a local reference into a discarded copy would not link (tests/capi/CheckArchives.cmake
# checks that nothing else of ours is left). The build tree keeps the two archives as they
# are: its programs and tests link both, and one copy of the platform layer's state (the
# Esc key's source) must serve them.
set(prelinked ${CMAKE_CURRENT_BINARY_DIR}/package/jwwgaibu-prelinked.o)
set(objcopy_options --wildcard "--localize-symbol=*8platform*" "--localize-symbol=_Z*12ExtendedMath*")
add_custom_command(OUTPUT ${prelinked}
  COMMAND ${CMAKE_LINKER} -r -o ${prelinked}.whole
    --whole-archive $<TARGET_FILE:jwwgaibu> --no-whole-archive $<TARGET_FILE:vemo_platform>
  COMMAND ${CMAKE_OBJCOPY} ${objcopy_options} ${prelinked}.whole ${prelinked}
  COMMAND ${CMAKE_COMMAND} -E rm ${prelinked}.whole
  DEPENDS jwwgaibu vemo_platform
  COMMENT "Prelinking the package's archive of the exchange library"
  VERBATIM)
set_source_files_properties(${prelinked} PROPERTIES EXTERNAL_OBJECT ON GENERATED ON)
add_library(jwwgaibu_package STATIC ${prelinked})
# Exported as JwwGaibu::jwwgaibu, with the usage requirements of jwwgaibu and of the
# platform layer it holds (the Windows system libraries that layer calls).
set_target_properties(jwwgaibu_package PROPERTIES
  OUTPUT_NAME jwwgaibu
  EXPORT_NAME jwwgaibu
  LINKER_LANGUAGE CXX
  ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/package
  # A Debug build's archive carries a postfix, so that it can sit beside the optimised one.
  DEBUG_POSTFIX d)
target_compile_features(jwwgaibu_package INTERFACE cxx_std_20)
target_include_directories(jwwgaibu_package INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
if(WIN32)
  target_link_libraries(jwwgaibu_package INTERFACE user32 shell32)
endif()
install(TARGETS jwwgaibu_package EXPORT JwwGaibuTargets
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
# so the installed tree can move. The archive is static: on Windows the system libraries
# its platform layer calls go into Libs, not Libs.private.
file(RELATIVE_PATH JWWGAIBU_PC_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
# The archive by its file name: -ljwwgaibu would find the C interface's shared library
# beside it.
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
