// The preview area: a child window that paints a gui::Picture in a sunken frame, scaled to
// its own size (and so to the window's DPI).
#pragma once

#include "platform/gui/Picture.h"

#include <windows.h>

namespace gui::win32 {

inline constexpr wchar_t kPictureBoxClass[] = L"VemoPicture";

// Registers the class once per process; false only when registration failed.
bool RegisterPictureBoxClass(HINSTANCE instance);

// The box paints *picture, which the caller keeps alive as long as the window.
HWND CreatePictureBox(HWND parent, int left, int top, int width, int height,
                      const Picture* picture);

} // namespace gui::win32
