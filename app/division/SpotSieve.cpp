#include "app/division/SpotSieve.h"

#include "app/division/DivisionOptions.h"

#include <cmath>
#include <functional>

namespace app {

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

} // namespace app
