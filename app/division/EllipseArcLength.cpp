#include "app/division/EllipseArcLength.h"

#include "app/division/FormatConstants.h"

#include "ExtendedMath.h"

#include <algorithm>
#include <array>
#include <cmath>

// Method. The length is the integral of the speed |r| sqrt(sin^2 t + ratio^2 cos^2 t),
// which is smooth (analytic on the real axis) for any ratio other than 0. It is integrated
// by adaptive Gauss-Legendre quadrature with 20 nodes in extended precision: an interval
// is halved until the rule on it and the sum of the rule on its halves agree to
// 1e-15 of a lower bound of the interval's length, or to the rounding of the speed itself
// (all that a very long or very flat ellipse allows). On such a smooth integrand the error
// of the halves is then smaller than that difference by many orders, so every length
// is relatively accurate to about 1e-15. The inverse solves Length(t0, t) = s by Newton's
// method (the derivative is the speed), kept inside a bracket that the speed's bounds
// give and falling back to bisection when a step leaves it; it stops when the parameter
// no longer moves beyond the extended precision's resolution.

namespace app {

namespace {

constexpr int kNodes = 20;

struct GaussLegendre {
    std::array<long double, kNodes> x{};
    std::array<long double, kNodes> w{};
};

// Nodes and weights on [-1, 1] computed once by Newton's method on the Legendre
// polynomial, in extended precision: no table of digits to mistype.
const GaussLegendre& Rule()
{
    static const GaussLegendre rule = [] {
        GaussLegendre g;
        const long double pi = kFullTurn / 2;
        for (int i = 0; i < kNodes; ++i) {
            long double z = std::cos(pi * (i + 0.75L) / (kNodes + 0.5L));
            long double dp = 0;
            for (int iteration = 0; iteration < 100; ++iteration) {
                long double p0 = 1, p1 = z;
                for (int k = 2; k <= kNodes; ++k) {
                    const long double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                dp = kNodes * (z * p1 - p0) / (z * z - 1);
                const long double step = p1 / dp;
                z -= step;
                if (std::fabs(step) <= 1e-20L)
                    break;
            }
            g.x[static_cast<size_t>(i)] = z;
            g.w[static_cast<size_t>(i)] = 2 / ((1 - z * z) * dp * dp);
        }
        return g;
    }();
    return rule;
}

} // namespace

EllipseArcLength::EllipseArcLength(double r, double ratio)
    : r_(std::fabs(static_cast<long double>(r))), ratio_(std::fabs(static_cast<long double>(ratio)))
{
    minSpeed_ = r_ * std::min(1.0L, ratio_);
    maxSpeed_ = r_ * std::max(1.0L, ratio_);
    // A flat ellipse (ratio 0) has no positive lower bound; a small floor keeps the
    // tolerance meaningful there.
    tolerance_ = 1e-15L * r_ * std::max(std::min(1.0L, ratio_), 1e-6L);
}

long double EllipseArcLength::Speed(long double t) const
{
    const long double s = ExtendedMath::Sin(t);
    const long double c = ExtendedMath::Cos(t);
    return r_ * ExtendedMath::Sqrt(s * s + ratio_ * ratio_ * c * c);
}

namespace {

long double Quadrature(const EllipseArcLength& e, long double a, long double b)
{
    const GaussLegendre& g = Rule();
    const long double half = (b - a) / 2;
    const long double mid = (a + b) / 2;
    long double sum = 0;
    for (int i = 0; i < kNodes; ++i)
        sum += g.w[static_cast<size_t>(i)] * e.Speed(mid + half * g.x[static_cast<size_t>(i)]);
    return sum * half;
}

} // namespace

long double EllipseArcLength::Adaptive(long double a, long double b, long double whole, int depth) const
{
    const long double m = (a + b) / 2;
    const long double left = Quadrature(*this, a, m);
    const long double right = Quadrature(*this, m, b);
    // Below the rounding of the sum itself, or of the speed (sin and cos of a rounded
    // parameter, scaled by the larger axis), no halving can help: without these floors a
    // noisy interval, as near the end of the minor axis of a very long ellipse, would be
    // halved to the depth limit on both sides, 2^40 rules.
    const long double allowed =
        std::max({tolerance_ * (b - a), 1e-17L * std::fabs(left + right),
                  1e-17L * maxSpeed_ * (1 + std::fabs(m)) * (b - a)});
    if (depth >= 40 || std::fabs(left + right - whole) <= allowed)
        return left + right;
    return Adaptive(a, m, left, depth + 1) + Adaptive(m, b, right, depth + 1);
}

long double EllipseArcLength::Length(long double t0, long double t1) const
{
    if (!(t1 > t0) || r_ == 0)
        return 0;
    if (ratio_ == 1)
        return r_ * (t1 - t0);
    // Split at the ends of the axes (multiples of pi / 2): there the speed has its extremes,
    // and for a flat ellipse its sharp turns (a kink for ratio 0), which no rule integrates
    // well across.
    const long double quarter = kQuarterTurn;
    long double total = 0;
    long double a = t0;
    while (a < t1) {
        long double b = std::min((std::floor(a / quarter) + 1) * quarter, t1);
        if (!(b > a))
            b = t1; // a parameter too large to split at quarter turns: in one piece
        total += Adaptive(a, b, Quadrature(*this, a, b), 0);
        a = b;
    }
    return total;
}

long double EllipseArcLength::ParameterAfter(long double t0, long double s) const
{
    return Solve(t0, s, 1);
}

long double EllipseArcLength::ParameterBefore(long double t1, long double s) const
{
    return Solve(t1, s, -1);
}

long double EllipseArcLength::Solve(long double from, long double s, int direction) const
{
    if (!(s > 0) || r_ == 0)
        return from;
    if (ratio_ == 1)
        return from + direction * s / r_;
    // Work on the distance d >= 0 from `from` in the given direction.
    const auto length = [&](long double d) {
        return direction > 0 ? Length(from, from + d) : Length(from - d, from);
    };
    long double lo = s / maxSpeed_;
    // A flat ellipse (ratio 0) has no speed bound from below. It runs 2 r per half turn, so
    // a length s, at most the whole ellipse's 4 r, lies within pi (s / (2 r) + 1) of
    // parameter: s / r plus two full turns is beyond that.
    long double hi = minSpeed_ > 0 ? s / minSpeed_ : s / r_ + 2 * kFullTurn;
    // The start: the distance at the speed half way there, good to the third order in a
    // short step, so that Newton's method needs only a few more.
    long double d = 2 * s / (minSpeed_ + maxSpeed_);
    const long double v0 = Speed(from);
    if (v0 > 0) {
        const long double vMid = Speed(from + direction * s / v0 / 2);
        if (vMid > 0 && s / vMid > lo && s / vMid < hi)
            d = s / vMid;
    }
    for (int iteration = 0; iteration < 200; ++iteration) {
        const long double f = length(d) - s;
        if (f == 0)
            break;
        if (f > 0)
            hi = d;
        else
            lo = d;
        const long double speed = Speed(from + direction * d);
        long double next = speed > 0 ? d - f / speed : (lo + hi) / 2;
        if (!(next > lo && next < hi))
            next = (lo + hi) / 2;
        const bool settled = std::fabs(next - d) <= 1e-18L * std::max(1.0L, std::fabs(from) + d);
        d = next;
        if (settled)
            break;
    }
    return from + direction * d;
}

} // namespace app
