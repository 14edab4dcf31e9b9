// Where a pitch and a fractional count start: the end nearest the picked base point, or the
// end the user sees as the start (a line's left end, an arc's start angle). The expected
// points are worked out here from the drawing: distances along a line, angles on a circle.
#include "app/division/Division.h"

#include "DivisionTerms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using namespace vemo_test;

void Pick(TJGdata& jg, double x, double y)
{
    jg.IPoints[1] = {true, x, y, 1};
    jg.IPointN = 1;
}

DivisionOptions From(DivisionOptions o, app::PitchFrom from)
{
    o.from = from;
    return o;
}

DivisionOptions Fraction(double count)
{
    DivisionOptions o = Count(static_cast<int32_t>(count));
    o.fraction = count;
    return o;
}

// Points at angles (radians) on the circle about (cx, cy) of radius r.
std::vector<Point> OnCircle(double cx, double cy, double r, std::initializer_list<long double> angles)
{
    std::vector<Point> points;
    for (const long double a : angles)
        points.push_back({static_cast<double>(cx + r * std::cos(a)), static_cast<double>(cy + r * std::sin(a))});
    return points;
}

TEST(PitchStartTest, ABasePointNearEitherEndOfALine)
{
    using app::PitchFrom;
    struct Case {
        const char* name;
        double x1, y1, x2, y2; // drawn this way
        DivisionOptions options;
        std::optional<Point> base;
        std::vector<Point> points; // in the line's own direction
    } cases[] = {
        // 10 long on y = 1 from x = 2 to 12, pitch 3.
        {"near the start", 2, 1, 12, 1, From(Pitch(3), PitchFrom::Nearest), Point{1.9, 0.8}, {{5, 1}, {8, 1}, {11, 1}}},
        {"near the end", 2, 1, 12, 1, From(Pitch(3), PitchFrom::Nearest), Point{12.1, 1.2}, {{3, 1}, {6, 1}, {9, 1}}},
        {"near the end, drawn the other way", 12, 1, 2, 1, From(Pitch(3), PitchFrom::Nearest), Point{12.1, 1.2},
         {{9, 1}, {6, 1}, {3, 1}}},
        {"beyond the end on the line", 2, 1, 12, 1, From(Pitch(3), PitchFrom::Nearest), Point{40, 1}, {{3, 1}, {6, 1}, {9, 1}}},
        {"from the end: the right one, drawn right to left", 12, 1, 2, 1, From(Pitch(3), PitchFrom::End), std::nullopt,
         {{9, 1}, {6, 1}, {3, 1}}},
        {"from the end: the upper one of a vertical line", 0, 0, 0, 10, From(Pitch(3), PitchFrom::End), std::nullopt,
         {{0, 1}, {0, 4}, {0, 7}}},
        {"the base point does not move a start", 2, 1, 12, 1, Pitch(3), Point{12, 1}, {{5, 1}, {8, 1}, {11, 1}}},
        {"centred: as it was", 12, 1, 2, 1, From(Pitch(3), PitchFrom::Centre), Point{12, 1}, {{10, 1}, {7, 1}, {4, 1}}},
        // 3-4-5 slope, length 15, count 4.5: parts of 10 / 3 along it.
        {"4.5 from the left end", 10, 13, 1, 1, Fraction(4.5), std::nullopt,
         {{1 + 9 * 4 / 4.5, 1 + 12 * 4 / 4.5}, {1 + 9 * 3 / 4.5, 1 + 12 * 3 / 4.5}, {1 + 9 * 2 / 4.5, 1 + 12 * 2 / 4.5},
          {1 + 9 / 4.5, 1 + 12 / 4.5}}},
        {"4.5 from the end near the base point", 1, 1, 10, 13, Fraction(4.5), Point{10, 14},
         {{10 - 9 * 4 / 4.5, 13 - 12 * 4 / 4.5}, {10 - 9 * 3 / 4.5, 13 - 12 * 3 / 4.5}, {10 - 9 * 2 / 4.5, 13 - 12 * 2 / 4.5},
          {10 - 9 / 4.5, 13 - 12 / 4.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        jg.A_Line(c.x1, c.y1, c.x2, c.y2);
        if (c.base)
            Pick(jg, c.base->x, c.base->y);
        ExpectNear(Points(jg, c.options), c.points, 1e-9 * 15);
    }
}

TEST(PitchStartTest, ABasePointNearEitherEndOfAnArc)
{
    using app::PitchFrom;
    const long double h = std::numbers::pi_v<long double> / 2;
    struct Case {
        const char* name;
        double sa, ea;
        DivisionOptions options;
        std::optional<Point> base;
        std::vector<Point> points;
    } cases[] = {
        // Radius 10 about (5, -3), pitch 5: half a radian apart.
        {"near the start", 0, 90, From(Pitch(5), PitchFrom::Nearest), Point{15, -2}, OnCircle(5, -3, 10, {0.5, 1, 1.5})},
        {"near the end", 0, 90, From(Pitch(5), PitchFrom::Nearest), Point{6, 8},
         OnCircle(5, -3, 10, {h - 1.5, h - 1, h - 0.5})},
        // An arc starts at its start angle, even where that is its right end.
        {"from its start angle", 90, 180, Pitch(5), std::nullopt, OnCircle(5, -3, 10, {h + 0.5, h + 1, h + 1.5})},
        {"from its end angle", 90, 180, From(Pitch(5), PitchFrom::End), std::nullopt,
         OnCircle(5, -3, 10, {2 * h - 1.5, 2 * h - 1, 2 * h - 0.5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        jg.A_Arc(5, -3, 10, c.sa, c.ea, 1, 0);
        if (c.base)
            Pick(jg, c.base->x, c.base->y);
        ExpectNear(Points(jg, c.options), c.points, 1e-9 * 18);
    }
}

TEST(PitchStartTest, AnOpenChainFromItsLeftEndAClosedPathFromItsStart)
{
    TJGdata jg;
    jg.A_Line(10, 0, 5, 0);
    jg.A_Line(5, 0, 0, 0);
    ExpectNear(Points(jg, WithChains(Pitch(3))), {{9, 0}, {6, 0}, {3, 0}}, 1e-12);
    TJGdata circle;
    circle.A_Circle(0, 0, 2);
    Pick(circle, -2, 0); // closed: no end to be near
    ExpectNear(Points(circle, From(Pitch(std::numbers::pi), app::PitchFrom::Nearest)),
               {{2, 0}, {0, 2}, {-2, 0}, {0, -2}}, 1e-12);
}

TEST(PitchStartTest, NearestWithoutAPickedPointSaysWhatToPick)
{
    for (const double x : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        TJGdata jg;
        jg.A_Line(0, 0, 10, 0);
        if (std::isnan(x))
            Pick(jg, x, 0); // a point that is none is no base point
        const app::DivisionPlan plan = app::PlanDivision(jg, From(Pitch(3), app::PitchFrom::Nearest));
        ASSERT_TRUE(plan.refusal);
        EXPECT_EQ(plan.refusal->reason, app::DivisionRefusal::Reason::NoBasePoint);
        EXPECT_EQ(plan.points, 0);
        EXPECT_NE(app::RefusalMessage(*plan.refusal).find(u"基準点"), std::u16string::npos);
        EXPECT_NE(app::RefusalMessage(*plan.refusal).find(u"クリック"), std::u16string::npos);
    }
}

// Huge coordinates and base points: a point that is finite, never one that is not.
TEST(PitchStartTest, HugeCoordinatesWriteNothingNotFinite)
{
    TJGdata jg;
    jg.A_Line(1e300, 0, -1e300, 1);
    jg.A_Line(0, 0, 10, 0);
    Pick(jg, 1.7e308, -1.7e308);
    DivisionOptions o = From(Pitch(1e298), app::PitchFrom::Nearest);
    for (const Point& p : Points(jg, o)) {
        EXPECT_TRUE(std::isfinite(p.x));
        EXPECT_TRUE(std::isfinite(p.y));
    }
    for (const Point& p : Points(jg, Fraction(2.5))) {
        EXPECT_TRUE(std::isfinite(p.x));
        EXPECT_TRUE(std::isfinite(p.y));
    }
}

} // namespace
