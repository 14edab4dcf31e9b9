cmake_minimum_required(VERSION 3.25)
# The layer check on a small tree in which util, exchange and a GUI backend each reach up,
# the division reaches the dialog and the option table, and the run without the dialog
# reaches across to the dialog: it must fail and name exactly those includes, and not the
# dialog's include of the division nor the table's.
# Run as: cmake -DCHECK=<CheckLayers.cmake> -DROOT=<fixture tree> -P CatchesUpward.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree whose lower layers include higher ones:\n${out}")
endif()
foreach(expected
    "util/Helper.cpp (util) includes exchange/Model.h (exchange)"
    "exchange/Model.h (exchange) includes platform/gui/qt/Window.h (platform/gui/qt)"
    "platform/gui/qt/Window.h (platform/gui/qt) includes app/Form.h (app)"
    "app/division/Step.h (app/division) includes app/dialog/Dialog.h (app/dialog)"
    "app/division/Named.h (app/division) includes app/options/Table.h (app/options)"
    "app/cli/Arguments.h (app/cli) includes app/dialog/Dialog.h (app/dialog)")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report: ${expected}\n${out}")
  endif()
endforeach()
if(out MATCHES "app/Form.h \\(app\\) includes" OR out MATCHES "Dialog.h \\(app/dialog\\) includes"
    OR out MATCHES "Table.h \\(app/options\\) includes")
  message(FATAL_ERROR "the check reported an include of a lower layer:\n${out}")
endif()
