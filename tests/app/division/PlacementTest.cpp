// Where the points lie for every mode: a placed pitch, a maximum spacing, and the
// per-entity limit that refuses a division before any point.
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

TEST(PlacementTest, TooManyPointsOnOneEntityIsRefusedBeforeAnyPoint)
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

TEST(PlacementTest, PlacedPitchesOnEveryKind)
{
    for (const KnownCurve& c : KnownCurves()) {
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

TEST(PlacementTest, PlacementOnTenLongLinesAndClosedCurves)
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

TEST(PlacementTest, MaximumSpacingCountsAtMultiplesAndJustAbove)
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

TEST(PlacementTest, MaximumSpacingKeepsThePerEntityLimit)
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

} // namespace
