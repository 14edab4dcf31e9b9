// One mark per spot: what lets the division write each spot once when the options ask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

// Admits a spot unless one already admitted lies within kSameSpot of it in both
// coordinates. Spots are kept in cells of that size, so a look-up reads nine cells, in one
// flat table (open addressing): a few cache lines per spot, at every magnitude.
class SpotSieve {
public:
    bool Admit(double x, double y);

private:
    static constexpr size_t kNone = SIZE_MAX;
    struct Cell {
        double x = 0, y = 0;  // its key (see Admit)
        size_t first = kNone; // its last spot admitted; kNone: a free slot
    };
    struct Spot {
        double x, y;
        size_t next; // the one admitted before it in the same cell, or kNone
    };
    // The slot of the cell with key (x, y), or the free slot where it would go.
    size_t Slot(double x, double y) const;
    bool Near(size_t first, double x, double y) const;
    void Grow();

    std::vector<Cell> cells_ = std::vector<Cell>(256); // a power of two, at most half used
    std::vector<Spot> spots_;
    size_t used_ = 0;
};

} // namespace app
