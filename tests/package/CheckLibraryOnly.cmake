# A library-only build (VEMO_GUI OFF, BUILD_TESTING OFF) makes the library, the platform
# layer beneath it, the package's archive of the two and the C interface's shared library,
# nothing else: configured in a scratch tree, then what its default build would link, from
# ninja's dry run (nothing is compiled).
#   cmake -DSOURCE=<root> -DTREE=<scratch> [-DTOOLCHAIN=<file>] -P CheckLibraryOnly.cmake
cmake_minimum_required(VERSION 3.25)
# What it may make, one line of ninja's "Linking ..." each (the shared library's version
# left out).
set(only "static library libjwwgaibu.a" "static library platform/libvemo_platform.a"
  "static library package/libjwwgaibu.a")
if(TOOLCHAIN)
  list(APPEND only "shared library capi/jwwgaibu.dll")
else()
  list(APPEND only "shared library capi/libjwwgaibu.so")
endif()

file(REMOVE_RECURSE ${TREE})
set(toolchain)
if(TOOLCHAIN)
  set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${TREE} -G Ninja -Wno-dev
    -DCMAKE_BUILD_TYPE=Release -DVEMO_GUI=OFF -DBUILD_TESTING=OFF ${toolchain}
  OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the library-only build does not configure")
endif()
execute_process(COMMAND ninja -C ${TREE} -n OUTPUT_VARIABLE plan RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ninja -n failed in ${TREE}")
endif()
string(REGEX MATCHALL "Linking [A-Z]+ [^\n]*" linked "${plan}")
list(TRANSFORM linked REPLACE "^Linking [A-Z]+ " "")
list(TRANSFORM linked REPLACE "\\.so\\.[0-9.]+$" ".so")
list(SORT linked)
list(SORT only)
if(NOT linked STREQUAL only)
  message(FATAL_ERROR "the library-only build makes more than the library: ${linked}")
endif()
file(REMOVE_RECURSE ${TREE})
