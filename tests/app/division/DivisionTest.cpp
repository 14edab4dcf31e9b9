// The division step: which points, in which order, rounded where the host's own tool
// rounds them.
#include "app/division/Division.h"

#include "DivisionExercise.h"
#include "DivisionTerms.h"
#include "FuzzFindings.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using JwwGaibu::TJGdata;
using JwwGaibu::TJwwEntArc;
using JwwGaibu::TJwwEntCircle;
using JwwGaibu::TJwwEntLine;

using vemo_test::Point;

// Entities go in as the reader would leave them: counted, in arrays grown in blocks.
void AddLine(TJGdata& jg, double x1, double y1, double x2, double y2)
{
    TJwwEntLine l;
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    jg.EntLine.resize(static_cast<size_t>(jg.EntLineN) + 1000);
    jg.EntLine[static_cast<size_t>(jg.EntLineN++)] = l;
}

void AddCircle(TJGdata& jg, double cx, double cy, double cr)
{
    TJwwEntCircle c;
    c.cx = cx, c.cy = cy, c.cr = cr;
    jg.EntCirc.resize(static_cast<size_t>(jg.EntCircN) + 1000);
    jg.EntCirc[static_cast<size_t>(jg.EntCircN++)] = c;
}

void AddArc(TJGdata& jg, double cx, double cy, double cr, double sa, double ea, double he, double ka)
{
    TJwwEntArc a;
    a.cx = cx, a.cy = cy, a.cr = cr, a.sa = sa, a.ea = ea, a.he = he, a.ka = ka;
    jg.EntArc.resize(static_cast<size_t>(jg.EntArcN) + 1000);
    jg.EntArc[static_cast<size_t>(jg.EntArcN++)] = a;
}

// A residue that stands in for an exact 0, to its last digits, in every build (the x87
// sine of mingw's sinl would get the fifth digit wrong near multiples of pi).
void ExpectResidue(double actual, double expected)
{
    EXPECT_NE(actual, 0.0);
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-14);
}

std::vector<Point> Points(const TJGdata& jg, int32_t count)
{
    return vemo_test::Points(jg, app::EqualParts(count));
}

std::vector<std::u16string> Sent(TJGdata& jg, int32_t count)
{
    app::SendDivisionPoints(jg, count);
    return {jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN};
}

using Lines = std::vector<std::u16string>;

TEST(DivisionTest, LinesAreDividedFromTheirStartPoint)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        int32_t count;
        Lines sent;
    } cases[] = {
        {"quarters", 0, 0, 10, 0, 4, {u"pt 2.5 0", u"pt 5 0", u"pt 7.5 0"}},
        {"halves", 0, 0, 10, 0, 2, {u"pt 5 0"}},
        {"ends coincide", 3, 4, 3, 4, 3, {u"pt 3 4", u"pt 3 4"}},
        // Within 1e-10 rad of horizontal counts as horizontal: y stays, x takes the full step.
        {"almost horizontal", 0, 1, 10, 1 + 1e-10, 4, {u"pt 2.5 1", u"pt 5 1", u"pt 7.5 1"}},
        {"upwards", 1, 1, 1, 7, 3, {u"pt 1 3", u"pt 1 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        AddLine(jg, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Sent(jg, c.count), c.sent);
    }
}

TEST(DivisionTest, NothingIsSnappedToZero)
{
    // Backwards along the x axis: the direction is the double nearest pi, whose sine
    // leaves a residue in y that grows with every step.
    TJGdata line;
    AddLine(line, 10, 0, 0, 0);
    const auto points = Points(line, 4);
    ASSERT_EQ(points.size(), 3u);
    const double residue = 2.5 * 1.2246467991473532e-16;
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(points[k].x, 7.5 - 2.5 * static_cast<double>(k));
        ExpectResidue(points[k].y, residue * static_cast<double>(k + 1));
    }

    TJGdata circle;
    AddCircle(circle, 0, 0, 1);
    const auto c = Points(circle, 4);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].x, 1.0);
    EXPECT_EQ(c[0].y, 0.0);
    ExpectResidue(c[1].x, 6.123233995736766e-17);
    EXPECT_EQ(c[1].y, 1.0);
    EXPECT_EQ(c[2].x, -1.0);
    ExpectResidue(c[2].y, 1.2246467991473532e-16);
    ExpectResidue(c[3].x, -1.8369701987210297e-16);
    EXPECT_EQ(c[3].y, -1.0);
}

TEST(DivisionTest, CirclesTurnByTheFullTurnArcsByTheHostsPi)
{
    // Half a full turn lands on the double nearest pi (residue 1.2e-16); the 15-digit pi
    // would leave 3.2e-15.
    TJGdata circle;
    AddCircle(circle, 0, 0, 1);
    const auto c = Points(circle, 2);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[1].x, -1.0);
    ExpectResidue(c[1].y, 1.2246467991473532e-16);

    // The arcs' quarter turn falls short of pi / 2 by 1.6e-15; the exact pi would give 6e-17.
    TJGdata arc;
    AddArc(arc, 0, 0, 1, 0, 180, 1, 0);
    const auto a = Points(arc, 2);
    ASSERT_EQ(a.size(), 1u);
    ExpectResidue(a[0].x, 1.6155445744325867e-15);
    EXPECT_EQ(a[0].y, 1.0);
}

TEST(DivisionTest, CirclePointsRunCounterClockwiseFromParameterZero)
{
    TJGdata jg;
    AddCircle(jg, 5, 5, 2);
    EXPECT_EQ(Sent(jg, 4), (Lines{u"pt 7 5", u"pt 5 7", u"pt 3 5", u"pt 5 3"}));
}

TEST(DivisionTest, PositionsAccumulateByRepeatedAddition)
{
    // Each step is added to the stored double: after 9999 steps of 1e-4 the error shows
    // in the 13th digit (9999 × step would give 0.9999; no rounding between steps would
    // give 0.9998999999999999).
    TJGdata line;
    AddLine(line, 0, 0, 1, 0);
    const auto l = Points(line, 10000);
    ASSERT_EQ(l.size(), 9999u);
    EXPECT_EQ(l.back().x, 0.9998999999999062);
    EXPECT_EQ(l.back().y, 0.0);

    // The circle's angle is stored after every addition too: its last point is 8e-10 off
    // the exact 9999/10000 turn (-0.6283184893762572), and 8e-10 off again when the
    // angle is not rounded.
    TJGdata circle;
    AddCircle(circle, 0, 0, 1000);
    const auto c = Points(circle, 10000);
    ASSERT_EQ(c.size(), 10000u);
    EXPECT_NEAR(c.back().x, 999.999802607919, 1e-12);
    EXPECT_NEAR(c.back().y, -0.6283184885328713, 1e-13);
}

double Degrees(double radians)
{
    double d = radians * 180.0 / std::numbers::pi;
    return d < -1e-9 ? d + 360.0 : d;
}

TEST(DivisionTest, ArcsAreDividedInsideTheirSweep)
{
    struct Case {
        const char* name;
        double sa, ea;
        int32_t count;
        std::vector<double> parameters; // degrees
    } cases[] = {
        {"quarter, halves", 0, 90, 2, {45}},
        {"across zero", 350, 10, 4, {355, 0, 5}},
        {"start after end", 90, 0, 3, {180, 270}},
        {"just short of a whole turn", 0, std::nextafter(360.0, 0.0), 2, {180}},
        // A whole ellipse: count points from parameter 0, the last back at 0 (360).
        {"equal ends", 30, 30, 4, {90, 180, 270, 0}},
        {"whole turn", 30, 390, 4, {90, 180, 270, 0}},
        {"whole turn backwards", 30, -330, 4, {90, 180, 270, 0}},
        {"two turns", 10, 730, 4, {90, 180, 270, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        AddArc(jg, 100, 200, 10, c.sa, c.ea, 1, 0);
        const auto points = Points(jg, c.count);
        ASSERT_EQ(points.size(), c.parameters.size());
        for (size_t k = 0; k < points.size(); ++k) {
            EXPECT_NEAR(std::hypot(points[k].x - 100, points[k].y - 200), 10, 1e-12);
            double t = Degrees(std::atan2(points[k].y - 200, points[k].x - 100));
            if (c.parameters[k] == 0 && t > 359.999)
                t -= 360;
            EXPECT_NEAR(t, c.parameters[k], 1e-9) << "point " << k;
        }
    }
}

TEST(DivisionTest, TiltedEllipseIsDividedInItsParameter)
{
    const double cr = 8, he = 0.5, ka = 30;
    TJGdata jg;
    AddArc(jg, 1, 2, cr, 0, 360, he, ka);
    const auto points = Points(jg, 6);
    ASSERT_EQ(points.size(), 6u);
    const double tilt = ka * std::numbers::pi / 180;
    for (size_t k = 0; k < points.size(); ++k) {
        // Back into the ellipse's own axes: (cr cos t, cr he sin t) at t = 60° (k + 1).
        const double dx = points[k].x - 1, dy = points[k].y - 2;
        const double u = dx * std::cos(tilt) + dy * std::sin(tilt);
        const double v = -dx * std::sin(tilt) + dy * std::cos(tilt);
        const double t = 60.0 * static_cast<double>(k + 1) * std::numbers::pi / 180;
        EXPECT_NEAR(u, cr * std::cos(t), 1e-12) << "point " << k;
        EXPECT_NEAR(v, cr * he * std::sin(t), 1e-12) << "point " << k;
    }
}

TEST(DivisionTest, HugeOrInfiniteSweepEndsWithoutHanging)
{
    // A damaged exchange file must not keep the dialog from closing: subtracting 360 at
    // a time would never finish for these.
    const double max = std::numeric_limits<double>::max();
    TJGdata jg;
    AddArc(jg, 0, 0, 1, 0, 1e300, 1, 0);  // a multiple of 360: a whole ellipse, 3 points
    AddArc(jg, 0, 0, 1, -max, max, 1, 0); // the sweep overflows: no points
    AddArc(jg, 0, 0, 1, 1e300, 0, 1, 0);  // a whole ellipse again
    const auto points = Points(jg, 3);
    ASSERT_EQ(points.size(), 6u);
    for (const Point& p : points)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(DivisionTest, LinesThenCirclesThenArcsEachInArrayOrder)
{
    TJGdata jg;
    AddArc(jg, 0, 0, 1, 0, 180, 1, 0);
    AddCircle(jg, 20, 5, 1);
    AddLine(jg, 0, 0, 2, 0);
    AddLine(jg, 0, 10, 2, 10);
    const Lines sent = Sent(jg, 2);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], u"pt 1 0");
    EXPECT_EQ(sent[1], u"pt 1 10");
    EXPECT_EQ(sent[2], u"pt 21 5");
    EXPECT_EQ(sent[3], u"pt 19 5");
    EXPECT_EQ(sent[4].substr(0, 3), u"pt ");
}

TEST(DivisionTest, EmptyModelSendsNothing)
{
    TJGdata jg;
    EXPECT_TRUE(Sent(jg, 10000).empty());
}

// The fuzzers' former findings through the division step with each option: each ends,
// quickly (one was a very long elliptical arc whose length took 2^40 rules).
TEST(DivisionTest, FormerFuzzFindingsDivide)
{
    const auto files = vemo_test::FormerFuzzFindings();
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        TJGdata jg;
        static_cast<void>(jg.OpenTempFile(vemo_test::ToProgramPath(file))); // read or not, the model is exercised
        vemo_test::ExerciseModel(jg);
    }
}

} // namespace
