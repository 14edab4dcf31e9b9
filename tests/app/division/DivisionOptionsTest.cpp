// The division beyond equal parts: pitch, equal arc length, end points and chains. Points
// are checked against properties the test computes on its own: on the curve, equal arc
// lengths between neighbours, how many.
#include "app/division/Division.h"
#include "app/division/EllipseArcLength.h"
#include "app/division/SpotSieve.h"

#include "DivisionTerms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <sstream>
#include <array>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using app::DivisionMode;
using app::DivisionOptions;
using JwwGaibu::TJGdata;

using vemo_test::Point;
using vemo_test::Points;

using vemo_test::Pitch;

DivisionOptions Count(int32_t count)
{
    return app::EqualParts(count);
}

DivisionOptions WithEnds(DivisionOptions o)
{
    o.ends = true;
    return o;
}

DivisionOptions WithArcLength(DivisionOptions o)
{
    o.arcLength = true;
    return o;
}

DivisionOptions WithChains(DivisionOptions o)
{
    o.chains = true;
    return o;
}

void ExpectNear(const std::vector<Point>& actual, const std::vector<Point>& expected, double tolerance)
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
void ExpectEqualArcs(const Ellipse& e, const std::vector<Point>& points, long double start,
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
long double PerimeterByAgm(long double a, long double b)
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

// ---- pitch ---------------------------------------------------------------------------------

TEST(DivisionOptionsTest, PitchOnLines)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2, pitch;
        bool ends;
        std::vector<Point> points;
    } cases[] = {
        {"divides the length exactly", 0, 0, 10, 0, 2.5, false, {{2.5, 0}, {5, 0}, {7.5, 0}}},
        {"leaves a rest", 0, 0, 10, 0, 3, false, {{3, 0}, {6, 0}, {9, 0}}},
        {"from the start point", 10, 0, 0, 0, 3, false, {{7, 0}, {4, 0}, {1, 0}}},
        {"slanted 3-4-5", 1, 1, 7, 9, 4, false, {{3.4, 4.2}, {5.8, 7.4}}},
        {"equal to the length", 0, 0, 10, 0, 10, false, {}},
        {"longer than the line", 0, 0, 10, 0, 25, false, {}},
        {"longer, with ends", 0, 0, 10, 0, 25, true, {{0, 0}, {10, 0}}},
        {"exact, with ends", 0, 0, 0, 6, 2, true, {{0, 0}, {0, 2}, {0, 4}, {0, 6}}},
        // The last point would lie 1e-11 pitches before the end: it is the end.
        {"within 1e-9 pitches of the end", 0, 0, 10, 0, 5 - 1e-10, false, {{5 - 1e-10, 0}}},
        {"just beyond the tolerance", 0, 0, 10, 0, 5 - 1e-7, false, {{5 - 1e-7, 0}, {10 - 2e-7, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        jg.A_Line(c.x1, c.y1, c.x2, c.y2);
        DivisionOptions o = Pitch(c.pitch);
        o.ends = c.ends;
        ExpectNear(Points(jg, o), c.points, 1e-12);
    }
}

TEST(DivisionOptionsTest, PitchOnCirclesStartsAtParameterZero)
{
    const double pi = std::numbers::pi;
    struct Case {
        const char* name;
        double pitch;
        std::vector<Point> points;
    } cases[] = {
        // Radius 2 around (5, 5): circumference 4 pi.
        {"a quarter turn", pi, {{7, 5}, {5, 7}, {3, 5}, {5, 3}}},
        {"divides the turn exactly, 3", 4 * pi / 3, {{7, 5}, {4, 5 + std::sqrt(3.0)}, {4, 5 - std::sqrt(3.0)}}},
        {"leaves a rest", 5, {{7, 5}, {5 + 2 * std::cos(2.5), 5 + 2 * std::sin(2.5)},
                              {5 + 2 * std::cos(5.0), 5 + 2 * std::sin(5.0)}}},
        {"the whole turn", 4 * pi, {{7, 5}}},
        {"longer than the circle", 100, {{7, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        jg.A_Circle(5, 5, 2);
        ExpectNear(Points(jg, Pitch(c.pitch)), c.points, 1e-12);
        ExpectNear(Points(jg, WithEnds(Pitch(c.pitch))), c.points, 1e-12); // closed: no ends
    }
}

TEST(DivisionOptionsTest, PitchOnCircularArcs)
{
    TJGdata jg;
    jg.A_Arc(0, 0, 10, 0, 90, 1, 0); // length 5 pi = 15.7
    const auto at = [](double t) { return Point{10 * std::cos(t), 10 * std::sin(t)}; };
    ExpectNear(Points(jg, Pitch(5)), {at(0.5), at(1.0), at(1.5)}, 1e-12);
    ExpectNear(Points(jg, WithEnds(Pitch(5))), {{10, 0}, at(0.5), at(1.0), at(1.5), {0, 10}}, 1e-12);
    ExpectNear(Points(jg, Pitch(20)), {}, 0);
}

TEST(DivisionOptionsTest, PitchOnEllipsesByArcLength)
{
    struct Case {
        const char* name;
        Ellipse e;
        double sa, ea, pitch;
    } cases[] = {
        {"tilted ellipse arc", {1, 2, 8, 0.5, 30}, 20, 250, 1.7},
        {"flat ellipse, ratio 0.05", {0, 0, 100, 0.05, -10}, 300, 100, 13},
        {"whole ellipse", {5, -3, 4, 0.4, 75}, 40, 40, 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        jg.A_Arc(c.e.cx, c.e.cy, c.e.cr, c.sa, c.ea, c.e.he, c.e.ka);
        const bool whole = c.sa == c.ea;
        const long double start = whole ? 0.0L : c.sa * std::numbers::pi_v<long double> / 180;
        long double sweep = (c.ea - c.sa) * std::numbers::pi_v<long double> / 180;
        if (sweep <= 0)
            sweep += 2 * std::numbers::pi_v<long double>;
        const auto points = Points(jg, Pitch(c.pitch));
        const long double length = c.e.Length(start, start + sweep);
        // Open: k pitch for k >= 1 before the end; closed: from 0.
        const auto expected = static_cast<size_t>(std::ceil(length / c.pitch) - (whole ? 0 : 1));
        ASSERT_EQ(points.size(), expected);
        std::vector<long double> t;
        for (const Point& p : points) {
            EXPECT_LE(c.e.OffCurve(p), 1e-9 * c.e.cr);
            long double pt = c.e.Parameter(p);
            while (pt < start - 1e-9)
                pt += 2 * std::numbers::pi_v<long double>;
            t.push_back(pt);
        }
        const size_t first = whole ? 1 : 0;
        if (whole) {
            EXPECT_NEAR(t[0], start, 1e-12);
        }
        for (size_t k = first; k < t.size(); ++k) {
            const long double from = k == 0 ? start : t[k - 1];
            EXPECT_NEAR(c.e.Length(from, t[k]) / c.pitch, 1.0L, 1e-9) << "point " << k;
        }
    }
}

TEST(DivisionOptionsTest, TooManyPointsOnOneEntityIsRefusedBeforeAnyPoint)
{
    struct Case {
        const char* name;
        double length, pitch;
        bool refused;
        int32_t index; // the first line too long for the pitch
    } cases[] = {
        {"9999 points", 10, 1e-3, false, 0},
        {"10000 points", 10.0005, 1e-3, false, 0},
        {"10001 points", 10.0015, 1e-3, true, 1},
        {"a tiny pitch: already the first line", 1e6, 1e-300, true, 0},
        {"an immense line", 1e300, 1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        jg.A_Line(0, 0, 1, 0); // fine on its own, and sent before the long one
        jg.A_Line(0, 5, c.length, 5);
        jg.A_Circle(0, 0, 1);
        int64_t called = 0;
        const app::DivisionPlan plan = app::PlanDivision(jg, Pitch(c.pitch));
        app::CarryOutDivision(jg, plan, {[&](double, double) { ++called; }, nullptr});
        const auto refusal = plan.refusal;
        ASSERT_EQ(refusal.has_value(), c.refused);
        ASSERT_EQ(plan.refusal.has_value(), c.refused);
        if (c.refused) {
            EXPECT_EQ(called, 0);
            EXPECT_EQ(refusal->kind, app::EntityKind::Line);
            EXPECT_EQ(refusal->index, c.index);
            EXPECT_GT(refusal->points, 10000);
            EXPECT_FALSE(refusal->chain);
            EXPECT_NE(app::RefusalMessage(*refusal).find(u"1 つの線に"), std::u16string::npos);
            vemo_test::Send(jg, Pitch(c.pitch));
            EXPECT_EQ(jg.t_MemN, 0); // nothing sent
        } else {
            EXPECT_EQ(called, plan.points);
            EXPECT_GE(called, 9999 + 1 + 1);
        }
    }
}

TEST(DivisionOptionsTest, BadOptionsAreNamed)
{
    EXPECT_FALSE(app::CheckDivisionOptions(Count(2)));
    EXPECT_FALSE(app::CheckDivisionOptions(Count(10000)));
    EXPECT_TRUE(app::CheckDivisionOptions(Count(1)));
    EXPECT_TRUE(app::CheckDivisionOptions(Count(10001)));
    EXPECT_FALSE(app::CheckDivisionOptions(Pitch(1e-300)));
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {0.0, -1.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_TRUE(app::CheckDivisionOptions(Pitch(bad))) << bad;
}

// ---- equal arc length ----------------------------------------------------------------------

TEST(DivisionOptionsTest, EqualArcLengthOnEllipses)
{
    struct Case {
        const char* name;
        Ellipse e;
        double sa, ea;
        int32_t count;
    } cases[] = {
        {"the demo ellipse, 6 parts", {0, 0, 40, 0.5, 0}, 0, 360, 6},
        {"tilted arc across 0", {1, 2, 8, 0.5, 30}, 300, 80, 7},
        {"flat ellipse, ratio 0.05", {10, 10, 50, 0.05, 15}, 0, 360, 12},
        {"flat arc over its sharp end", {0, 0, 50, 0.05, 0}, 150, 210, 5},
        {"minor axis along x, ratio 2.5", {0, 0, 3, 2.5, 0}, 10, 200, 9},
        {"many parts", {0, 0, 1000, 0.3, 45}, 0, 360, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        jg.A_Arc(c.e.cx, c.e.cy, c.e.cr, c.sa, c.ea, c.e.he, c.e.ka);
        const bool whole = std::fmod(c.ea - c.sa, 360.0) == 0;
        const long double start = whole ? 0.0L : c.sa * std::numbers::pi_v<long double> / 180;
        long double sweep = (c.ea - c.sa) * std::numbers::pi_v<long double> / 180;
        if (sweep <= 0)
            sweep += 2 * std::numbers::pi_v<long double>;
        const auto points = Points(jg, WithArcLength(Count(c.count)));
        ASSERT_EQ(points.size(), static_cast<size_t>(whole ? c.count : c.count - 1));
        if (c.count <= 20) {
            ExpectEqualArcs(c.e, points, start, sweep, whole);
            continue;
        }
        // Many parts: the test's own lengths are slow, so a few neighbours along the way.
        const long double part = c.e.Length(start, start + sweep) / c.count;
        for (const size_t k : {size_t{0}, size_t{444}, size_t{1000}, size_t{1998}}) {
            EXPECT_LE(c.e.OffCurve(points[k]), 1e-9 * c.e.cr);
            long double t0 = c.e.Parameter(points[k]), t1 = c.e.Parameter(points[k + 1]);
            if (t1 < t0)
                t1 += 2 * std::numbers::pi_v<long double>;
            EXPECT_NEAR(c.e.Length(t0, t1) / part, 1.0L, 1e-9) << "arc " << k;
        }
    }
}

TEST(DivisionOptionsTest, ArcLengthLeavesCirclesAndCircularArcsExact)
{
    TJGdata jg;
    jg.A_Circle(5, 5, 2);
    jg.A_Arc(0, 0, 10, 350, 10, 1, 0);
    jg.A_Arc(0, 0, 10, 0, 360, 1, 30);
    EXPECT_EQ(Points(jg, WithArcLength(Count(7))), Points(jg, Count(7)));
}

TEST(DivisionOptionsTest, EndsOnOpenEntitiesOnly)
{
    TJGdata jg;
    jg.A_Line(0, 0, 10, 0);
    jg.A_Circle(5, 5, 2);
    jg.A_Arc(0, 0, 10, 0, 90, 1, 0);
    jg.A_Arc(0, 0, 10, 0, 360, 0.5, 0);
    const std::vector<Point> classic = Points(jg, Count(4));
    const auto ends = Points(jg, WithEnds(Count(4)));
    ASSERT_EQ(ends.size(), classic.size() + 4);
    // Line: start, its 3 points, end; circle: unchanged; arc: start, 3 points, end;
    // whole ellipse: unchanged.
    EXPECT_EQ(ends[0], (Point{0, 0}));
    EXPECT_EQ(std::vector<Point>(ends.begin() + 1, ends.begin() + 4), std::vector<Point>(classic.begin(), classic.begin() + 3));
    EXPECT_EQ(ends[4], (Point{10, 0}));
    EXPECT_EQ(std::vector<Point>(ends.begin() + 5, ends.begin() + 9), std::vector<Point>(classic.begin() + 3, classic.begin() + 7));
    EXPECT_EQ(ends[9], (Point{10, 0}));
    EXPECT_NEAR(ends[13].x, 0, 1e-13); // the host's pi leaves a residue
    EXPECT_EQ(ends[13].y, 10);
    EXPECT_EQ(std::vector<Point>(ends.begin() + 14, ends.end()), std::vector<Point>(classic.begin() + 10, classic.end()));
}

// ---- chains --------------------------------------------------------------------------------

TEST(DivisionOptionsTest, ChainsAreDividedAsOnePath)
{
    const double pi = std::numbers::pi;
    const auto onArc = [](double t) { return Point{10 + 5 * std::cos(t), 5 * std::sin(t)}; };
    struct Case {
        const char* name;
        std::function<void(TJGdata&)> build;
        DivisionOptions options;
        std::vector<Point> points;
        double tolerance = 1e-12;
    } cases[] = {
        {"two lines, count 4: the joint once",
         [](TJGdata& jg) { jg.A_Line(0, 0, 4, 0); jg.A_Line(4, 0, 4, 4); },
         Count(4), {{2, 0}, {4, 0}, {4, 2}}},
        {"the second line stored backwards",
         [](TJGdata& jg) { jg.A_Line(0, 0, 4, 0); jg.A_Line(4, 4, 4, 0); },
         WithEnds(Count(2)), {{0, 0}, {4, 0}, {4, 4}}},
        {"runs in the direction of the first entity in file order",
         [](TJGdata& jg) { jg.A_Line(4, 0, 0, 0); jg.A_Line(4, 4, 4, 0); },
         Count(4), {{4, 2}, {4, 0}, {2, 0}}},
        {"a line and a circular arc, pitch",
         // Line 5 long, then a half circle of radius 5 (length 5 pi) over the top.
         [](TJGdata& jg) { jg.A_Line(0, 0, 5, 0); jg.A_Arc(10, 0, 5, 180, 0, 1, 0); },
         Pitch(4), {{4, 0}, onArc(pi + 0.6), onArc(pi + 1.4), onArc(pi + 2.2), onArc(pi + 3.0)}},
        {"a closed square, count 8: from the first start, like a circle",
         [](TJGdata& jg) {
             jg.A_Line(0, 0, 2, 0); jg.A_Line(2, 0, 2, 2); jg.A_Line(2, 2, 0, 2); jg.A_Line(0, 2, 0, 0);
         },
         WithEnds(Count(8)), {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
        {"a closed square, pitch 3",
         [](TJGdata& jg) {
             jg.A_Line(0, 0, 2, 0); jg.A_Line(2, 0, 2, 2); jg.A_Line(2, 2, 0, 2); jg.A_Line(0, 2, 0, 0);
         },
         Pitch(3), {{0, 0}, {2, 1}, {0, 2}}},
        {"ends within 1e-10 meet",
         [](TJGdata& jg) { jg.A_Line(0, 0, 4, 0); jg.A_Line(4 + 0.9e-10, -0.9e-10, 8, 0); },
         Count(2), {{4, 0}}, 1e-10},
        {"ends 2e-10 apart do not",
         [](TJGdata& jg) { jg.A_Line(0, 0, 4, 0); jg.A_Line(4 + 2e-10, 0, 8, 0); },
         Count(2), {{2, 0}, {6 + 1e-10, 0}}},
        {"a branch: three ends at one point join none",
         [](TJGdata& jg) { jg.A_Line(0, 0, 4, 0); jg.A_Line(4, 0, 8, 0); jg.A_Line(4, 0, 4, 4); },
         Count(2), {{2, 0}, {6, 0}, {4, 2}}},
        {"a branch ends the paths through it, the rest still chains",
         [](TJGdata& jg) {
             jg.A_Line(0, 0, 4, 0); jg.A_Line(4, 0, 8, 0); jg.A_Line(4, 0, 4, 4); jg.A_Line(4, 4, 4, 8);
         },
         Count(2), {{2, 0}, {6, 0}, {4, 4}}},
        {"circles are never chained",
         [](TJGdata& jg) { jg.A_Line(0, 0, 4, 0); jg.A_Circle(6, 0, 2); },
         Count(2), {{2, 0}, {8, 0}, {4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        c.build(jg);
        ExpectNear(Points(jg, WithChains(c.options)), c.points, c.tolerance);
    }
}

TEST(DivisionOptionsTest, ChainsTakeThePlaceOfTheirFirstEntityInFileOrder)
{
    TJGdata jg;
    jg.A_Line(100, 0, 102, 0);          // line 0: on its own
    jg.A_Arc(0, 0, 1, 0, 180, 1, 0);    // arc 0: first of the chain (file order), ends at (-1, 0)
    jg.A_Circle(50, 50, 1);
    jg.A_Line(-1, 0, -1, -2);           // line 1: continues arc 0
    jg.A_Line(200, 0, 202, 0);          // line 2: on its own
    const auto points = Points(jg, WithChains(Count(2)));
    // Lines (the chain's line is skipped), circles, then the chain at arc 0's place.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0], (Point{101, 0}));
    EXPECT_EQ(points[1], (Point{201, 0}));
    EXPECT_EQ(points[2], (Point{51, 50}));
    EXPECT_EQ(points[3], (Point{49, 50}));
    // Half of (pi + 2) from the arc's start (1, 0): on the arc, at parameter (pi + 2) / 2.
    const double t = (std::numbers::pi + 2) / 2;
    EXPECT_NEAR(points[4].x, std::cos(t), 1e-12);
    EXPECT_NEAR(points[4].y, std::sin(t), 1e-12);
}

TEST(DivisionOptionsTest, ChainOfALineAndAnEllipticalArcByTrueArcLength)
{
    // A line from (-20, 5) to (0, 5), the point of parameter 90° of the ellipse
    // (10 cos t, 5 sin t), then the ellipse's arc from 90° to 180°, which starts there.
    const Ellipse e{0, 0, 10, 0.5, 0};
    TJGdata jg;
    jg.A_Line(-20, 5, 0, 5);
    jg.A_Arc(0, 0, 10, 90, 180, 0.5, 0);
    const long double pi = std::numbers::pi_v<long double>;
    const long double arc = e.Length(pi / 2, pi);
    const long double total = 20 + arc;
    const int32_t count = 7;
    const auto points = Points(jg, WithEnds(WithChains(Count(count))));
    ASSERT_EQ(points.size(), static_cast<size_t>(count + 1));
    EXPECT_EQ(points.front(), (Point{-20, 5}));
    EXPECT_NEAR(points.back().x, -10, 1e-12);
    EXPECT_NEAR(points.back().y, 0, 1e-12);
    // Every point at k × total / count along the path, measured by the test itself.
    for (int32_t k = 1; k < count; ++k) {
        const Point& p = points[static_cast<size_t>(k)];
        const long double s = total * k / count;
        if (s <= 20) {
            EXPECT_NEAR(p.x, -20 + static_cast<double>(s), 1e-12) << "point " << k;
            EXPECT_EQ(p.y, 5) << "point " << k;
        } else {
            EXPECT_LE(e.OffCurve(p), 1e-9 * e.cr) << "point " << k;
            long double t = e.Parameter(p);
            EXPECT_NEAR(e.Length(pi / 2, t) / (s - 20), 1.0L, 1e-9) << "point " << k;
        }
    }
}

TEST(DivisionOptionsTest, PitchOnAChainCountsItsWholeLength)
{
    TJGdata jg;
    jg.A_Line(0, 0, 6, 0);
    jg.A_Line(6, 0, 6, 6);
    const DivisionOptions o = WithChains(Pitch(1e-3));
    EXPECT_FALSE(app::PlanDivision(jg, Pitch(1e-3)).refusal); // 5999 each
    const app::DivisionPlan plan = app::PlanDivision(jg, o);
    EXPECT_EQ(app::CarryOutDivision(jg, plan, {[](double, double) { ADD_FAILURE(); }, nullptr}).points, 0);
    const auto refusal = plan.refusal;
    ASSERT_TRUE(refusal); // 11999 on the one path
    EXPECT_EQ(refusal->kind, app::EntityKind::Line);
    EXPECT_EQ(refusal->index, 0);
    EXPECT_TRUE(refusal->chain);
    EXPECT_NE(app::RefusalMessage(*refusal).find(u"つながった線"), std::u16string::npos);
    EXPECT_EQ(app::PlanDivision(jg, WithChains(Pitch(4))).points, 2); // 4, 8 along 12
}

// ---- placement, maximum spacing, ticks, one mark per spot ---------------------------------

// A curve as the test sees it: its length and where a point on it lies along it, each
// computed here on its own (chords for ellipses), and its direction at a point.
struct Curve {
    const char* name;
    std::function<void(TJGdata&)> add;
    long double length;
    std::function<long double(const Point&)> along;  // distance from the start
    std::function<Point(const Point&)> direction;    // a tangent (any length)
    std::function<double(const Point&)> off;         // how far a point lies off the curve
};

Point Towards(long double dx, long double dy)
{
    return {static_cast<double>(dx), static_cast<double>(dy)};
}

std::vector<Curve> Curves()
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

DivisionOptions From(DivisionOptions o, app::PitchFrom from)
{
    o.from = from;
    return o;
}

DivisionOptions MaxSpacing(double spacing)
{
    DivisionOptions o;
    o.mode = DivisionMode::MaxSpacing;
    o.maxSpacing = spacing;
    return o;
}

TEST(DivisionMarksTest, PlacedPitchesOnEveryKind)
{
    for (const Curve& c : Curves()) {
        for (const bool arcLength : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (arcLength ? ", arc length" : ""));
            TJGdata jg;
            c.add(jg);
            const double pitch = 1.7;
            DivisionOptions o = WithChains(Pitch(pitch));
            o.arcLength = arcLength;
            const auto start = Points(jg, o);
            const auto centre = Points(jg, From(o, app::PitchFrom::Centre));
            const auto end = Points(jg, From(o, app::PitchFrom::End));
            ASSERT_EQ(centre.size(), start.size());
            ASSERT_EQ(end.size(), start.size());
            ASSERT_GE(start.size(), 3u);
            for (const auto* points : {&start, &centre, &end}) {
                for (size_t k = 0; k < points->size(); ++k) {
                    EXPECT_LE(c.off((*points)[k]), 1e-9) << "point " << k;
                    if (k > 0) {
                        EXPECT_NEAR(c.along((*points)[k]) - c.along((*points)[k - 1]), pitch, 1e-9) << "point " << k;
                    }
                }
            }
            // Centred: as far from the start to the first as from the last to the end.
            EXPECT_NEAR(c.along(centre.front()), c.length - c.along(centre.back()), 1e-9);
            // From the end: the last one pitch before the end; start: the first at the pitch.
            EXPECT_NEAR(c.length - c.along(end.back()), pitch, 1e-9);
            EXPECT_NEAR(c.along(start.front()), pitch, 1e-9);
        }
    }
}

TEST(DivisionMarksTest, PlacementOnTenLongLinesAndClosedCurves)
{
    TJGdata line;
    line.A_Line(0, 0, 10, 0);
    ExpectNear(Points(line, From(Pitch(3), app::PitchFrom::Centre)), {{2, 0}, {5, 0}, {8, 0}}, 1e-12);
    ExpectNear(Points(line, From(Pitch(3), app::PitchFrom::End)), {{1, 0}, {4, 0}, {7, 0}}, 1e-12);
    // Exact multiple: the end is no point, and centred the same as from the start.
    TJGdata nine;
    nine.A_Line(0, 0, 9, 0);
    ExpectNear(Points(nine, From(Pitch(3), app::PitchFrom::Centre)), {{3, 0}, {6, 0}}, 1e-12);
    ExpectNear(Points(nine, WithEnds(From(Pitch(3), app::PitchFrom::End))), {{0, 0}, {3, 0}, {6, 0}, {9, 0}}, 1e-12);
    // A circle, a whole ellipse and a closed chain have no ends: they keep the start.
    TJGdata closed;
    closed.A_Circle(0, 0, 2);
    closed.A_Arc(10, 0, 3, 0, 360, 0.5, 10);
    closed.A_Line(20, 0, 24, 0);
    closed.A_Line(24, 0, 24, 3);
    closed.A_Line(24, 3, 20, 0);
    const DivisionOptions o = WithChains(Pitch(0.7));
    EXPECT_EQ(Points(closed, From(o, app::PitchFrom::Centre)), Points(closed, o));
    EXPECT_EQ(Points(closed, From(o, app::PitchFrom::End)), Points(closed, o));
}

TEST(DivisionMarksTest, MaximumSpacingCountsAtMultiplesAndJustAbove)
{
    const long double pi = std::numbers::pi_v<long double>;
    const long double perimeter = PerimeterByAgm(6, 2.4);
    struct Case {
        const char* name;
        std::function<void(TJGdata&)> add;
        double spacing;
        bool arcLength;
        size_t points;
        int32_t parts; // the count whose equal parts these are
    } cases[] = {
        {"line 9 by 3", [](TJGdata& jg) { jg.A_Line(0, 0, 9, 0); }, 3, false, 2, 3},
        {"line 9 by just under 3", [](TJGdata& jg) { jg.A_Line(0, 0, 9, 0); }, 3 * (1 - 1e-7), false, 3, 4},
        {"line 0.3 by 0.1", [](TJGdata& jg) { jg.A_Line(0, 0, 0.3, 0); }, 0.1, false, 2, 3},
        {"line no longer than the spacing", [](TJGdata& jg) { jg.A_Line(0, 0, 2, 0); }, 2, false, 0, 1},
        {"line shorter", [](TJGdata& jg) { jg.A_Line(0, 0, 1, 0); }, 5, false, 0, 1},
        {"circle in quarters", [](TJGdata& jg) { jg.A_Circle(0, 0, 2); }, static_cast<double>(pi), false, 4, 4},
        {"circle just above", [](TJGdata& jg) { jg.A_Circle(0, 0, 2); }, static_cast<double>(pi) * (1 - 1e-7), false, 5, 5},
        {"circle within the spacing", [](TJGdata& jg) { jg.A_Circle(0, 0, 2); }, 100, false, 1, 1},
        {"quarter arc by half", [](TJGdata& jg) { jg.A_Arc(0, 0, 2, 0, 90, 1, 0); }, static_cast<double>(pi / 2), false, 1, 2},
        {"quarter arc just above", [](TJGdata& jg) { jg.A_Arc(0, 0, 2, 0, 90, 1, 0); }, static_cast<double>(pi / 2) * (1 - 1e-7), false, 2, 3},
        {"ellipse in sixths, arc length", [&](TJGdata& jg) { jg.A_Arc(0, 0, 6, 0, 360, 0.4, 0); }, static_cast<double>(perimeter / 6), true, 6, 6},
        {"ellipse just above, arc length", [&](TJGdata& jg) { jg.A_Arc(0, 0, 6, 0, 360, 0.4, 0); }, static_cast<double>(perimeter / 6) * (1 - 1e-7), true, 7, 7},
        {"ellipse in sixths, parameter", [&](TJGdata& jg) { jg.A_Arc(0, 0, 6, 0, 360, 0.4, 0); }, static_cast<double>(perimeter / 6), false, 6, 6},
        {"chain of 3 and 3 by 2", [](TJGdata& jg) { jg.A_Line(0, 0, 3, 0); jg.A_Line(3, 0, 3, 3); }, 2, false, 2, 3},
        {"chain just above", [](TJGdata& jg) { jg.A_Line(0, 0, 3, 0); jg.A_Line(3, 0, 3, 3); }, 2 * (1 - 1e-7), false, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        c.add(jg);
        DivisionOptions o = WithChains(MaxSpacing(c.spacing));
        o.arcLength = c.arcLength;
        const auto points = Points(jg, o);
        ASSERT_EQ(points.size(), c.points);
        // Equal parts by the same rule as a count: the same points as that count gives.
        if (c.parts >= 2) {
            DivisionOptions count = WithChains(Count(c.parts));
            count.arcLength = c.arcLength;
            EXPECT_EQ(points, Points(jg, count));
        }
    }
}

TEST(DivisionMarksTest, MaximumSpacingKeepsThePerEntityLimit)
{
    TJGdata jg;
    jg.A_Line(0, 0, 10002, 0);
    EXPECT_TRUE(app::PlanDivision(jg, MaxSpacing(1)).refusal); // 10002 parts: 10001 inner points
    TJGdata fits;
    fits.A_Line(0, 0, 10001, 0);
    EXPECT_FALSE(app::PlanDivision(fits, MaxSpacing(1)).refusal);
    EXPECT_EQ(app::PlanDivision(fits, MaxSpacing(1)).points, 10000);
}

// Every tick line the division sends: "x1 y1 x2 y2".
std::vector<std::array<double, 4>> SentTicks(TJGdata& jg, const DivisionOptions& o)
{
    const int32_t before = jg.t_MemN;
    EXPECT_FALSE(vemo_test::Send(jg, o));
    std::vector<std::array<double, 4>> ticks;
    for (int32_t i = before; i < jg.t_MemN; ++i) {
        const std::u16string& line = jg.t_Mem[static_cast<size_t>(i)];
        std::istringstream in(std::string(line.begin(), line.end()));
        std::array<double, 4> t{};
        EXPECT_TRUE(in >> t[0] >> t[1] >> t[2] >> t[3]) << std::string(line.begin(), line.end());
        ticks.push_back(t);
    }
    return ticks;
}

TEST(DivisionMarksTest, TicksAreAcrossTheCurveCentredAndOfTheirLength)
{
    for (const Curve& c : Curves()) {
        for (const bool arcLength : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (arcLength ? ", arc length" : ""));
            TJGdata jg;
            c.add(jg);
            jg.S_Init();
            DivisionOptions o = WithEnds(WithChains(Count(7)));
            o.arcLength = arcLength;
            o.tick = 0.8;
            const auto ticks = SentTicks(jg, o);
            ASSERT_EQ(ticks.size(), 6u + 2u); // the ends get ticks too
            for (const auto& [x1, y1, x2, y2] : ticks) {
                const Point mid{(x1 + x2) / 2, (y1 + y2) / 2};
                EXPECT_LE(c.off(mid), 1e-9);
                EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), 0.8, 1e-9);
                const Point d = c.direction(mid);
                const double cosine = ((x2 - x1) * d.x + (y2 - y1) * d.y) / (0.8 * std::hypot(d.x, d.y));
                EXPECT_NEAR(cosine, 0, 1e-9) << mid;
            }
        }
    }
    // A 10-long line along x in 4: three vertical ticks of 1 at 2.5, 5 and 7.5.
    TJGdata line;
    line.A_Line(0, 0, 10, 0);
    line.S_Init();
    DivisionOptions o = Count(4);
    o.tick = 1;
    const auto ticks = SentTicks(line, o);
    ASSERT_EQ(ticks.size(), 3u);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(ticks[k], (std::array<double, 4>{2.5 * (k + 1), 0.5, 2.5 * (k + 1), -0.5}));
}

TEST(DivisionMarksTest, OneMarkPerSpot)
{
    struct Case {
        const char* name;
        std::function<void(TJGdata&)> add;
        DivisionOptions options;
        size_t written;
    } cases[] = {
        {"two lines sharing an end",
         [](TJGdata& jg) { jg.A_Line(0, 0, 10, 0); jg.A_Line(10, 0, 10, 10); }, WithEnds(Count(2)), 5},
        {"a square of lines, ends at every corner",
         [](TJGdata& jg) {
             jg.A_Line(0, 0, 1, 0); jg.A_Line(1, 0, 1, 1); jg.A_Line(1, 1, 0, 1); jg.A_Line(0, 1, 0, 0);
         },
         WithEnds(Count(2)), 8},
        {"the square as a closed chain: a point at each corner once",
         [](TJGdata& jg) {
             jg.A_Line(0, 0, 1, 0); jg.A_Line(1, 0, 1, 1); jg.A_Line(1, 1, 0, 1); jg.A_Line(0, 1, 0, 0);
         },
         WithChains(Count(4)), 4},
        // The circle's points lie at 0, 1, 2, ... 6 radians: the first, (1, 0.5), is the
        // square's point halfway up its second side; the others are nobody's.
        {"the closed chain and a circle touching it",
         [](TJGdata& jg) {
             jg.A_Line(0, 0, 1, 0); jg.A_Line(1, 0, 1, 1); jg.A_Line(1, 1, 0, 1); jg.A_Line(0, 1, 0, 0);
             jg.A_Circle(0.5, 0.5, 0.5);
         },
         WithChains(Pitch(0.5)), 8 + 7 - 1},
        {"ends 0.5e-10 apart are one spot",
         [](TJGdata& jg) { jg.A_Line(0, 0, 10, 0); jg.A_Line(10 + 0.5e-10, 0.5e-10, 10, 10); }, WithEnds(Count(2)), 5},
        {"ends 2e-10 apart are two",
         [](TJGdata& jg) { jg.A_Line(0, 0, 10, 0); jg.A_Line(10 + 2e-10, 0, 10, 10); }, WithEnds(Count(2)), 6},
    };
    for (Case& c : cases) {
        for (const bool ticks : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (ticks ? ", ticks" : ""));
            TJGdata jg;
            c.add(jg);
            jg.S_Init();
            DivisionOptions o = c.options;
            o.unique = true;
            o.tick = ticks ? 0.1 : 0;
            std::vector<Point> written;
            const app::MarkSink sink{
                [&](double x, double y) { written.push_back({x, y}); },
                [&](double x1, double y1, double x2, double y2) { written.push_back({(x1 + x2) / 2, (y1 + y2) / 2}); }};
            const app::DivisionPlan plan = app::PlanDivision(jg, o);
            EXPECT_FALSE(plan.refusal);
            EXPECT_EQ(app::CarryOutDivision(jg, plan, sink).points, static_cast<int64_t>(c.written));
            EXPECT_EQ(written.size(), c.written);
            for (size_t i = 0; i < written.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(std::fabs(written[i].x - written[j].x) <= 1e-10 + 1e-12
                                 && std::fabs(written[i].y - written[j].y) <= 1e-10 + 1e-12)
                        << written[i] << " " << written[j];
            // The same through the real command buffer.
            const int32_t before = jg.t_MemN;
            vemo_test::Send(jg, o);
            EXPECT_EQ(static_cast<size_t>(jg.t_MemN - before), c.written);
        }
    }
}

TEST(DivisionMarksTest, SpotSieveByBothCoordinates)
{
    app::SpotSieve sieve;
    EXPECT_TRUE(sieve.Admit(0, 0));
    EXPECT_FALSE(sieve.Admit(1e-10, -1e-10));
    EXPECT_TRUE(sieve.Admit(1e-10, 3e-10));
    EXPECT_TRUE(sieve.Admit(-3e-10, 0));
    EXPECT_FALSE(sieve.Admit(-3e-10, 0));
    EXPECT_TRUE(sieve.Admit(1e300, -1e300));
    EXPECT_FALSE(sieve.Admit(1e300, -1e300));
}

} // namespace
