# The checks a consumer project of the installed library runs on what it built, as its
# own tests (tests/package/CMakeLists.txt builds each project and runs them with
# ctest --build-and-test). VEMO_SOURCE_DIR is the Vemo checkout.
#   vemo_check_command(<target> <example> [ARGUMENTS])  the command on the example's
#       exchange file (tests/package/run-command); ARGUMENTS: its folder argument too
#   vemo_check_own_flags(<source file>...)  the library's build options reached none of
#       these files' compile commands
enable_testing()
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

function(vemo_check_command target example)
  set(arguments)
  if(ARGN STREQUAL "ARGUMENTS")
    set(arguments --arguments)
  endif()
  add_test(NAME ${target}_${example} COMMAND bash ${VEMO_SOURCE_DIR}/tests/package/run-command
    $<TARGET_FILE:${target}> ${example} ${VEMO_SOURCE_DIR} ${arguments})
endfunction()

function(vemo_check_own_flags)
  add_test(NAME own_flags COMMAND ${CMAKE_COMMAND} -DCOMMANDS=${CMAKE_BINARY_DIR}/compile_commands.json
    "-DFILES=${ARGN}" -P ${VEMO_SOURCE_DIR}/tests/package/OwnFlags.cmake)
endfunction()
