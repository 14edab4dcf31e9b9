// What is written at each point: a tick across the curve, centred and of its length;
// each spot once when asked.
#include "app/division/Division.h"
#include "app/division/SpotSieve.h"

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
#include <vector>

namespace {

using namespace vemo_test;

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

TEST(MarksTest, TicksAreAcrossTheCurveCentredAndOfTheirLength)
{
    for (const KnownCurve& c : KnownCurves()) {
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

TEST(MarksTest, OneMarkPerSpot)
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

// The marks of each spot once, by the rule itself: a point is written unless one written
// before lies within 1e-10 of it in both coordinates.
std::vector<Point> FirstOfEachSpot(const std::vector<Point>& points)
{
    std::vector<Point> kept;
    for (const Point& p : points)
        if (std::none_of(kept.begin(), kept.end(), [&](const Point& q) {
                return std::fabs(p.x - q.x) <= 1e-10 && std::fabs(p.y - q.y) <= 1e-10;
            }))
            kept.push_back(p);
    return kept;
}

// Beyond 1e-10 times the largest double, a coordinate's cell (its value over 1e-10)
// overflows: there, and at its edge, the marks are the rule's, as everywhere else.
TEST(MarksTest, OneMarkPerSpotAtHugeCoordinates)
{
    struct Case {
        const char* name;
        std::vector<std::array<double, 4>> lines;
        DivisionOptions options;
        size_t written;
    } cases[] = {
        {"a triangle at 1e300 with its ends",
         {{1e300, 1e300, 1.5e300, 1e300}, {1.5e300, 1e300, 1.2e300, 1.4e300}, {1.2e300, 1.4e300, 1e300, 1e300}},
         WithEnds(Count(2)), 6},
        // The same x, y within 0.5e-10: the second line's points are the first's spots.
        {"x at 1e300, y near 0",
         {{1e300, 0, 1.2e300, 0}, {1e300, 0.5e-10, 1.2e300, 0.5e-10}, {1e300, 2e-10, 1.2e300, 2e-10}},
         Count(4), 6},
        {"x at -1e300, y near 0",
         {{-1.2e300, 0, -1e300, 0}, {-1.2e300, -0.5e-10, -1e300, -0.5e-10}}, Count(4), 3},
        {"across the edge of the cells' range, twice",
         {{1e298, 5, 3e298, 5}, {1e298, 5, 3e298, 5}, {-3e298, 1e298, -1e298, 3e298}}, WithEnds(Count(8)), 18},
        {"near the largest double, twice",
         {{1.7e308, 1.7e308, 1.79e308, 1.79e308}, {1.7e308, 1.7e308, 1.79e308, 1.79e308}}, Count(10), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        for (const auto& l : c.lines)
            jg.A_Line(l[0], l[1], l[2], l[3]);
        DivisionOptions o = c.options;
        const std::vector<Point> all = Points(jg, o);
        o.unique = true;
        const std::vector<Point> written = Points(jg, o);
        EXPECT_EQ(written.size(), c.written);
        EXPECT_EQ(written, FirstOfEachSpot(all));
    }
    // Twenty lines at 1e300, ten of them drawn twice, in 10000 parts: the copies add
    // nothing, and the marks are the ten lines' own.
    TJGdata once, twice;
    for (int i = 0; i < 20; ++i) {
        const double dx = (i % 10) * 1e297;
        if (i < 10)
            once.A_Line(1e300 + dx, -1e300, 1.5e300 + dx, 1e300);
        twice.A_Line(1e300 + dx, -1e300, 1.5e300 + dx, 1e300);
    }
    DivisionOptions o = Count(10000);
    const std::vector<Point> expected = Points(once, o);
    ASSERT_EQ(expected.size(), 10u * 9999u);
    o.unique = true;
    EXPECT_EQ(Points(twice, o), expected);
}

TEST(MarksTest, SpotSieveByBothCoordinates)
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
