// Where a window asked for at a saved position goes: a monitor may have gone since, and
// the settings file may hold any number at all.
#pragma once

#include "platform/gui/Dialog.h"

#include <span>

namespace gui {

struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A monitor's work area (without the task bar), and whether it is the primary monitor.
struct WorkArea {
    ScreenRect rect;
    bool primary = false;
};

// The farthest a saved position is taken from the origin, on each axis: beyond every
// desktop, and far enough from the ends of int that no sum of the placement overflows.
inline constexpr int kFarthestPosition = 1 << 20;

// The top-left for a window with the outer bounds `window` on a monitor's work area `work`
// (the monitor that shows most of it, or the nearest): unchanged when the window is mostly
// visible there (at least half of it, and its caption row, through which it is moved),
// else shifted the least onto the work area (to its top-left corner when it is larger).
// Any ints: the arithmetic cannot overflow.
ScreenPoint FitOnWorkArea(ScreenRect window, ScreenRect work);

// The outer bounds of a window that has grown (unfolded, or its remembered size restored)
// fitted into a work area: no larger than it, and moved up and left no more than it must
// to show whole there. Any ints: the arithmetic cannot overflow.
ScreenRect FitIntoWorkArea(ScreenRect window, ScreenRect work);

// Where a window of this outer size goes when asked for at `wanted` (any ints, as a
// settings file holds them): the position clamped to kFarthestPosition, then fitted on
// the work area of the monitor that would show most of it, or of the primary monitor
// when it would show on none (the first one when none is marked primary). Unchanged
// when there is no monitor at all.
ScreenPoint PlaceWindow(ScreenPoint wanted, int width, int height, std::span<const WorkArea> monitors);

} // namespace gui
