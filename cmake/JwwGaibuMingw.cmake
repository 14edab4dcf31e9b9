# Toolchain file for an external command built for Windows against this JwwGaibu package,
# with Debian's mingw-w64 (posix threads). Installed with the package built for Windows:
#   cmake -S . -B build-win \
#     -DCMAKE_TOOLCHAIN_FILE=<prefix>/lib/cmake/JwwGaibu/mingw-w64-toolchain.cmake
#   find_package(JwwGaibu 1.0 REQUIRED) then finds this package; programs link statically.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages come from the mingw sysroot and from this package's
# install prefix (three folders above this file), never from the Linux system.
get_filename_component(JWWGAIBU_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${JWWGAIBU_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_PREFIX_PATH "${JWWGAIBU_PREFIX}")

# No DLL besides the system's: the command is copied alone beside the host's exchange file.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
