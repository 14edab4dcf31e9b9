// The raised panel: a child window that groups controls, paints the form's background with
// a one-pixel raised bevel, and passes its children's notifications up to the dialog.
#pragma once

#include <windows.h>

namespace gui::win32 {

inline constexpr wchar_t kPanelClass[] = L"VemoPanel";

// Registers the panel class once per process; false only when registration failed.
bool RegisterPanelClass(HINSTANCE instance);

// Creates a panel; it paints with `background`, which the caller keeps alive, and its
// labels and buttons draw their texts in `text`.
HWND CreatePanel(HWND parent, int left, int top, int width, int height, bool raised,
                 HBRUSH background, COLORREF text);

} // namespace gui::win32
