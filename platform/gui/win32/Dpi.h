// The dialog is designed in pixels at 96 dpi. On a screen with another scaling every length,
// the font and the icons are scaled by dpi / 96, so the dialog keeps its proportions and is
// drawn sharp instead of being stretched as a bitmap by Windows.
#pragma once

#include "platform/gui/FormDesign.h"

#include <windows.h>

namespace gui::win32 {

inline constexpr int kDesignDpi = 96;

// A length of the design at `dpi`, rounded to the nearest pixel.
int Scale(int designPixels, int dpi);

// The rectangle's edges are scaled, not its size: controls that touch at 96 dpi still touch.
RECT Scale(const Bounds& design, int dpi);

// The DPI the window is shown at: its monitor's under per-monitor awareness, else the system's.
int DpiOf(HWND window);

// GetSystemMetrics for the given DPI where Windows has it (10, version 1607 and later).
int SystemMetric(int index, int dpi);

// The frame around a client area of the given size, at the window's own DPI.
RECT OuterRect(HWND window, int clientWidth, int clientHeight, int dpi);

// Windows 10 (1703 and later) rescales a dialog's controls and fonts itself when the dialog
// moves to another monitor; ours scales itself from the design, so that is switched off.
void LeaveDpiChangesToUs(HWND dialog);

} // namespace gui::win32
