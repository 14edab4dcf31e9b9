// Where a window asked for at a saved position goes: a monitor may have gone since.
#pragma once

#include "platform/gui/Dialog.h"

namespace gui {

struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The top-left for a window with the outer bounds `window` on a monitor's work area `work`
// (the monitor that shows most of it, or the nearest): unchanged when the window is mostly
// visible there (at least half of it, and its caption row, through which it is moved),
// else shifted the least onto the work area (to its top-left corner when it is larger).
ScreenPoint FitOnWorkArea(ScreenRect window, ScreenRect work);

} // namespace gui
