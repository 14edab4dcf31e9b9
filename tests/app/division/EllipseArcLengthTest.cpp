// Arc length along an ellipse and its inverse, against the perimeter by the
// arithmetic-geometric mean; the division's points by arc length against a slow
// integration of the speed.
#include "app/division/EllipseArcLength.h"
#include "app/division/EntityGeometry.h"

#include "DivisionTerms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace vemo_test;

TEST(EllipseArcLengthTest, PerimeterAndInverseToTwelveDigits)
{
    for (const double ratio : {1.0, 0.5, 0.05, 0.001, 3.0}) {
        SCOPED_TRACE(ratio);
        const double r = 7;
        const app::EllipseArcLength e(r, ratio);
        const long double twoPi = 2 * std::numbers::pi_v<long double>;
        const long double perimeter = PerimeterByAgm(r * std::max(1.0, ratio), r * std::min(1.0, ratio));
        EXPECT_NEAR(e.Length(0, twoPi) / perimeter, 1.0L, 1e-12L);
        // A quarter from the major axis' end: a quarter of the perimeter by symmetry.
        EXPECT_NEAR(e.Length(0, twoPi / 4) / (perimeter / 4), 1.0L, 1e-12L);
        EXPECT_NEAR(e.Length(1.0L, 1.0L + twoPi) / perimeter, 1.0L, 1e-12L);
        for (const long double t : {0.001L, 0.3L, 1.5L, 3.0L, 6.0L}) {
            EXPECT_NEAR(e.ParameterAfter(0.25L, e.Length(0.25L, 0.25L + t)), 0.25L + t, 1e-12L);
            EXPECT_NEAR(e.ParameterBefore(0.25L, e.Length(0.25L - t, 0.25L)), 0.25L - t, 1e-12L);
        }
    }
}

TEST(EllipseArcLengthTest, DegenerateEllipsesEndInTime)
{
    // Flat to nothing: the ellipse is a segment run four times its half length; the speed
    // has a kink where the halving has to stop at the depth limit, on one side only.
    const long double twoPi = 2 * std::numbers::pi_v<long double>;
    EXPECT_NEAR(app::EllipseArcLength(3, 0).Length(0, twoPi) / 12, 1.0L, 1e-12L);
    EXPECT_NEAR(app::EllipseArcLength(3, 1e-9).Length(0, twoPi) / PerimeterByAgm(3, 3e-9), 1.0L, 1e-12L);
    EXPECT_NEAR(app::EllipseArcLength(3, 0).ParameterAfter(0, 6), std::numbers::pi_v<long double>, 1e-9L);
    EXPECT_EQ(app::EllipseArcLength(0, 0.5).Length(0, 1), 0);
    // A start parameter beyond any quarter-turn resolution (a damaged file) still ends.
    EXPECT_GE(app::EllipseArcLength(3, 0.5).Length(1e25L, 1e25L + 1e7L), 0);
}

// The reference: the speed integrated by adaptive Gauss-Legendre in extended precision
// with the C library's sine and cosine, each interval halved until its rule and its
// halves agree to 1e-18 of the ellipse; the parameter of a length by bisection on it.
class SlowArc {
public:
    SlowArc(long double r, long double ratio) : r_(r), ratio_(ratio)
    {
        for (int i = 0; i < kNodes; ++i) { // nodes and weights by Newton's method
            long double z = std::cos(std::numbers::pi_v<long double> * (i + 0.75L) / (kNodes + 0.5L)), dp = 0;
            for (int k = 0; k < 100; ++k) {
                long double p0 = 1, p1 = z;
                for (int n = 2; n <= kNodes; ++n)
                    std::tie(p0, p1) = std::pair(p1, ((2 * n - 1) * z * p1 - (n - 1) * p0) / n);
                dp = kNodes * (z * p1 - p0) / (z * z - 1);
                z -= p1 / dp;
            }
            x_[static_cast<size_t>(i)] = z;
            w_[static_cast<size_t>(i)] = 2 / ((1 - z * z) * dp * dp);
        }
    }

    long double Length(long double t0, long double t1) const
    {
        long double total = 0;
        const long double quarter = std::numbers::pi_v<long double> / 2;
        for (long double a = t0; a < t1;) { // in quarter turns: the speed's turns are their ends
            const long double b = std::min((std::floor(a / quarter + 1e-15L) + 1) * quarter, t1);
            total += Adaptive(a, b, Rule(a, b), 0);
            a = b;
        }
        return total;
    }

    // The parameter in [start, end] at length s from start: Newton's method inside a
    // bracket, bisection where a step leaves it.
    long double ParameterAt(long double start, long double end, long double s) const
    {
        long double lo = start, hi = end, t = start + (end - start) * s / Length(start, end);
        for (int i = 0; i < 100; ++i) {
            const long double f = Length(start, t) - s;
            (f < 0 ? lo : hi) = t;
            long double next = t - f / Speed(t);
            if (!(next > lo && next < hi))
                next = (lo + hi) / 2;
            if (std::fabs(next - t) <= 1e-19L * (1 + std::fabs(t)) || f == 0)
                break;
            t = next;
        }
        return t;
    }

private:
    static constexpr int kNodes = 20;
    long double Speed(long double t) const
    {
        return r_ * std::sqrt(std::sin(t) * std::sin(t) + ratio_ * ratio_ * std::cos(t) * std::cos(t));
    }
    long double Rule(long double a, long double b) const
    {
        long double sum = 0;
        for (size_t i = 0; i < kNodes; ++i)
            sum += w_[i] * Speed((a + b) / 2 + (b - a) / 2 * x_[i]);
        return sum * (b - a) / 2;
    }
    long double Adaptive(long double a, long double b, long double whole, int depth) const
    {
        const long double m = (a + b) / 2, left = Rule(a, m), right = Rule(m, b);
        if (depth >= 30 || std::fabs(left + right - whole) <= 1e-18L * r_)
            return left + right;
        return Adaptive(a, m, left, depth + 1) + Adaptive(m, b, right, depth + 1);
    }
    long double r_, ratio_;
    std::array<long double, kNodes> x_{}, w_{};
};

TEST(EllipseArcLengthTest, DivisionPointsMatchASlowIntegration)
{
    struct Case {
        const char* name;
        Ellipse e;
        double sa, ea;
        int32_t count; // equal arc length; 0: by the pitch
        double pitch;
    } cases[] = {
        {"whole ellipse, 7 parts", {0, 0, 40, 0.5, 0}, 0, 360, 7, 0},
        {"tilted arc off the origin, 13 parts", {1000.5, -250.25, 800, 0.3, 30}, 20, 250, 13, 0},
        {"flat arc over its sharp end", {0, 0, 50, 0.05, 15}, 150, 210, 5, 0},
        {"minor axis along x, by a pitch", {5, -3, 4, 2.5, 75}, 10, 200, 0, 1.1},
        {"far corner of a sheet, pitch 455", {84000, 59000, 3000, 0.7, 120}, 300, 100, 0, 455},
        {"whole flat ellipse, by a pitch", {0, 0, 100, 0.02, 0}, 0, 360, 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        jg.A_Arc(c.e.cx, c.e.cy, c.e.cr, c.sa, c.ea, c.e.he, c.e.ka);
        const JwwGaibu::TJwwEntArc& arc = jg.EntArc.at(0);
        const app::ArcSpan span = app::SpanOf(arc);
        const SlowArc slow(c.e.cr, c.e.he);
        const long double length = slow.Length(span.start, span.start + span.sweep);
        // The distances of the points from the start.
        std::vector<long double> at;
        if (c.count > 0) {
            for (int32_t k = 1; k < c.count; ++k)
                at.push_back(length * k / c.count);
            if (span.whole)
                at.push_back(length); // round to the start
        } else {
            for (long double s = span.whole ? 0 : c.pitch; s < length - 1e-9L; s += c.pitch)
                at.push_back(s);
        }
        const auto points = Points(jg, c.count > 0 ? WithArcLength(Count(c.count)) : Pitch(c.pitch));
        ASSERT_EQ(points.size(), at.size());
        const double size = std::max(std::fabs(c.e.cx), std::fabs(c.e.cy)) + c.e.cr * std::max(1.0, c.e.he);
        for (size_t k = 0; k < at.size(); ++k) {
            double x = 0, y = 0;
            app::ArcPointAt(arc, slow.ParameterAt(span.start, span.start + span.sweep, at[k]), x, y);
            EXPECT_NEAR(points[k].x, x, 1e-12 * size) << "point " << k;
            EXPECT_NEAR(points[k].y, y, 1e-12 * size) << "point " << k;
        }
    }
}

} // namespace
