#include "app/Division.h"
#include "app/DivisionPoints.h"

#include "MyFunc.h"
#include "platform/ExtendedMath.h"

#include <cmath>

namespace {

// Circles turn by the exact full turn; arcs convert degrees with the host's 15-digit pi.
// The two differ in the 15th digit, and both are part of the points the host receives.
constexpr long double kFullTurn = 6.283185307179586477L;
constexpr long double kArcPi = 3.14159265358979L;
constexpr long double kWholeEllipse = 1e-14L;

// Sine and cosine are the platform's: the same digits in every build, also for the tiny
// residues on the axes that the host receives.
// Every expression runs in extended precision; assigning to a double is where the value
// is stored and rounded, exactly at the points the format's results depend on.

void LinePoints(const JwwGaibu::TJwwEntLine& l, int32_t count,
                const std::function<void(double, double)>& point)
{
    const double len = MyFunc::GetLength(l.x1, l.y1, l.x2, l.y2);
    const double step = static_cast<long double>(len) / count;
    const double dir = MyFunc::GetAngle(l.x2 - l.x1, l.y2 - l.y1);
    const long double c = platform::Cos(static_cast<long double>(dir));
    const long double s = platform::Sin(static_cast<long double>(dir));
    double x = l.x1;
    double y = l.y1;
    // Repeated addition from the start point: the rounding errors add up along the line,
    // as the host's own division does.
    for (int32_t i = 1; i < count; ++i) {
        x = c * step + x;
        y = s * step + y;
        point(x, y);
    }
}

void CirclePoints(const JwwGaibu::TJwwEntCircle& e, int32_t count,
                  const std::function<void(double, double)>& point)
{
    double a = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const long double la = a;
        const double x = platform::Cos(la) * e.cr + e.cx;
        const double y = platform::Sin(la) * e.cr + e.cy;
        point(x, y);
        a = kFullTurn / count + a;
    }
}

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

void ArcPoints(const JwwGaibu::TJwwEntArc& e, int32_t count,
               const std::function<void(double, double)>& point)
{
    double a = static_cast<long double>(e.sa) / 180.0L * kArcPi;
    const double sweep = NormalisedSweep(e.sa, e.ea);
    if (!std::isfinite(sweep))
        return; // ends too far apart to hold in a double: no point to divide it at
    int32_t n = count - 1;
    if (std::fabs(static_cast<long double>(sweep) - 360.0L) <= kWholeEllipse) {
        // A whole ellipse: count points from parameter 0, whatever its start angle.
        n = count;
        a = 0.0;
    }
    const double step = static_cast<long double>(sweep) / count / 180.0L * kArcPi;
    const long double minor = static_cast<long double>(e.cr) * e.he;
    for (int32_t i = 0; i < n; ++i) {
        a = static_cast<long double>(a) + step;
        const long double la = a;
        const double px = platform::Cos(la) * e.cr;
        const double py = platform::Sin(la) * minor;
        double rx = 0.0;
        double ry = 0.0;
        MyFunc::RotPoint(px, py, 0.0, 0.0, e.ka, rx, ry);
        const double x = static_cast<long double>(e.cx) + rx;
        const double y = static_cast<long double>(e.cy) + ry;
        point(x, y);
    }
}

} // namespace

void ForEachDivisionPoint(const JwwGaibu::TJGdata& JG, int32_t count,
                          const std::function<void(double x, double y)>& point)
{
    for (int32_t i = 0; i < JG.EntLineN; ++i)
        LinePoints(JG.EntLine[static_cast<size_t>(i)], count, point);
    for (int32_t i = 0; i < JG.EntCircN; ++i)
        CirclePoints(JG.EntCirc[static_cast<size_t>(i)], count, point);
    for (int32_t i = 0; i < JG.EntArcN; ++i)
        ArcPoints(JG.EntArc[static_cast<size_t>(i)], count, point);
}

void SendDivisionPoints(JwwGaibu::TJGdata& JG, int32_t count)
{
    ForEachDivisionPoint(JG, count, [&JG](double x, double y) { JG.S_Ten(x, y); });
}
