// The geometry that every division mode shares: where an arc runs, its points and lengths,
// and how many points a pitch puts on a length.
#pragma once

#include "JwwGaibu.h"

#include <cstdint>

namespace app {

// The parameter range that an arc covers, counter-clockwise, in radians (the host's pi).
struct ArcSpan {
    long double start = 0; // the stored start parameter (0 for a whole ellipse)
    long double sweep = 0; // > 0
    double sweepDegrees = 0; // the sweep as stored, in (0, 360]
    bool whole = false;    // a whole ellipse: the sweep is a full turn within 1e-14 degrees
    bool valid = false;    // false when the sweep does not fit in a double
};

ArcSpan SpanOf(const JwwGaibu::TJwwEntArc& e);

// Ratio 1 (or -1): a circular arc, whose parameter is proportional to its length.
bool IsCircular(const JwwGaibu::TJwwEntArc& e);

// The point of parameter t (radians), computed as the classic division computes it.
void ArcPointAt(const JwwGaibu::TJwwEntArc& e, long double t, double& x, double& y);

// Length of the span: radius × sweep for circular arcs, the ellipse's arc length else.
long double ArcLength(const JwwGaibu::TJwwEntArc& e, const ArcSpan& span);

// Points of a pitch on a length: at pitch, 2 pitch, ... (open) or 0, pitch, ... (closed),
// those lying before the end, a point within 1e-9 pitch of the end counting as the end.
// Saturates at kPitchCountLimit for huge counts, infinite or undefined lengths.
inline constexpr int64_t kPitchCountLimit = int64_t{1} << 40;
int64_t PitchCount(long double length, double pitch, bool closed);

} // namespace app
