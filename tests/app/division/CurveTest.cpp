// Every kind of curve divided by a pitch and by equal arc length, with and without its
// ends. Points are checked against properties the test computes on its own: on the
// curve, equal arc lengths between neighbours, how many.
#include "app/division/Division.h"

#include "DivisionTerms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vemo_test;

TEST(CurveTest, PitchOnLines)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2, pitch;
        bool ends;
        std::vector<Point> points;
    } cases[] = {
        {"divides the length exactly", 0, 0, 10, 0, 2.5, false, {{2.5, 0}, {5, 0}, {7.5, 0}}},
        {"leaves a rest", 0, 0, 10, 0, 3, false, {{3, 0}, {6, 0}, {9, 0}}},
        // From the end the user sees as the start: the left one, the lower one of a vertical
        // line, whichever way it was drawn; written in the line's own direction.
        {"drawn right to left: from its left end", 10, 0, 0, 0, 3, false, {{9, 0}, {6, 0}, {3, 0}}},
        {"drawn downwards: from its lower end", 0, 10, 0, 0, 3, false, {{0, 9}, {0, 6}, {0, 3}}},
        {"drawn to the upper left", 7, 9, 1, 1, 4, false, {{5.8, 7.4}, {3.4, 4.2}}},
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

TEST(CurveTest, PitchOnCirclesStartsAtParameterZero)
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

TEST(CurveTest, PitchOnCircularArcs)
{
    TJGdata jg;
    jg.A_Arc(0, 0, 10, 0, 90, 1, 0); // length 5 pi = 15.7
    const auto at = [](double t) { return Point{10 * std::cos(t), 10 * std::sin(t)}; };
    ExpectNear(Points(jg, Pitch(5)), {at(0.5), at(1.0), at(1.5)}, 1e-12);
    ExpectNear(Points(jg, WithEnds(Pitch(5))), {{10, 0}, at(0.5), at(1.0), at(1.5), {0, 10}}, 1e-12);
    ExpectNear(Points(jg, Pitch(20)), {}, 0);
}

TEST(CurveTest, PitchOnEllipsesByArcLength)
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


// ---- equal arc length ----------------------------------------------------------------------

TEST(CurveTest, EqualArcLengthOnEllipses)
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

// A count that is no whole number: parts of length / count from the start, the rest at
// the far end; round a circle from 0 degrees at that spacing.
TEST(CurveTest, FractionalCounts)
{
    const long double pi = std::numbers::pi_v<long double>;
    DivisionOptions o = Count(4);
    o.fraction = 4.5;
    {
        TJGdata jg; // 9-12-15: length 15, parts of 10 / 3
        jg.A_Line(1, 2, 10, 14);
        std::vector<Point> expected;
        for (int k = 1; k <= 4; ++k)
            expected.push_back({1 + 9.0 * k / 4.5, 2 + 12.0 * k / 4.5});
        ExpectNear(Points(jg, o), expected, 1e-9 * 14);
        const auto ends = Points(jg, WithEnds(o));
        ASSERT_EQ(ends.size(), 6u);
        EXPECT_EQ(ends.front(), (Point{1, 2}));
        EXPECT_EQ(ends.back(), (Point{10, 14}));
    }
    {
        TJGdata jg;
        jg.A_Circle(3, 4, 2);
        o.count = 2;
        o.fraction = 2.5;
        std::vector<Point> expected;
        for (int k = 0; k <= 2; ++k) { // 0, 144 and 288 degrees
            const long double a = 2 * pi * k / 2.5L;
            expected.push_back({static_cast<double>(3 + 2 * std::cos(a)), static_cast<double>(4 + 2 * std::sin(a))});
        }
        ExpectNear(Points(jg, o), expected, 1e-9 * 6);
        ExpectNear(Points(jg, WithEnds(o)), expected, 1e-9 * 6); // closed: no ends
    }
}

// Equal central angle: the rays from the centre to the points cut the arc's angle, seen
// in the drawing, into equal parts. The expected points come from the drawing's geometry
// alone: the ends' directions from the centre, their angle divided, and where each ray
// meets the ellipse, r = ab / sqrt((b cos psi)^2 + (a sin psi)^2) at psi from the axis.
TEST(CurveTest, EqualAngleOnEllipses)
{
    const long double pi = std::numbers::pi_v<long double>;
    struct Case {
        const char* name;
        Ellipse e;
        double sa, ea;
        int32_t count;
    } cases[] = {
        {"tilted arc", {3, -2, 5, 0.4, 30}, 20, 250, 5},
        {"tilted arc across 0", {100, 50, 8, 0.5, -65}, 300, 80, 7},
        {"minor axis along x", {0, 0, 3, 2.5, 10}, 10, 200, 4},
        {"mirrored, ratio -0.6", {1, 1, 10, 0.6, 15}, 30, 120, 3}, // he is negated below
        {"whole tilted ellipse", {-4, 7, 6, 0.3, 40}, 0, 360, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool mirrored = std::string(c.name).starts_with("mirrored");
        const long double he = mirrored ? -c.e.he : c.e.he;
        TJGdata jg;
        jg.A_Arc(c.e.cx, c.e.cy, c.e.cr, c.sa, c.ea, static_cast<double>(he), c.e.ka);
        const long double tilt = c.e.ka * pi / 180;
        const long double a = c.e.cr, b = std::fabs(c.e.cr * he);
        // The ends in the drawing, and their directions seen from the centre.
        const auto end = [&](double degrees) {
            const long double t = degrees * pi / 180, u = a * std::cos(t), v = he * a * std::sin(t);
            return Point{static_cast<double>(c.e.cx + u * std::cos(tilt) - v * std::sin(tilt)),
                         static_cast<double>(c.e.cy + u * std::sin(tilt) + v * std::cos(tilt))};
        };
        const bool whole = c.ea - c.sa == 360;
        const Point p0 = end(c.sa), p1 = end(c.ea);
        const long double from = std::atan2(p0.y - c.e.cy, p0.x - c.e.cx);
        long double sweep = std::atan2(p1.y - c.e.cy, p1.x - c.e.cx) - from;
        // The arc runs counter-clockwise in its parameter; mirrored, clockwise on the drawing.
        if (whole)
            sweep = 2 * pi;
        else if (!mirrored && sweep <= 0)
            sweep += 2 * pi;
        else if (mirrored && sweep >= 0)
            sweep -= 2 * pi;
        std::vector<Point> expected;
        const int32_t n = whole ? c.count : c.count - 1;
        for (int32_t k = 1; k <= n; ++k) {
            const long double angle = from + sweep * k / c.count, psi = angle - tilt;
            const long double r = a * b / std::hypot(b * std::cos(psi), a * std::sin(psi));
            expected.push_back({static_cast<double>(c.e.cx + r * std::cos(angle)),
                                static_cast<double>(c.e.cy + r * std::sin(angle))});
        }
        DivisionOptions o = Count(c.count);
        o.equalAngle = true;
        const double size = std::fabs(c.e.cx) + std::fabs(c.e.cy) + c.e.cr;
        ExpectNear(Points(jg, o), expected, 1e-9 * size);
        // It wins over arc length; the ends are the arc's own.
        o.arcLength = true;
        ExpectNear(Points(jg, o), expected, 1e-9 * size);
        if (!whole) {
            const auto withEnds = Points(jg, WithEnds(o));
            ASSERT_EQ(withEnds.size(), expected.size() + 2);
            ExpectNear({withEnds.front(), withEnds.back()}, {p0, p1}, 1e-9 * size);
        }
    }
}

// Where equal angles are equal parameter (circles, circular arcs) and where there is no
// angle to divide (a flattened ellipse), and on other modes, the division is the classic.
TEST(CurveTest, EqualAngleLeavesTheRestAsItWas)
{
    TJGdata jg;
    jg.A_Line(0, 0, 10, 3);
    jg.A_Circle(5, 5, 2);
    jg.A_Arc(0, 0, 10, 350, 10, 1, 0);
    jg.A_Arc(0, 0, 10, 0, 360, 1, 30);
    jg.A_Arc(0, 0, 10, 10, 100, 0, 30);
    DivisionOptions o = Count(7);
    o.equalAngle = true;
    EXPECT_EQ(Points(jg, o), Points(jg, Count(7)));
    jg.A_Arc(0, 0, 10, 10, 100, 0.5, 30);
    DivisionOptions pitch = Pitch(0.7);
    EXPECT_EQ(Points(jg, pitch), [&] { pitch.equalAngle = true; return Points(jg, pitch); }());
}

TEST(CurveTest, ArcLengthLeavesCirclesAndCircularArcsExact)
{
    TJGdata jg;
    jg.A_Circle(5, 5, 2);
    jg.A_Arc(0, 0, 10, 350, 10, 1, 0);
    jg.A_Arc(0, 0, 10, 0, 360, 1, 30);
    EXPECT_EQ(Points(jg, WithArcLength(Count(7))), Points(jg, Count(7)));
}

TEST(CurveTest, EndsOnOpenEntitiesOnly)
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

} // namespace
