#include "app/division/EllipseArcLength.h"

#include "app/division/FormatConstants.h"

#include "ExtendedMath.h"

#include <algorithm>
#include <cmath>

// Method. The length is the integral of the speed r sqrt(sin^2 t + ratio^2 cos^2 t), an
// incomplete elliptic integral of the second kind: with the parameter moved by a quarter
// turn where the first axis is the longer, scale sqrt(1 - m sin^2 u) in u = t - shift.
// E(u | m) is computed by Carlson's symmetric integrals,
//     E(u | m) = s RF(c^2, c^2 + m' s^2, 1) - m/3 s^3 RD(c^2, c^2 + m' s^2, 1)
// (s = sin u, c = cos u, m' = 1 - m kept exactly, so no cancellation on a flat ellipse),
// for |u| <= pi / 2, and by E(u + n pi) = E(u) + 2 n E(m) beyond. Each step of their
// duplication shrinks the error by a factor of 4096, down to the extended precision
// (B. C. Carlson, Numerical computation of real or complex elliptic integrals, 1995):
// one sine and cosine and a few square roots per length instead of a quadrature of the
// speed. A length between two parameters is the difference of two such values, accurate
// to the extended precision's rounding of the length from the origin, far below 1e-12 of
// the ellipse.
// The inverse solves Length(t0, t) = s by Newton's method (the derivative is the speed),
// from the inverse's second-order Taylor polynomial, kept inside a bracket that the
// speed's bounds give and falling back to bisection when a step leaves it; it stops when
// the parameter no longer moves beyond the extended precision's resolution, or when the
// error that Newton's last step leaves (its square times the speed's slope over twice the
// speed) is below it. A walk along the ellipse continues each search from the length the
// one before searched for: about two lengths a point.

namespace app {

namespace {

constexpr long double kPi = kFullTurn / 2;
// Relative accuracy asked of the duplication: the extended precision's.
constexpr long double kTolerance = 1e-19L;

// Carlson's RF(x, y, z) and RD(x, y, z), for x, y >= 0 (not both 0) and z > 0, together:
// their duplication steps are the same, three square roots each.
struct Carlson {
    long double rf, rd;
};

Carlson CarlsonRFRD(long double x, long double y, long double z)
{
    const long double f0 = (x + y + z) / 3, d0 = (x + y + 3 * z) / 5;
    const auto deviation = [&](long double a) {
        return std::max({std::fabs(a - x), std::fabs(a - y), std::fabs(a - z)});
    };
    // Below these, times the step's scale, the series after the fifth order is
    // negligible: the deviations times (3 kTolerance)^(-1/6) for RF, (kTolerance / 4)^(-1/6)
    // for RD.
    const long double qf = deviation(f0) * 1225, qd = deviation(d0) * 1850;
    const long double x0 = x, y0 = y;
    long double af = f0, ad = d0, scale = 1, sum = 0;
    for (int i = 0; i < 100 && (qf * scale >= std::fabs(af) || qd * scale >= std::fabs(ad)); ++i) {
        const long double sx = ExtendedMath::Sqrt(x), sy = ExtendedMath::Sqrt(y), sz = ExtendedMath::Sqrt(z);
        const long double lambda = sx * sy + sx * sz + sy * sz;
        sum += scale / (sz * (z + lambda));
        x = (x + lambda) / 4;
        y = (y + lambda) / 4;
        z = (z + lambda) / 4;
        af = (af + lambda) / 4;
        ad = (ad + lambda) / 4;
        scale /= 4;
    }
    Carlson c{};
    {
        const long double dx = (f0 - x0) * scale / af, dy = (f0 - y0) * scale / af, dz = -dx - dy;
        const long double e2 = dx * dy - dz * dz, e3 = dx * dy * dz;
        c.rf = (1 - e2 / 10 + e3 / 14 + e2 * e2 / 24 - 3 * e2 * e3 / 44) / ExtendedMath::Sqrt(af);
    }
    const long double dx = (d0 - x0) * scale / ad, dy = (d0 - y0) * scale / ad, dz = -(dx + dy) / 3;
    const long double xy = dx * dy, z2 = dz * dz;
    const long double e2 = xy - 6 * z2, e3 = (3 * xy - 8 * z2) * dz, e4 = 3 * (xy - z2) * z2, e5 = xy * z2 * dz;
    const long double series = 1 - 3 * e2 / 14 + e3 / 6 + 9 * e2 * e2 / 88 - 3 * e4 / 22 - 9 * e2 * e3 / 52 + 3 * e5 / 26;
    c.rd = scale * series / (ad * ExtendedMath::Sqrt(ad)) + 3 * sum;
    return c;
}

// E(u | m) for |u| <= pi / 2 from s = sin u and c = cos u, with complement = 1 - m > 0.
long double SecondKind(long double s, long double c, long double m, long double complement)
{
    const long double x = c * c;
    const Carlson r = CarlsonRFRD(x, x + complement * s * s, 1);
    return s * r.rf - m / 3 * s * s * s * r.rd;
}

} // namespace

EllipseArcLength::EllipseArcLength(double r, double ratio)
    : r_(std::fabs(static_cast<long double>(r))), ratio_(std::fabs(static_cast<long double>(ratio)))
{
    minSpeed_ = r_ * std::min(1.0L, ratio_);
    maxSpeed_ = r_ * std::max(1.0L, ratio_);
    if (ratio_ <= 1) {
        // sin^2 t + ratio^2 cos^2 t = 1 - (1 - ratio^2) sin^2(t - pi / 2)
        scale_ = r_;
        complement_ = ratio_ * ratio_;
        shift_ = kPi / 2;
    } else {
        // = ratio^2 (1 - (1 - 1 / ratio^2) sin^2 t)
        scale_ = r_ * ratio_;
        complement_ = 1 / (ratio_ * ratio_);
        shift_ = 0;
    }
    m_ = 1 - complement_;
    // A flat ellipse (ratio 0) runs along its axis: E(u | 1) = sin u on the half turn.
    if (complement_ > 0) {
        const Carlson r = CarlsonRFRD(0, complement_, 1);
        quarter_ = scale_ * (r.rf - m_ / 3 * r.rd);
    } else {
        quarter_ = scale_;
    }
}

long double EllipseArcLength::Speed(long double t) const
{
    const long double s = ExtendedMath::Sin(t);
    const long double c = ExtendedMath::Cos(t);
    return r_ * ExtendedMath::Sqrt(s * s + ratio_ * ratio_ * c * c);
}

EllipseArcLength::Value EllipseArcLength::At(long double t) const
{
    const long double u = t - shift_;
    const long double turns = std::rint(u / kPi);
    const long double v = u - turns * kPi; // within [-pi / 2, pi / 2], a rounding aside
    const long double s = ExtendedMath::Sin(v), c = ExtendedMath::Cos(v);
    Value value;
    value.speed = scale_ * ExtendedMath::Sqrt(c * c + complement_ * s * s);
    // d/dt scale sqrt(1 - m sin^2 v) = -scale^2 m s c / speed
    value.slope = value.speed > 0 ? -scale_ * scale_ * m_ * s * c / value.speed : 0;
    const long double part = complement_ > 0 ? SecondKind(s, c, m_, complement_) : s;
    value.length = 2 * turns * quarter_ + scale_ * part;
    return value;
}

long double EllipseArcLength::Length(long double t0, long double t1) const
{
    if (!(t1 > t0) || r_ == 0)
        return 0;
    if (ratio_ == 1)
        return r_ * (t1 - t0);
    // Never below 0: a parameter too large for its quarter turns to be told apart (a
    // damaged file) gives a length of the rounding's size.
    return std::max(At(t1).length - At(t0).length, 0.0L);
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
    const Value start = found_ && foundAt_ == from ? foundValue_ : At(from);
    const long double target = start.length + direction * s;
    long double lo = s / maxSpeed_;
    // A flat ellipse (ratio 0) has no speed bound from below. It runs 2 r per half turn, so
    // a length s, at most the whole ellipse's 4 r, lies within pi (s / (2 r) + 1) of
    // parameter: s / r plus two full turns is beyond that.
    long double hi = minSpeed_ > 0 ? s / minSpeed_ : s / r_ + 2 * kFullTurn;
    // Work on the distance d >= 0 from `from` in the given direction. The start: the
    // inverse's Taylor polynomial to the second order, from the speed and its slope, so
    // that Newton's method needs only a few more steps.
    long double d = 2 * s / (minSpeed_ + maxSpeed_);
    if (start.speed > 0) {
        const long double guess = s / start.speed * (1 - direction * start.slope * s / (2 * start.speed * start.speed));
        if (guess > lo && guess < hi)
            d = guess;
    }
    Value last = start;
    long double lastStep = 0;
    for (int iteration = 0; iteration < 200; ++iteration) {
        last = At(from + direction * d);
        lastStep = 0;
        const long double f = direction * (last.length - target);
        if (f == 0)
            break;
        if (f > 0)
            hi = d;
        else
            lo = d;
        long double next = last.speed > 0 ? d - f / last.speed : (lo + hi) / 2;
        bool newton = true;
        if (!(next > lo && next < hi)) {
            next = (lo + hi) / 2;
            newton = false;
        }
        // Done when the parameter no longer moves beyond the extended precision's
        // resolution, or when this Newton step leaves an error below it: about
        // |slope| / (2 speed) step^2.
        lastStep = next - d;
        const long double resolution = 1e-18L * std::max(1.0L, std::fabs(from) + d);
        const bool settled = std::fabs(lastStep) <= resolution ||
                             (newton && std::fabs(last.slope) * lastStep * lastStep <= 2 * last.speed * resolution);
        d = next;
        if (settled)
            break;
    }
    const long double t = from + direction * d;
    // The next search starts here: its length is the one searched for (the next then
    // continues from that, so the steps' rounding does not add up), its speed the last
    // one's moved by the last step.
    found_ = true;
    foundAt_ = t;
    foundValue_ = {target, last.speed + direction * last.slope * lastStep, last.slope};
    return t;
}

} // namespace app
