// What the division does beyond finding its points: where a placed pitch starts, how many
// parts a maximum spacing needs, the tick drawn across the curve at a point, and the sieve
// that writes each spot once.
#pragma once

#include "app/division/Chains.h"
#include "app/division/Curves.h"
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

// Calls at(s) for the distances of a pitch's points along `length`, in increasing order:
// open, those PitchCount gives, placed by o.from; closed, from 0 on.
template <typename At>
void ForEachPitchDistance(long double length, const DivisionOptions& o, bool closed, At at)
{
    const int64_t n = PitchCount(length, o.pitch, closed);
    if (closed || o.from == PitchFrom::Start) {
        for (int64_t k = closed ? 0 : 1, i = 0; i < n; ++k, ++i)
            at(static_cast<long double>(k) * o.pitch);
        return;
    }
    const long double first = PitchFirstDistance(length, o.pitch, n, o.from);
    for (int64_t i = 0; i < n; ++i)
        at(first + static_cast<long double>(i) * o.pitch);
}

// The fewest equal parts no longer than `spacing`: ceil(length / spacing), at least 1,
// a length within 1e-9 spacing of a multiple counting as that multiple. Saturates at
// kPitchCountLimit for huge, infinite or undefined lengths.
int64_t MaxSpacingParts(long double length, double spacing);

// Maximum spacing as equal parts: the options with the count that `length` needs, and in
// `limited` the points that count puts on it apart from the ends (what the per-entity
// limit applies to). The count is held at kMaxPointsPerEntity + 2 for longer ones, which
// the limit refuses.
DivisionOptions EqualPartsFor(const DivisionOptions& o, long double length, bool closed, int64_t& limited);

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

// The direction of the curve at one of its points (x, y), as a unit vector: the line's own,
// across the radius on a circle, the ellipse's tangent on an arc. The division's points
// lie on their curves, so the point tells where; (1, 0) where a curve has no direction.
struct Direction {
    double dx = 1, dy = 0;
};
Direction DirectionOn(const JwwGaibu::TJwwEntLine& l, double x, double y);
Direction DirectionOn(const JwwGaibu::TJwwEntCircle& c, double x, double y);
Direction DirectionOn(const JwwGaibu::TJwwEntArc& a, double x, double y);

// How far (x, y) lies from the entity: what tells, on a chain, which piece a point is on.
double DistanceTo(const JwwGaibu::TJwwEntLine& l, double x, double y);
double DistanceTo(const JwwGaibu::TJwwEntArc& a, double x, double y);

// The directions of a chain's points, which come in the path's order: each is on the first
// piece, from the last point's on, that it lies on (at a joint: the piece ending there).
class ChainDirections {
public:
    ChainDirections(const JwwGaibu::TJGdata& JG, const Chain& chain) : JG_(JG), chain_(chain) {}
    Direction At(double x, double y);

private:
    double DistanceToPiece(size_t piece, double x, double y) const;
    const JwwGaibu::TJGdata& JG_;
    const Chain& chain_;
    size_t current_ = 0;
};

// The larger side of the box around the drawing's lines, circles and arcs (0 when it has
// none, or none with finite values): what a tick length is measured against.
double DrawingSize(const JwwGaibu::TJGdata& JG);

} // namespace app
