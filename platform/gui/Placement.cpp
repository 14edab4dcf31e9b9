#include "platform/gui/Placement.h"

#include <algorithm>
#include <cstdint>

namespace gui {

namespace {

// Height of the caption row that must stay on the work area: the window is dragged there.
constexpr int64_t kCaptionRow = 20;

// Edges in 64 bits: no sum or difference of two ints overflows there.
struct Rect64 {
    int64_t left, top, right, bottom;
};

Rect64 Widened(ScreenRect r) { return {r.left, r.top, r.right, r.bottom}; }

int64_t Area(Rect64 r) { return r.right > r.left && r.bottom > r.top ? (r.right - r.left) * (r.bottom - r.top) : 0; }

Rect64 Shown(Rect64 window, Rect64 work)
{
    return {std::max(window.left, work.left), std::max(window.top, work.top), std::min(window.right, work.right),
            std::min(window.bottom, work.bottom)};
}

int Clamped(int64_t v, int64_t limit) { return int(std::clamp(v, -limit, limit)); }

} // namespace

ScreenPoint FitOnWorkArea(ScreenRect windowRect, ScreenRect workRect)
{
    const Rect64 window = Widened(windowRect), work = Widened(workRect);
    const bool captionOnIt = window.top >= work.top && window.top + kCaptionRow <= work.bottom &&
                             window.left < work.right && window.right > work.left;
    if (captionOnIt && 2 * Area(Shown(window, work)) >= Area(window))
        return {windowRect.left, windowRect.top};
    const int64_t width = window.right - window.left, height = window.bottom - window.top;
    // The right and bottom limits first: a window larger than the work area keeps its
    // top-left corner, caption and system menu on it. Both limits are ints, and so is
    // anything between them.
    const int64_t left = std::max(std::min(window.left, work.right - width), work.left);
    const int64_t top = std::max(std::min(window.top, work.bottom - height), work.top);
    return {int(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX)), int(std::clamp<int64_t>(top, INT32_MIN, INT32_MAX))};
}

ScreenRect FitIntoWorkArea(ScreenRect windowRect, ScreenRect workRect)
{
    const Rect64 window = Widened(windowRect), work = Widened(workRect);
    const int64_t width = std::clamp<int64_t>(window.right - window.left, 0, std::max<int64_t>(work.right - work.left, 0));
    const int64_t height = std::clamp<int64_t>(window.bottom - window.top, 0, std::max<int64_t>(work.bottom - work.top, 0));
    // The right and bottom limits first: the top-left corner stays on the work area.
    const int64_t left = std::max(std::min(window.left, work.right - width), work.left);
    const int64_t top = std::max(std::min(window.top, work.bottom - height), work.top);
    const auto i = [](int64_t v) { return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return {i(left), i(top), i(left + width), i(top + height)};
}

ScreenPoint PlaceWindow(ScreenPoint wanted, int width, int height, std::span<const WorkArea> monitors)
{
    const ScreenPoint at{Clamped(wanted.left, kFarthestPosition), Clamped(wanted.top, kFarthestPosition)};
    if (monitors.empty())
        return at;
    const ScreenRect window{at.left, at.top, at.left + Clamped(std::max(width, 0), kFarthestPosition),
                            at.top + Clamped(std::max(height, 0), kFarthestPosition)};
    const WorkArea* best = nullptr;
    int64_t bestShown = 0;
    for (const WorkArea& monitor : monitors) {
        const int64_t shown = Area(Shown(Widened(window), Widened(monitor.rect)));
        if (shown > bestShown) {
            best = &monitor;
            bestShown = shown;
        }
    }
    if (!best) {
        const auto primary = std::find_if(monitors.begin(), monitors.end(), [](const WorkArea& m) { return m.primary; });
        best = primary != monitors.end() ? &*primary : &monitors.front();
    }
    return FitOnWorkArea(window, best->rect);
}

} // namespace gui
