// Chains of lines and arcs divided as one path, by its total length, arcs by their true
// arc length.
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

TEST(PathTest, ChainsAreDividedAsOnePath)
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

TEST(PathTest, ChainsTakeThePlaceOfTheirFirstEntityInFileOrder)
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

TEST(PathTest, ChainOfALineAndAnEllipticalArcByTrueArcLength)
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

TEST(PathTest, PitchOnAChainCountsItsWholeLength)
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

} // namespace
