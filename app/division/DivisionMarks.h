// What the division does beyond finding its points: where a placed pitch starts, how many
// parts a maximum spacing needs, the tick drawn across the curve at a point, and the sieve
// that writes each spot once.
#pragma once

#include "app/division/DivisionOptions.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace app {

// The distance from an open entity's start to the first of the n points that a pitch
// puts on `length` (n as PitchCount gives it): the pitch itself from the start; from
// the end, where the last point lies one pitch before the end; centred, where both
// remainders are equal, (length - (n - 1) pitch) / 2.
long double PitchFirstDistance(long double length, double pitch, int64_t n, PitchFrom from);

// The fewest equal parts no longer than `spacing`: ceil(length / spacing), at least 1,
// a length within 1e-9 spacing of a multiple counting as that multiple. Saturates at
// kPitchCountLimit for huge, infinite or undefined lengths.
int64_t MaxSpacingParts(long double length, double spacing);

// A line of `length` centred on (x, y), across the direction (dx, dy) (a unit vector):
// from the left of the direction to its right.
struct Tick {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Tick TickAcross(double x, double y, double dx, double dy, double length);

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

// The larger side of the box around the drawing's lines, circles and arcs (0 when it has
// none, or none with finite values): what a tick length is measured against.
double DrawingExtent(const JwwGaibu::TJGdata& JG);

} // namespace app
