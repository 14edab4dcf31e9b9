// The window classes of the dialog's own child controls (the panel, the preview box).
#pragma once

#include <windows.h>

namespace gui::win32 {

// Registers a child-control class once per process: arrow cursor, no class background (the
// control paints itself), `extraBytes` of window data, the class styles given (CS_DBLCLKS for
// a control that takes double clicks). False only when registration failed.
bool RegisterChildClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, int extraBytes,
                        UINT classStyle = 0);

} // namespace gui::win32
