#include "platform/gui/Placement.h"

#include <algorithm>
#include <cstdint>

namespace gui {

namespace {

// Height of the caption row that must stay on the work area: the window is dragged there.
constexpr int kCaptionRow = 20;

int64_t Area(ScreenRect r)
{
    return r.right > r.left && r.bottom > r.top ? int64_t{r.right - r.left} * (r.bottom - r.top) : 0;
}

} // namespace

ScreenPoint FitOnWorkArea(ScreenRect window, ScreenRect work)
{
    const ScreenRect shown{std::max(window.left, work.left), std::max(window.top, work.top),
                           std::min(window.right, work.right), std::min(window.bottom, work.bottom)};
    const bool captionOnIt = window.top >= work.top && window.top + kCaptionRow <= work.bottom &&
                             window.left < work.right && window.right > work.left;
    if (captionOnIt && 2 * Area(shown) >= Area(window))
        return {window.left, window.top};
    const int width = window.right - window.left, height = window.bottom - window.top;
    // The right and bottom limits first: a window larger than the work area keeps its
    // top-left corner, caption and system menu on it.
    const int left = std::max(std::min(window.left, work.right - width), work.left);
    const int top = std::max(std::min(window.top, work.bottom - height), work.top);
    return {left, top};
}

} // namespace gui
