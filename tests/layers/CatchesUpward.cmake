cmake_minimum_required(VERSION 3.25)
# The layer check on a small tree in which util, exchange and a GUI backend each reach up:
# it must fail and name exactly those three includes, and not app's include of exchange.
# Run as: cmake -DCHECK=<CheckLayers.cmake> -DROOT=<fixture tree> -P CatchesUpward.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree whose lower layers include higher ones:\n${out}")
endif()
foreach(expected
    "util/Helper.cpp (util) includes exchange/Model.h (exchange)"
    "exchange/Model.h (exchange) includes platform/gui/qt/Window.h (platform/gui/qt)"
    "platform/gui/qt/Window.h (platform/gui/qt) includes app/Form.h (app)")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report: ${expected}\n${out}")
  endif()
endforeach()
if(out MATCHES "app/Form.h \\(app\\) includes")
  message(FATAL_ERROR "the check reported an include of a lower layer:\n${out}")
endif()
