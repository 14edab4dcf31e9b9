#include "app/division/EntityGeometry.h"

#include "MyFunc.h"
#include "ExtendedMath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace app {

namespace {

// The sweep brought into (0, 360]. Equal to adding or subtracting 360 until it lies there
// (both are exact below 2^55), but bounded: a huge or infinite angle in a damaged exchange
// file must not keep the dialog from closing.
double NormalisedSweep(double sa, double ea)
{
    double sweep = static_cast<long double>(ea) - sa;
    if (sweep > 360.0 && std::isfinite(sweep)) {
        sweep = std::fmod(static_cast<long double>(sweep), 360.0L);
        if (sweep == 0.0)
            sweep = 360.0;
    } else if (sweep <= 0.0) {
        sweep = std::fmod(static_cast<long double>(sweep), 360.0L);
        if (sweep <= 0.0)
            sweep = static_cast<long double>(sweep) + 360.0L;
    }
    return sweep;
}

bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Every point within `reach` of the centre has double coordinates. Computed in extended
// precision, where the sum cannot overflow; the points' own rounding stays below the
// double's last half unit, so a point in this box never rounds to infinity.
bool FitsAround(double cx, double cy, long double reach)
{
    return std::fabs(static_cast<long double>(cx)) + reach <= DBL_MAX &&
           std::fabs(static_cast<long double>(cy)) + reach <= DBL_MAX;
}

} // namespace

ArcSpan SpanOf(const JwwGaibu::TJwwEntArc& e)
{
    ArcSpan span;
    const double start = static_cast<long double>(e.sa) / 180.0L * kHostPi;
    const double sweep = NormalisedSweep(e.sa, e.ea);
    span.valid = std::isfinite(sweep);
    if (!span.valid)
        return span;
    span.sweepDegrees = sweep;
    span.whole = std::fabs(static_cast<long double>(sweep) - 360.0L) <= kWholeEllipseDegrees;
    span.start = span.whole ? 0.0 : start;
    span.sweep = static_cast<long double>(sweep) / 180.0L * kHostPi;
    return span;
}

bool IsDivisible(const JwwGaibu::TJwwEntLine& e)
{
    // Every point lies between the ends; the length is what equal parts step by.
    return AllFinite({e.x1, e.y1, e.x2, e.y2}) && std::isfinite(LineLength(e));
}

bool IsDivisible(const JwwGaibu::TJwwEntCircle& e)
{
    return AllFinite({e.cx, e.cy, e.cr}) && FitsAround(e.cx, e.cy, std::fabs(static_cast<long double>(e.cr)));
}

bool IsDivisible(const JwwGaibu::TJwwEntArc& e)
{
    if (!AllFinite({e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka}) || !SpanOf(e).valid)
        return false;
    // A point of the ellipse lies within its larger semi-axis of the centre, whatever the tilt.
    const long double r = std::fabs(static_cast<long double>(e.cr));
    const long double minor = r * std::fabs(static_cast<long double>(e.he));
    return minor <= DBL_MAX && FitsAround(e.cx, e.cy, std::max(r, minor));
}

bool IsCircular(const JwwGaibu::TJwwEntArc& e)
{
    return std::fabs(e.he) == 1.0;
}

void ArcPointAt(const JwwGaibu::TJwwEntArc& e, long double t, double& x, double& y)
{
    const long double minor = static_cast<long double>(e.cr) * e.he;
    const double px = ExtendedMath::Cos(t) * e.cr;
    const double py = ExtendedMath::Sin(t) * minor;
    double rx = 0.0;
    double ry = 0.0;
    MyFunc::RotPoint(px, py, 0.0, 0.0, e.ka, rx, ry);
    x = static_cast<long double>(e.cx) + rx;
    y = static_cast<long double>(e.cy) + ry;
}

int ArcTurns(const JwwGaibu::TJwwEntArc& e, const ArcSpan& span, long double (&turns)[4])
{
    // x turns where its derivative -a sin t cos k - b cos t sin k vanishes, y where
    // -a sin t sin k + b cos t cos k does (k the tilt, a and b the semi-axes); each every
    // half turn.
    const long double a = e.cr;
    const long double b = static_cast<long double>(e.cr) * e.he;
    const long double tilt = e.ka * MyFunc::kHostRadiansPerDegree;
    const long double c = ExtendedMath::Cos(tilt), s = ExtendedMath::Sin(tilt);
    const long double roots[] = {std::atan2(-b * s, a * c), std::atan2(b * c, a * s)};
    int n = 0;
    for (long double root : roots) {
        for (long double t : {root, root + kFullTurn / 2}) {
            // t's first occurrence at or after the start.
            long double u = std::fmod(t - span.start, kFullTurn);
            if (u < 0)
                u += kFullTurn;
            if (u <= span.sweep)
                turns[n++] = span.start + u;
        }
    }
    std::sort(turns, turns + n);
    return n;
}

JwwGaibu::TJwwEntArc WholeEllipse(double cx, double cy, double r, double ratio, double tiltDegrees)
{
    JwwGaibu::TJwwEntArc e;
    e.cx = cx;
    e.cy = cy;
    e.cr = r;
    e.sa = 0.0;
    e.ea = 360.0;
    e.he = ratio;
    e.ka = tiltDegrees;
    return e;
}

double LineLength(const JwwGaibu::TJwwEntLine& l)
{
    return MyFunc::GetLength(l.x1, l.y1, l.x2, l.y2);
}

} // namespace app
