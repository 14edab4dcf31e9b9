// The host's curves divided as one path each, and only the kinds of entity asked for,
// against geometry worked out here: chords of a circle, a line's and an arc's midpoints.
#include "app/division/JoinedPaths.h"

#include "DivisionTerms.h"
#include "ReadRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {

using vemo_test::Count;
using vemo_test::Point;
using vemo_test::Points;

// "x1 y1 x2 y2" with the digits the reader needs.
std::u16string LineRecord(double x1, double y1, double x2, double y2)
{
    char text[160];
    std::snprintf(text, sizeof text, "%.17g %.17g %.17g %.17g", x1, y1, x2, y2);
    return std::u16string(text, text + std::strlen(text));
}

// A host curve ("pl" ... "#"): n chords of the circle of radius r about the origin, from
// `from` to `to` degrees, each chord of one length; reversed: every chord drawn end to start.
std::vector<std::u16string> CurveRecords(int n, double r, double from, double to, bool reversed = false)
{
    std::vector<std::u16string> lines{u"pl"};
    const auto at = [&](int k) {
        const double a = (from + (to - from) * k / n) * std::numbers::pi / 180;
        return Point{r * std::cos(a), r * std::sin(a)};
    };
    for (int k = 0; k < n; ++k) {
        const Point p = at(k), q = at(k + 1);
        lines.push_back(reversed && k % 2 == 1 ? LineRecord(q.x, q.y, p.x, p.y) : LineRecord(p.x, p.y, q.x, q.y));
    }
    lines.push_back(u"#");
    return lines;
}

app::DivisionOptions Curves(app::DivisionOptions o)
{
    o.curves = true;
    return o;
}

void ExpectNear(const std::vector<Point>& got, const std::vector<Point>& expected)
{
    ASSERT_EQ(got.size(), expected.size()) << ::testing::PrintToString(got);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

TEST(Curves, FiftyShortLinesOfOneCurveGetTheOneMidpointAlongTheWholeCurve)
{
    // Half a circle in 50 chords: the middle of the path is the 25th vertex, at 90°.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "every other chord drawn backwards" : "chords in the curve's direction");
        JwwGaibu::TJGdata jg;
        vemo_test::ReadRecordsOf(jg, CurveRecords(50, 10, 0, 180, reversed));
        ASSERT_EQ(jg.EntLineN, 50);
        ExpectNear(Points(jg, Curves(Count(2))), {{0, 10}});
        // The classic default: every chord on its own.
        EXPECT_EQ(Points(jg, Count(2)).size(), 50u);
        // Thirds of the curve's length: 50/3 and 100/3 chords in, inside a chord (on the
        // chord, not on the circle).
        const std::vector<Point> thirds = Points(jg, Curves(Count(3)));
        ASSERT_EQ(thirds.size(), 2u);
        const double chord = 2 * 10 * std::sin(std::numbers::pi / 100); // each chord's length
        const auto along = [&](double s) {
            const int k = static_cast<int>(s / chord);
            const double t = s / chord - k;
            const double a = k * std::numbers::pi / 50, b = (k + 1) * std::numbers::pi / 50;
            return Point{10 * ((1 - t) * std::cos(a) + t * std::cos(b)), 10 * ((1 - t) * std::sin(a) + t * std::sin(b))};
        };
        ExpectNear(thirds, {along(50 * chord / 3), along(100 * chord / 3)});
    }
}

TEST(Curves, ACurveInSeveralConnectedRunsIsOnePathPerRun)
{
    // One curve number whose lines break off: two quarter circles in 10 chords each, and a
    // last chord on its own far away.
    std::vector<std::u16string> records = CurveRecords(10, 10, 0, 90);
    records.pop_back(); // the same curve goes on
    const std::vector<std::u16string> second = CurveRecords(10, 20, 0, 90);
    records.insert(records.end(), second.begin() + 1, second.end() - 1);
    records.push_back(LineRecord(100, 0, 102, 0));
    records.push_back(u"#");
    JwwGaibu::TJGdata jg;
    vemo_test::ReadRecordsOf(jg, records);
    ASSERT_EQ(jg.EntLineN, 21);
    ASSERT_EQ(jg.EntLine[20].CrvNo, jg.EntLine[0].CrvNo);
    const double m = std::sqrt(0.5);
    ExpectNear(Points(jg, Curves(Count(2))), {{10 * m, 10 * m}, {20 * m, 20 * m}, {101, 0}});

    const std::vector<app::Chain> runs = app::CurveRuns(jg);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].pieces.size(), 10u);
    EXPECT_EQ(runs[1].first.index, 10);
    EXPECT_FALSE(runs[0].closed);
}

TEST(Curves, AClosedCurveIsDividedAsAClosedPath)
{
    // A whole circle in 40 chords: count 4 gives the vertices at 0°, 90°, 180° and 270°, the
    // start once (a closed path has no end point of its own).
    JwwGaibu::TJGdata jg;
    vemo_test::ReadRecordsOf(jg, CurveRecords(40, 5, 0, 360));
    ExpectNear(Points(jg, Curves(Count(4))), {{5, 0}, {0, 5}, {-5, 0}, {0, -5}});
    EXPECT_TRUE(app::CurveRuns(jg).front().closed);
}

TEST(Kinds, OnlyTheKindsAskedForAreDividedTheOthersJoinNothing)
{
    // A line, a circle and an arc that starts where the line ends (chains would join them).
    JwwGaibu::TJGdata jg;
    vemo_test::ReadRecords(jg, {u"0 0 10 0", u"ci 50 0 2", u"ci 10 3 3 270 360 1 0"});
    const double m = std::sqrt(0.5);
    const Point lineMid{5, 0}, arcMid{10 + 3 * m, 3 - 3 * m};
    struct Case {
        const char* name;
        uint32_t kinds;
        std::vector<Point> points;
    } cases[] = {
        {"lines", app::kLines, {lineMid}},
        {"circles", app::kCircles, {{52, 0}, {48, 0}}},
        {"arcs", app::kArcs, {arcMid}},
        {"lines and arcs", app::kLines | app::kArcs, {lineMid, arcMid}},
        {"all", app::kAllKinds, {lineMid, {52, 0}, {48, 0}, arcMid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::DivisionOptions o = Count(2);
        o.kinds = c.kinds;
        ExpectNear(Points(jg, o), c.points);
    }
    // Chains join only the kinds divided: the arc alone keeps its own midpoint.
    app::DivisionOptions chained = Count(2);
    chained.chains = true;
    const double length = 10 + 3 * std::numbers::pi / 2;
    ExpectNear(Points(jg, chained), {{length / 2, 0}, {52, 0}, {48, 0}}); // the line and the arc as one path
    chained.kinds = app::kArcs;
    ExpectNear(Points(jg, chained), {arcMid});
}

} // namespace
