# A consumer compiles its own files with its own flags only: no compile command of these
# files carries the library's build options.
#   cmake -DCOMMANDS=<compile_commands.json> -DFILES=<file names> -P OwnFlags.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${COMMANDS} lines)
set(seen 0)
foreach(line IN LISTS lines)
  foreach(name IN LISTS FILES)
    if(line MATCHES "\"command\":.*${name}")
      math(EXPR seen "${seen} + 1")
      if(line MATCHES "ffp-contract")
        message(SEND_ERROR "the library's build options reached the compile command of ${name}")
      endif()
    endif()
  endforeach()
endforeach()
if(seen EQUAL 0)
  message(FATAL_ERROR "no compile command of ${FILES} in ${COMMANDS}")
endif()
