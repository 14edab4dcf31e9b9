#include "app/division/Ticks.h"

#include <algorithm>
#include <cmath>

namespace app {

Tick TickAcross(double x, double y, double dx, double dy, double length)
{
    // The normal to the left of the direction, half the length each way.
    const long double h = static_cast<long double>(length) / 2;
    const long double nx = -static_cast<long double>(dy) * h;
    const long double ny = static_cast<long double>(dx) * h;
    Tick t;
    t.x1 = x + nx;
    t.y1 = y + ny;
    t.x2 = x - nx;
    t.y2 = y - ny;
    return t;
}

double DrawingSize(const JwwGaibu::TJGdata& JG)
{
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    const auto take = [&](double x, double y, double r) {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r))
            return;
        left = std::min(left, x - r);
        right = std::max(right, x + r);
        bottom = std::min(bottom, y - r);
        top = std::max(top, y + r);
    };
    for (int32_t i = 0; i < JG.EntLineN; ++i) {
        const auto& l = JG.EntLine[static_cast<size_t>(i)];
        take(l.x1, l.y1, 0);
        take(l.x2, l.y2, 0);
    }
    // Circles and arcs by their whole circle around the centre: a box that holds them.
    for (int32_t i = 0; i < JG.EntCircN; ++i) {
        const auto& c = JG.EntCirc[static_cast<size_t>(i)];
        take(c.cx, c.cy, std::fabs(c.cr));
    }
    for (int32_t i = 0; i < JG.EntArcN; ++i) {
        const auto& a = JG.EntArc[static_cast<size_t>(i)];
        take(a.cx, a.cy, std::fabs(a.cr) * std::max(1.0, std::fabs(a.he)));
    }
    if (!(right >= left))
        return 0;
    return std::max(right - left, top - bottom);
}

} // namespace app
