// A division as its tests state it: the options, the points made, collected, compared
// and printed, and the curves as the tests compute them on their own (chords for
// ellipses, the arithmetic-geometric mean for their perimeters).
#pragma once

#include "app/division/Division.h"

#include "DivisionExercise.h"
#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
#include <ostream>
#include <vector>

namespace vemo_test {

using app::DivisionMode;
using app::DivisionOptions;
using JwwGaibu::TJGdata;

struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Point& p)
{
    return os << "(" << p.x << ", " << p.y << ")";
}

inline app::DivisionOptions Pitch(double pitch)
{
    app::DivisionOptions o;
    o.mode = app::DivisionMode::Pitch;
    o.pitch = pitch;
    return o;
}

// Every point of the division of jg with these options, in order (options without ticks).
inline std::vector<Point> Points(const JwwGaibu::TJGdata& jg, const app::DivisionOptions& o)
{
    std::vector<Point> points;
    const app::DivisionPlan plan = app::PlanDivision(jg, o);
    EXPECT_FALSE(plan.refusal);
    app::CarryOutDivision(jg, plan, {[&](double x, double y) { points.push_back({x, y}); }, nullptr});
    return points;
}

// The division sent as commands, as the exchange run sends it; the refusal, if any.
inline std::optional<app::DivisionRefusal> Send(JwwGaibu::TJGdata& jg, const app::DivisionOptions& o)
{
    const app::DivisionPlan plan = app::PlanDivision(jg, o);
    app::CarryOutDivision(jg, plan, CommandSink(jg));
    return plan.refusal;
}

inline DivisionOptions Count(int32_t count)
{
    return app::EqualParts(count);
}

inline DivisionOptions WithEnds(DivisionOptions o)
{
    o.ends = true;
    return o;
}

inline DivisionOptions WithArcLength(DivisionOptions o)
{
    o.arcLength = true;
    return o;
}

inline DivisionOptions WithChains(DivisionOptions o)
{
    o.chains = true;
    return o;
}

inline void ExpectNear(const std::vector<Point>& actual, const std::vector<Point>& expected, double tolerance)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t k = 0; k < actual.size(); ++k) {
        EXPECT_NEAR(actual[k].x, expected[k].x, tolerance) << "point " << k;
        EXPECT_NEAR(actual[k].y, expected[k].y, tolerance) << "point " << k;
    }
}

// ---- an ellipse, as the test sees it ------------------------------------------------------

struct Ellipse {
    double cx, cy, cr, he, ka; // ka in degrees

    long double Tilt() const { return ka * std::numbers::pi_v<long double> / 180; }

    // The point in the ellipse's own axes.
    void Local(const Point& p, long double& u, long double& v) const
    {
        const long double dx = p.x - cx, dy = p.y - cy;
        u = dx * std::cos(Tilt()) + dy * std::sin(Tilt());
        v = -dx * std::sin(Tilt()) + dy * std::cos(Tilt());
    }

    // How far p lies off the curve, measured along the major axis' scale.
    double OffCurve(const Point& p) const
    {
        long double u = 0, v = 0;
        Local(p, u, v);
        return static_cast<double>(std::fabs(std::hypot(u, v / he) - cr));
    }

    long double Parameter(const Point& p) const
    {
        long double u = 0, v = 0;
        Local(p, u, v);
        return std::atan2(v / he, u);
    }

    // Arc length between two parameters, as the limit of inscribed polygons: chord sums
    // with n and 2n chords, extrapolated (Richardson) to remove the h^2 term.
    long double Length(long double t0, long double t1) const
    {
        const auto chords = [&](int n) {
            long double sum = 0;
            long double px = cr * std::cos(t0), py = cr * he * std::sin(t0);
            for (int i = 1; i <= n; ++i) {
                const long double t = t0 + (t1 - t0) * i / n;
                const long double x = cr * std::cos(t), y = cr * he * std::sin(t);
                sum += std::hypot(x - px, y - py);
                px = x;
                py = y;
            }
            return sum;
        };
        return (4 * chords(8000) - chords(4000)) / 3;
    }
};

// Points lie on the ellipse and cut the span [start, start + sweep] (radians) into pieces
// of equal arc length, the points themselves being the inner cuts (plus the span's end
// when `last` says the last point is the end).
inline void ExpectEqualArcs(const Ellipse& e, const std::vector<Point>& points, long double start,
                     long double sweep, bool lastIsEnd)
{
    std::vector<long double> cuts{start};
    for (const Point& p : points) {
        EXPECT_LE(e.OffCurve(p), 1e-9 * e.cr);
        long double t = e.Parameter(p);
        while (t < cuts.back() - 1e-9)
            t += 2 * std::numbers::pi_v<long double>;
        cuts.push_back(t);
    }
    if (!lastIsEnd)
        cuts.push_back(start + sweep);
    else
        cuts.back() = start + sweep; // the full length ends exactly at the end
    const long double first = e.Length(cuts[0], cuts[1]);
    for (size_t k = 1; k + 1 < cuts.size(); ++k)
        EXPECT_NEAR(e.Length(cuts[k], cuts[k + 1]) / first, 1.0L, 1e-9) << "arc " << k;
}

// ---- arc length on its own ----------------------------------------------------------------

// Perimeter of the ellipse with semi-axes a, b by the arithmetic-geometric mean
// (Gauss-Kummer): 2 pi / M(a, b) × (a^2 - sum 2^(n-1) c_n^2).
inline long double PerimeterByAgm(long double a, long double b)
{
    long double an = a, bn = b, sum = (a * a - b * b) / 2, power = 0.5L;
    for (int n = 0; n < 30; ++n) {
        const long double c = (an - bn) / 2;
        const long double next = (an + bn) / 2;
        bn = std::sqrt(an * bn);
        an = next;
        power *= 2;
        sum += power * c * c;
    }
    return 2 * std::numbers::pi_v<long double> / an * (a * a - sum);
}

// ---- curves of every kind, as the tests see them -------------------------------------------

// A curve as the test sees it: its length and where a point on it lies along it, each
// computed here on its own (chords for ellipses), and its direction at a point.
struct KnownCurve {
    const char* name;
    std::function<void(TJGdata&)> add;
    long double length;
    std::function<long double(const Point&)> along;  // distance from the start
    std::function<Point(const Point&)> direction;    // a tangent (any length)
    std::function<double(const Point&)> off;         // how far a point lies off the curve
};

inline Point Towards(long double dx, long double dy)
{
    return {static_cast<double>(dx), static_cast<double>(dy)};
}

inline std::vector<KnownCurve> KnownCurves()
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    const Ellipse e{1, 2, 8, 0.5, 30};
    const long double eStart = 20 * pi / 180, eSweep = 250 * pi / 180;
    const auto ellipseAlong = [e, eStart](const Point& p) {
        long double t = e.Parameter(p);
        while (t < eStart - 1e-12)
            t += 2 * pi;
        return e.Length(eStart, t);
    };
    const auto ellipseDirection = [e](const Point& p) {
        long double u = 0, v = 0;
        e.Local(p, u, v);
        const long double a = e.cr, b = e.cr * e.he;
        const long double tu = -v / (b * b), tv = u / (a * a); // across the normal (u/a², v/b²)
        return Towards(tu * std::cos(e.Tilt()) - tv * std::sin(e.Tilt()),
                       tu * std::sin(e.Tilt()) + tv * std::cos(e.Tilt()));
    };
    // Line (0, 0)-(5, 0), then the half circle about (5, 2) up to (5, 4): 5 + 2 pi long.
    const auto chainAlong = [](const Point& p) -> long double {
        if (p.y <= 1e-12 && p.x <= 5 + 1e-12)
            return p.x;
        return 5 + 2 * (std::atan2(static_cast<long double>(p.y) - 2, static_cast<long double>(p.x) - 5) + pi / 2);
    };
    return {
        {"line", [](TJGdata& jg) { jg.A_Line(1, 1, 7, 9); }, 10,
         [](const Point& p) { return std::hypot(p.x - 1.0L, p.y - 1.0L); },
         [](const Point&) { return Point{6, 8}; },
         [](const Point& p) { return std::fabs(8 * (p.x - 1) - 6 * (p.y - 1)) / 10; }},
        {"circular arc", [](TJGdata& jg) { jg.A_Arc(3, 4, 5, 30, 200, 1, 0); }, 5 * 170 * pi / 180,
         [](const Point& p) {
             long double a = std::atan2(p.y - 4.0L, p.x - 3.0L) - 30 * pi / 180;
             while (a < -1e-12)
                 a += 2 * pi;
             return 5 * a;
         },
         [](const Point& p) { return Point{-(p.y - 4), p.x - 3}; },
         [](const Point& p) { return std::fabs(std::hypot(p.x - 3, p.y - 4) - 5); }},
        {"ellipse arc", [e](TJGdata& jg) { jg.A_Arc(e.cx, e.cy, e.cr, 20, 270, e.he, e.ka); },
         e.Length(eStart, eStart + eSweep), ellipseAlong, ellipseDirection,
         [e](const Point& p) { return e.OffCurve(p); }},
        {"chain of a line and an arc",
         [](TJGdata& jg) {
             jg.A_Line(0, 0, 5, 0);
             jg.A_Arc(5, 2, 2, 270, 90, 1, 0);
         },
         5 + 2 * pi, chainAlong,
         [](const Point& p) { return p.y <= 1e-12 && p.x <= 5 ? Point{1, 0} : Point{-(p.y - 2), p.x - 5}; },
         [](const Point& p) {
             return p.y <= 1e-12 && p.x <= 5 ? std::fabs(p.y) : std::fabs(std::hypot(p.x - 5, p.y - 2) - 2);
         }},
    };
}

inline DivisionOptions From(DivisionOptions o, app::PitchFrom from)
{
    o.from = from;
    return o;
}

inline DivisionOptions MaxSpacing(double spacing)
{
    DivisionOptions o;
    o.mode = DivisionMode::MaxSpacing;
    o.maxSpacing = spacing;
    return o;
}

} // namespace vemo_test
