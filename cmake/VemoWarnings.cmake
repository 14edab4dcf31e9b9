# Options every target of ours compiles with; consumers of the library do not inherit them.
add_library(vemo_options INTERFACE)
target_compile_options(vemo_options INTERFACE
  -Wall -Wextra -Wpedantic
  # Extended-precision results are rounded exactly where the format stores them; a fused
  # multiply-add would skip one of those roundings.
  -ffp-contract=off)
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  target_compile_definitions(vemo_options INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
endif()
