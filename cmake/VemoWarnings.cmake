# Options every target of ours compiles with; consumers of the library do not inherit them.
add_library(vemo_options INTERFACE)
target_compile_options(vemo_options INTERFACE
  -Wall -Wextra -Wpedantic
  # Extended-precision results are rounded exactly where the format stores them; a fused
  # multiply-add would skip one of those roundings.
  -ffp-contract=off)
# Debug sections compressed (gdb and the sanitizers' symbolizers read them): the test
# builds' folders take about half the room.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
  target_compile_options(vemo_options INTERFACE -gz)
  target_link_options(vemo_options INTERFACE -gz)
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  target_compile_definitions(vemo_options INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
endif()
# GCC 12 reports a false -Wrestrict inside libstdc++ for `"text" + std::u16string&&`
# (GCC bug 105329, fixed in GCC 13); the warning stays on for every other compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vemo_options INTERFACE -Wno-restrict)
endif()
