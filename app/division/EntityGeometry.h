// The geometry of the file's lines, circles and arcs as the division reads them: which it
// can divide, where an arc runs, its points, a line's length. The curves (Curve.h), the
// chains and the preview all see the records through it, so the preview draws exactly
// what the division divides.
#pragma once

#include "app/division/FormatConstants.h"

#include "JwwGaibu.h"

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

// Whether the division divides the entity: every value it is computed from is finite, and
// so is every point on it and its length. An entity that fails gives no point at all (a
// damaged record must never put an infinite or undefined coordinate into the host's file).
bool IsDivisible(const JwwGaibu::TJwwEntLine& e);
bool IsDivisible(const JwwGaibu::TJwwEntCircle& e);
bool IsDivisible(const JwwGaibu::TJwwEntArc& e);

// Ratio 1 (or -1): a circular arc, whose parameter is proportional to its length.
bool IsCircular(const JwwGaibu::TJwwEntArc& e);

// The point of parameter t (radians), computed as the classic division computes it.
void ArcPointAt(const JwwGaibu::TJwwEntArc& e, long double t, double& x, double& y);

// The parameters within the span where the arc turns in x or in y (at most four), in
// increasing order from the start: with the ends they bound the arc.
int ArcTurns(const JwwGaibu::TJwwEntArc& e, const ArcSpan& span, long double (&turns)[4]);

// The whole ellipse of a circle or of a solid's outline, as an arc record.
JwwGaibu::TJwwEntArc WholeEllipse(double cx, double cy, double r, double ratio, double tiltDegrees);

// Length of a line, rounded to double as the classic division stores it.
double LineLength(const JwwGaibu::TJwwEntLine& l);


} // namespace app
