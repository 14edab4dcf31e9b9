// Plane geometry in extended precision, rounded to double where a value is returned.
// Angles convert with the host's own pi (HostPi.h): part of the exchange results.
#include "MyFunc.h"
#include "HostPi.h"

#include "ExtendedMath.h"

#include <cmath>

namespace MyFunc {

void RotPoint(double x, double y, double cx, double cy, double ang, double& rx, double& ry)
{
    const long double t = ang * kHostRadiansPerDegree;
    const long double c = ExtendedMath::Cos(t);
    const long double s = ExtendedMath::Sin(t);
    const long double dx = static_cast<long double>(x) - cx;
    const long double dy = static_cast<long double>(y) - cy;
    rx = static_cast<double>(cx + c * dx - s * dy);
    ry = static_cast<double>(cy + s * dx + c * dy);
}

double GetAngle(double dx, double dy)
{
    if (std::fabs(dx) < 1e-14 && std::fabs(dy) < 1e-14)
        return 0;
    double r = static_cast<double>(ExtendedMath::ArcTan2(dy, dx));
    if (IsSame(r, 0))
        return 0;
    if (r < 0)
        r = static_cast<double>(r + kHostFullTurn);
    return r;
}

double GetLength(double x1, double y1, double x2, double y2)
{
    const long double dx = static_cast<long double>(x2) - x1;
    const long double dy = static_cast<long double>(y2) - y1;
    return static_cast<double>(ExtendedMath::Sqrt(dx * dx + dy * dy));
}

bool IsSame(double a, double b)
{
    // The tolerance is the double nearest 1e-10 (a hair above it), so that a difference
    // of exactly the double 1e-10 counts as the same. NaN compares false with anything.
    return std::fabs(static_cast<long double>(a) - b) <= 1e-10;
}

} // namespace MyFunc
