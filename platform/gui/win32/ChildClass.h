// The window classes of the dialog's own child controls (the panel, the preview box).
#pragma once

#include <windows.h>

namespace gui::win32 {

// Registers a child-control class once per process: arrow cursor, no class background (the
// control paints itself), `extraBytes` of window data. False only when registration failed.
bool RegisterChildClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, int extraBytes);

} // namespace gui::win32
