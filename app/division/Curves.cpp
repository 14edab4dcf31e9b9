#include "app/division/Curves.h"

#include "app/division/EllipseArcLength.h"

#include "MyFunc.h"
#include "platform/ExtendedMath.h"

#include <cmath>

namespace app {

namespace {

constexpr long double kArcPi = 3.14159265358979L;
constexpr long double kWholeEllipse = 1e-14L;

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

} // namespace

ArcSpan SpanOf(const JwwGaibu::TJwwEntArc& e)
{
    ArcSpan span;
    const double start = static_cast<long double>(e.sa) / 180.0L * kArcPi;
    const double sweep = NormalisedSweep(e.sa, e.ea);
    span.valid = std::isfinite(sweep);
    if (!span.valid)
        return span;
    span.sweepDegrees = sweep;
    span.whole = std::fabs(static_cast<long double>(sweep) - 360.0L) <= kWholeEllipse;
    span.start = span.whole ? 0.0 : start;
    span.sweep = static_cast<long double>(sweep) / 180.0L * kArcPi;
    return span;
}

bool IsCircular(const JwwGaibu::TJwwEntArc& e)
{
    return std::fabs(e.he) == 1.0;
}

void ArcPointAt(const JwwGaibu::TJwwEntArc& e, long double t, double& x, double& y)
{
    const long double minor = static_cast<long double>(e.cr) * e.he;
    const double px = platform::Cos(t) * e.cr;
    const double py = platform::Sin(t) * minor;
    double rx = 0.0;
    double ry = 0.0;
    MyFunc::RotPoint(px, py, 0.0, 0.0, e.ka, rx, ry);
    x = static_cast<long double>(e.cx) + rx;
    y = static_cast<long double>(e.cy) + ry;
}

long double ArcLength(const JwwGaibu::TJwwEntArc& e, const ArcSpan& span)
{
    if (!span.valid)
        return 0;
    if (IsCircular(e))
        return std::fabs(static_cast<long double>(e.cr)) * span.sweep;
    return EllipseArcLength(e.cr, e.he).Length(span.start, span.start + span.sweep);
}

int64_t PitchCount(long double length, double pitch, bool closed)
{
    // The end, in pitches, pulled back by the tolerance: points strictly before it count.
    const long double end = length / pitch - 1e-9L;
    if (!(end < static_cast<long double>(kPitchCountLimit)))
        return std::isnan(end) ? 0 : kPitchCountLimit;
    if (!(end > 0))
        return 0;
    const auto below = static_cast<int64_t>(std::ceil(end)); // k < end for k = 0 .. below - 1
    return closed ? below : below - 1;
}

} // namespace app
