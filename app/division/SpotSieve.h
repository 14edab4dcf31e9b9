// One mark per spot: what lets the division write each spot once when the options ask.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace app {

// Admits a spot unless one already admitted lies within kSameSpot of it in both
// coordinates. Spots are kept in cells of that size, so a look-up reads nine cells.
class SpotSieve {
public:
    bool Admit(double x, double y);

private:
    struct CellHash {
        size_t operator()(const std::pair<double, double>& c) const;
    };
    std::unordered_map<std::pair<double, double>, std::vector<std::pair<double, double>>, CellHash> cells_;
};

} // namespace app
