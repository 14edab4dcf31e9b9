# Installs the exchange library with its headers and a CMake package:
#   find_package(JwwGaibu REQUIRED)  ->  target JwwGaibu::jwwgaibu
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(FILES util/MyFunc.h exchange/JwwGaibu.h DESTINATION include/jwwgaibu)
install(TARGETS jwwgaibu vemo_options EXPORT JwwGaibuTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT JwwGaibuTargets NAMESPACE JwwGaibu::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/JwwGaibu)
configure_package_config_file(cmake/JwwGaibuConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/JwwGaibu)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/JwwGaibuConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/JwwGaibu)
