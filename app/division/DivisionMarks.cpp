#include "app/division/DivisionMarks.h"

#include "app/division/Curves.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app {

long double PitchFirstDistance(long double length, double pitch, int64_t n, PitchFrom from)
{
    switch (from) {
    case PitchFrom::End:
        return length - static_cast<long double>(n) * pitch;
    case PitchFrom::Centre:
        return (length - static_cast<long double>(n - 1) * pitch) / 2;
    case PitchFrom::Start:
        break;
    }
    return pitch;
}

int64_t MaxSpacingParts(long double length, double spacing)
{
    const long double parts = length / spacing - 1e-9L;
    if (!(parts < static_cast<long double>(kPitchCountLimit)))
        return std::isnan(parts) ? 1 : kPitchCountLimit;
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(parts)));
}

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

size_t SpotSieve::CellHash::operator()(const std::pair<double, double>& c) const
{
    const size_t hx = std::hash<double>{}(c.first);
    return hx ^ (std::hash<double>{}(c.second) + 0x9e3779b97f4a7c15ULL + (hx << 6) + (hx >> 2));
}

bool SpotSieve::Admit(double x, double y)
{
    const double cx = std::floor(x / kSameSpot);
    const double cy = std::floor(y / kSameSpot);
    for (const double i : {cx - 1, cx, cx + 1}) {
        for (const double j : {cy - 1, cy, cy + 1}) {
            const auto cell = cells_.find({i, j});
            if (cell == cells_.end())
                continue;
            for (const auto& [px, py] : cell->second)
                if (std::fabs(px - x) <= kSameSpot && std::fabs(py - y) <= kSameSpot)
                    return false;
        }
    }
    cells_[{cx, cy}].emplace_back(x, y);
    return true;
}

double DrawingExtent(const JwwGaibu::TJGdata& JG)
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
