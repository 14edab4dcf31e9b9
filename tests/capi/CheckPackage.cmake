# What the installed package holds for authors besides the libraries, and a C command
# built by the pkg-config file alone.
#   cmake -DPREFIX=<install prefix> -DLIBDIR=<lib> -DSOURCE=<examples/c/midpoints.c>
#         [-DCC=<C compiler>] -DWORK=<dir> -P CheckPackage.cmake
foreach(file include/jwwgaibu.h include/jwwgaibu/JwwGaibu.h ${LIBDIR}/pkgconfig/jwwgaibu-c.pc
    share/doc/jwwgaibu/README.md share/doc/jwwgaibu/LICENSE
    share/doc/jwwgaibu/examples/library/Midpoints.cpp share/doc/jwwgaibu/examples/c/midpoints.c
    share/doc/jwwgaibu/examples/python/midpoints.py share/doc/jwwgaibu/examples/host-two-scales.txt)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()
if(NOT CC)
  return()
endif()
set(ENV{PKG_CONFIG_LIBDIR} ${PREFIX}/${LIBDIR}/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
execute_process(COMMAND pkg-config --cflags --libs jwwgaibu-c OUTPUT_VARIABLE flags
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flags UNIX_COMMAND "${flags}")
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CC} -std=c99 -Wall -Wextra -pedantic -Werror ${SOURCE} -o ${WORK}/midpoints-pc ${flags}
  COMMAND_ERROR_IS_FATAL ANY)
set(ENV{LD_LIBRARY_PATH} ${PREFIX}/${LIBDIR}) # no run path from pkg-config
execute_process(COMMAND ${WORK}/midpoints-pc ${WORK}/none RESULT_VARIABLE status ERROR_VARIABLE err)
# Without an exchange file: the library's English text, exit code 1.
if(NOT status EQUAL 1 OR NOT err MATCHES "the file or its folder does not exist")
  message(FATAL_ERROR "the pkg-config build of midpoints.c: ${status} ${err}")
endif()
