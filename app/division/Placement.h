// Where a unit's points lie along its path, for every mode: worked out once, it gives both
// how many points the unit gets and the points themselves, so the two always agree.
#pragma once

#include "app/division/DivisionOptions.h"
#include "app/division/Path.h"

#include <cstdint>

namespace app {

// Points of a pitch on a length: at pitch, 2 pitch, ... (open) or 0, pitch, ... (closed),
// those lying before the end, a point within 1e-9 pitch of the end counting as the end.
// Saturates at kPitchCountLimit for huge counts, infinite or undefined lengths.
inline constexpr int64_t kPitchCountLimit = int64_t{1} << 40;
int64_t PitchCount(long double length, double pitch, bool closed);

// The distance from an open path's start to the first of the n points that a pitch puts
// on `length` (n as PitchCount gives it): the pitch itself from the start; from the end,
// where the last point lies one pitch before the end; centred, where both remainders are
// equal, (length - (n - 1) pitch) / 2.
long double PitchFirstDistance(long double length, double pitch, int64_t n, PitchFrom from);

// The fewest equal parts no longer than `spacing`: ceil(length / spacing), at least 1,
// a length within 1e-9 spacing of a multiple counting as that multiple. Saturates at
// kPitchCountLimit for huge, infinite or undefined lengths.
int64_t MaxSpacingParts(long double length, double spacing);

struct Placement {
    enum class Inner {
        ClassicParts, // a curve on its own in equal parts: the classic division's points
        EqualAngles,  // an ellipse on its own in parts of equal central angle
        EqualParts,   // at length × k / count, k = first, first + 1, ...
        Pitch,        // at offset + k × pitch, k = first, first + 1, ...
        Fraction,     // at length × k / fraction, k = first, first + 1, ...
    };
    Inner kind = Inner::ClassicParts;
    bool ends = false;      // an open path's start and end too
    int32_t count = 0;      // the parts (ClassicParts, EqualParts)
    int64_t inner = 0;      // how many points between the ends
    int64_t first = 0;
    long double length = 0; // EqualParts: the path's
    long double offset = 0; // Pitch: 0, or where a placed pitch starts
    double pitch = 0;
    double fraction = 0; // Fraction: the count that is no whole number
    bool fromEnd = false; // Fraction: measured from the end (k / fraction of the length before it)
    // The points the per-entity limit applies to (a pitch's, a maximum spacing's; not
    // equal parts', whose count is bounded already), end points not counted.
    int64_t limited = 0;

    int64_t Points() const { return inner + (ends ? 2 : 0); }
};

// The placement of the options (their lengths in the file's units, RealSize.h) on the
// path. A maximum spacing is equal parts by the count the path's length needs, held at
// kMaxPointsPerEntity + 2 parts for longer ones, which the limit refuses.
Placement PlaceOn(const Path& path, const DivisionOptions& o);

// Calls at(spot) for the placement's points in order along the path: with equal parts a
// closed chain from its start, like a circle; a closed curve on its own as its classic
// parts run.
// (A template: called for every unit, it makes no function object of its own.)
template <typename At>
void Place(Path& path, const Placement& p, At&& at)
{
    if (p.ends)
        at(path.At(0));
    switch (p.kind) {
    case Placement::Inner::ClassicParts:
        path.Pieces().front().ClassicParts(p.count, [&at](double x, double y) { at(Path::Spot{x, y, 0, false}); });
        break;
    case Placement::Inner::EqualAngles:
        path.Pieces().front().EqualAngleParts(p.count, [&at](double x, double y) { at(Path::Spot{x, y, 0, false}); });
        break;
    case Placement::Inner::EqualParts:
        for (int64_t k = p.first; k < p.first + p.inner; ++k)
            at(path.At(p.length * static_cast<int32_t>(k) / p.count));
        break;
    case Placement::Inner::Fraction:
        if (p.fromEnd) // in increasing distance, as the path is walked
            for (int64_t k = p.first + p.inner - 1; k >= p.first; --k)
                at(path.At(p.length - p.length * static_cast<long double>(k) / p.fraction));
        else
            for (int64_t k = p.first; k < p.first + p.inner; ++k)
                at(path.At(p.length * static_cast<long double>(k) / p.fraction));
        break;
    case Placement::Inner::Pitch:
        for (int64_t k = p.first; k < p.first + p.inner; ++k)
            at(path.At(p.offset + static_cast<long double>(k) * p.pitch));
        break;
    }
    if (p.ends)
        at(path.At(path.Length()));
}

} // namespace app
