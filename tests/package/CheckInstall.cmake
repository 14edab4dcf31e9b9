# Installs the library of a build tree into a prefix, as a command author does, and checks
# what came: the public headers under include/jwwgaibu, the CMake package without the
# library's own build options, the pkg-config file beside it with the project's version,
# and for the Windows package its toolchain file.
#   cmake -DBUILD=<build tree> -DPREFIX=<prefix> -DPLATFORM=linux|windows -DVERSION=<x.y.z>
#         -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component library
  OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install ${BUILD} failed")
endif()

file(GLOB_RECURSE config ${PREFIX}/*/JwwGaibuConfig.cmake)
if(NOT config)
  message(FATAL_ERROR "no JwwGaibuConfig.cmake installed")
endif()
get_filename_component(package ${config} DIRECTORY)
foreach(header JwwGaibu.h MyFunc.h JwwGaibuVersion.h)
  if(NOT EXISTS ${PREFIX}/include/jwwgaibu/${header})
    message(SEND_ERROR "public header ${header} not installed under include/jwwgaibu")
  endif()
endforeach()
file(GLOB package_files ${package}/*.cmake)
foreach(file IN LISTS package_files)
  file(READ ${file} text)
  if(text MATCHES "vemo_options|Wpedantic|ffp-contract")
    message(SEND_ERROR "the installed package passes the library's own build options on (${file})")
  endif()
endforeach()
if(PLATFORM STREQUAL "windows" AND NOT EXISTS ${package}/mingw-w64-toolchain.cmake)
  message(SEND_ERROR "no toolchain file installed with the Windows package")
endif()

file(GLOB_RECURSE pc ${PREFIX}/*/jwwgaibu.pc)
if(NOT pc)
  message(FATAL_ERROR "no jwwgaibu.pc installed")
endif()
get_filename_component(pc_dir ${pc} DIRECTORY)
get_filename_component(pc_lib ${pc_dir} DIRECTORY)
get_filename_component(package_lib ${package}/../.. ABSOLUTE)
if(NOT pc_lib STREQUAL package_lib)
  message(SEND_ERROR "jwwgaibu.pc is not installed beside the CMake package")
endif()
file(STRINGS ${pc} pc_version REGEX "^Version: ")
if(NOT pc_version STREQUAL "Version: ${VERSION}")
  message(SEND_ERROR "jwwgaibu.pc has another version than the project: ${pc_version}")
endif()
