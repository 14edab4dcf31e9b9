#include "app/division/SpotSieve.h"

#include "app/division/DivisionOptions.h"

#include <bit>
#include <cmath>

namespace app {

namespace {

uint64_t Mix(double v)
{
    uint64_t h = std::bit_cast<uint64_t>(v == 0 ? 0.0 : v); // -0 and 0: the same cell
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}

// Neighbours in x fall on neighbouring slots: the three cells of a row are mostly one
// cache line.
uint64_t Hash(double x, double y)
{
    const uint64_t column = std::fabs(x) < 0x1p62 ? static_cast<uint64_t>(static_cast<int64_t>(x)) : Mix(x);
    return Mix(y) + column;
}

// A coordinate's cell: floor(v / kSameSpot), its neighbours that minus and plus 1, all in
// double. Where that overflows (|v| above kSameSpot times the largest double) every
// neighbour would be the same infinite cell, so that cell would gather every such spot;
// there two coordinates within kSameSpot are equal (their spacing is far larger), so the
// coordinate itself is the key, and its only neighbour.
struct Keys {
    double key[3];
    int n;
};

Keys KeysOf(double v, double& cell)
{
    const double c = std::floor(v / kSameSpot);
    if (std::isinf(c)) {
        cell = v;
        return {{v, v, v}, 1};
    }
    cell = c;
    return {{c - 1, c, c + 1}, 3};
}

} // namespace

size_t SpotSieve::Slot(double x, double y) const
{
    const size_t mask = cells_.size() - 1;
    for (size_t i = Hash(x, y) & mask;; i = (i + 1) & mask) {
        const Cell& c = cells_[i];
        if (c.first == kNone || (c.x == x && c.y == y))
            return i;
    }
}

bool SpotSieve::Near(size_t first, double x, double y) const
{
    for (size_t i = first; i != kNone; i = spots_[i].next)
        if (std::fabs(spots_[i].x - x) <= kSameSpot && std::fabs(spots_[i].y - y) <= kSameSpot)
            return true;
    return false;
}

bool SpotSieve::Admit(double x, double y)
{
    // A coordinate that is not finite is never within kSameSpot of anything.
    if (!std::isfinite(x) || !std::isfinite(y))
        return true;
    double cx = 0, cy = 0;
    const Keys kx = KeysOf(x, cx), ky = KeysOf(y, cy);
    for (int i = 0; i < kx.n; ++i)
        for (int j = 0; j < ky.n; ++j)
            if (Near(cells_[Slot(kx.key[i], ky.key[j])].first, x, y))
                return false;
    Cell& cell = cells_[Slot(cx, cy)];
    if (cell.first == kNone) {
        cell.x = cx;
        cell.y = cy;
        ++used_;
    }
    spots_.push_back({x, y, cell.first});
    cell.first = spots_.size() - 1;
    if (2 * used_ > cells_.size())
        Grow();
    return true;
}

void SpotSieve::Grow()
{
    std::vector<Cell> old(cells_.size() * 2);
    old.swap(cells_);
    for (const Cell& c : old)
        if (c.first != kNone)
            cells_[Slot(c.x, c.y)] = c;
}

} // namespace app
