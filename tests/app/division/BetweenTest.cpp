// The division of the gap between two entities and of the segment between two clicked
// points, on files as the host writes them (range selections and clicks), against the
// geometry worked out here: the k-th of N - 1 new entities is k / N of the way.
#include "app/cli/Arguments.h"
#include "app/division/Division.h"
#include "app/options/OptionTexts.h"
#include "app/run/ExchangeRun.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// One entity or mark as written: its kind ("line", "circle", "arc", "point") and numbers.
struct Written {
    std::string kind;
    std::vector<double> v;
};

class BetweenTest : public testing::Test {
protected:
    // A file as the host writes it: the header, then `records` (clicks, entities).
    const JwwGaibu::TJGdata& Load(const std::string& records, const std::string& header = "")
    {
        vemo_test::WriteBytes(dir.path() / "JWC_TEMP.TXT", "hq\r\n" + header + "#\r\nlg0\r\nly0\r\n" + records);
        models.push_back(std::make_unique<JwwGaibu::TJGdata>());
        EXPECT_TRUE(models.back()->OpenTempFile(vemo_test::ToProgramPath(dir.path() / "JWC_TEMP.TXT")));
        return *models.back();
    }

    static std::vector<Written> Run(const JwwGaibu::TJGdata& jg, const app::DivisionOptions& o,
                                    std::u16string* refusal = nullptr)
    {
        EXPECT_EQ(app::CheckDivisionOptions(o), std::nullopt);
        std::vector<Written> out;
        const app::DivisionPlan plan = app::PlanDivision(jg, o);
        if (refusal && plan.refusal)
            *refusal = app::RefusalMessage(*plan.refusal);
        const app::MarkSink sink{
            [&](double x, double y) { out.push_back({"point", {x, y}}); },
            [&](double x1, double y1, double x2, double y2) { out.push_back({"line", {x1, y1, x2, y2}}); },
            [&](double x, double y, double r) { out.push_back({"circle", {x, y, r}}); },
            [&](double x, double y, double r, double sa, double ea, double h, double ka) {
                out.push_back({"arc", {x, y, r, sa, ea, h, ka}});
            }};
        const app::DivisionResult done = app::CarryOutDivision(jg, plan, sink);
        EXPECT_EQ(done.points, static_cast<int64_t>(out.size()));
        EXPECT_EQ(plan.points, static_cast<int64_t>(out.size()));
        return out;
    }

    vemo_test::ScratchDir dir;
    std::vector<std::unique_ptr<JwwGaibu::TJGdata>> models;
};

app::DivisionOptions Between(int32_t count)
{
    app::DivisionOptions o = app::EqualParts(count);
    o.between = true;
    return o;
}

void ExpectNear(const std::vector<Written>& got, const std::vector<Written>& expected, double size)
{
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, expected[i].kind);
        ASSERT_EQ(got[i].v.size(), expected[i].v.size());
        for (size_t j = 0; j < got[i].v.size(); ++j)
            EXPECT_NEAR(got[i].v[j], expected[i].v[j], 1e-9 * size) << "value " << j;
    }
}

double Lerp(double a, double b, int k, int n)
{
    return a + (b - a) * k / n;
}

// Lines k / n of the way from (a1, b1) to (a2, b2), the ends given as x1 y1 x2 y2.
std::vector<Written> LinesBetween(const double (&one)[4], const double (&other)[4], int n)
{
    std::vector<Written> lines;
    for (int k = 1; k < n; ++k) {
        Written w{"line", {}};
        for (int j = 0; j < 4; ++j)
            w.v.push_back(Lerp(one[j], other[j], k, n));
        lines.push_back(w);
    }
    return lines;
}

TEST_F(BetweenTest, LinesAreInterpolatedEndToEndWhicheverWayTheyWereDrawn)
{
    // Parallel; the ends pair so that the connecting segments do not cross.
    const double bottom[4] = {0, 0, 100, 0}, top[4] = {0, 30, 100, 30};
    const std::vector<Written> parallel = LinesBetween(bottom, top, 3);
    ExpectNear(Run(Load("0 0 100 0\r\n0 30 100 30\r\n"), Between(3)), parallel, 100);
    for (const char* file : {"0 0 100 0\r\n100 30 0 30\r\n", "100 0 0 0\r\n0 30 100 30\r\n",
                             "100 0 0 0\r\n100 30 0 30\r\n"}) {
        SCOPED_TRACE(file);
        const std::vector<Written> got = Run(Load(file), Between(3));
        ASSERT_EQ(got.size(), 2u);
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].v, Run(Load("0 0 100 0\r\n0 30 100 30\r\n"), Between(3))[i].v) << "the same bytes";
    }
    // Different lengths and slopes: the intermediate lines turn and shrink step by step.
    const double a[4] = {0, 0, 100, 0}, b[4] = {20, 50, 60, 90};
    ExpectNear(Run(Load("100 0 0 0\r\n60 90 20 50\r\n"), Between(4)), LinesBetween(a, b, 4), 100);
    // Crossed the other way: a line sloping down to the left of one sloping up.
    const double c[4] = {0, 0, 10, 100}, d[4] = {60, 100, 50, 0}; // pairs (0,0)-(50,0)
    const double dPaired[4] = {50, 0, 60, 100};
    ExpectNear(Run(Load("0 0 10 100\r\n60 100 50 0\r\n"), Between(5)), LinesBetween(c, dPaired, 5), 100);
    (void)d;
}

TEST_F(BetweenTest, CirclesAndArcsInterpolateCentreRadiiRatioTiltAndAngles)
{
    struct Case {
        const char* name;
        std::string file;
        int n;
        std::vector<Written> expected;
        double size;
    } cases[] = {
        {"concentric circles", "ci 5 5 10\r\nci 5 5 40\r\n", 3,
         {{"circle", {5, 5, 20}}, {"circle", {5, 5, 30}}}, 80},
        {"circles with different centres", "ci 0 0 10\r\nci 30 60 40\r\n", 3,
         {{"circle", {10, 20, 20}}, {"circle", {20, 40, 30}}}, 100},
        {"concentric arcs", "ci 0 0 10 0 90 1 0\r\nci 0 0 30 0 90 1 0\r\n", 4,
         {{"arc", {0, 0, 15, 0, 90, 1, 0}}, {"arc", {0, 0, 20, 0, 90, 1, 0}}, {"arc", {0, 0, 25, 0, 90, 1, 0}}}, 60},
        // 10° to 350° is 20° clockwise through 0°, not 340° round; the sweeps 90° and 110°.
        {"arcs across 0 degrees", "ci 0 0 10 10 100 1 0\r\nci 0 0 20 350 100 1 0\r\n", 2,
         {{"arc", {0, 0, 15, 0, 100, 1, 0}}}, 40},
        {"ellipse arcs", "ci 0 0 10 0 180 0.5 0\r\nci 10 0 30 0 180 0.25 30\r\n", 2,
         {{"arc", {5, 0, 20, 0, 180, 0.375, 15}}}, 80},
        {"whole ellipses", "ci 0 0 10 0 360 0.5 10\r\nci 0 0 20 0 360 0.5 350\r\n", 2,
         {{"arc", {0, 0, 15, 0, 360, 0.5, 0}}}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Run(Load(c.file), Between(c.n)), c.expected, c.size);
    }
}

// The options as the command line reads them ("--between --count 4.5").
app::DivisionOptions Parsed(std::vector<std::u16string> args)
{
    const app::Invocation i = app::ParseArguments(args, false);
    EXPECT_EQ(i.action, app::Invocation::Action::Run) << JwwGaibu::ToUtf8(i.error);
    return i.options;
}

TEST_F(BetweenTest, AFractionalCountDividesTheGapFromTheFirstEntity)
{
    // Lines 45 apart, 4.5 parts: 10 wide from the first line, the last part 5 wide.
    const auto lines = [](double yFirst, double yOther) {
        std::vector<Written> expected;
        for (int k = 1; k <= 4; ++k) {
            const double y = yFirst + (yOther - yFirst) * k / 4.5;
            expected.push_back({"line", {0, y, 100, y}});
        }
        return expected;
    };
    const app::DivisionOptions lines45 = Parsed({u"--between", u"--count", u"4.5"});
    // The selection's first line is the first in the file, whichever way either was drawn.
    ExpectNear(Run(Load("0 0 100 0\r\n100 45 0 45\r\n"), lines45), lines(0, 45), 100);
    ExpectNear(Run(Load("100 45 0 45\r\n0 0 100 0\r\n"), lines45), lines(45, 0), 100);
    // The clicked first (hhp 1) wherever it lies in the file.
    ExpectNear(Run(Load("hp1ln 50 0\r\nhp2ln 50 45\r\nhhp2\r\n0 45 100 45\r\n0 90 100 90\r\nhhp1\r\n0 0 100 0\r\n"),
                   lines45),
               lines(0, 45), 100);

    // Concentric circles of radius 10 and 60, 2.5 parts: radii 10 + 50 k / 2.5.
    const app::DivisionOptions circles25 = Parsed({u"--between", u"--count", u"2.5"});
    ExpectNear(Run(Load("ci 5 5 10\r\nci 5 5 60\r\n"), circles25),
               {{"circle", {5, 5, 10 + 50 * 1 / 2.5}}, {"circle", {5, 5, 10 + 50 * 2 / 2.5}}}, 120);
    ExpectNear(Run(Load("ci 5 5 60\r\nci 5 5 10\r\n"), circles25),
               {{"circle", {5, 5, 60 - 50 * 1 / 2.5}}, {"circle", {5, 5, 60 - 50 * 2 / 2.5}}}, 120);
    // Arcs: radius and sweep (90° to 180°) at the same fractions.
    ExpectNear(Run(Load("ci 0 0 10 0 90 1 0\r\nci 0 0 30 0 180 1 0\r\n"), circles25),
               {{"arc", {0, 0, 10 + 20 * 0.4, 0, 90 + 90 * 0.4, 1, 0}},
                {"arc", {0, 0, 10 + 20 * 0.8, 0, 90 + 90 * 0.8, 1, 0}}},
               60);

    // Out of range as for every count.
    for (const char16_t* count : {u"1.5", u"10000.5"}) {
        const app::Invocation i = app::ParseArguments({u"--between", u"--count", count}, false);
        EXPECT_EQ(i.action, app::Invocation::Action::Error);
        EXPECT_NE(i.error.find(u"2～10000"), std::u16string::npos) << JwwGaibu::ToUtf8(i.error);
    }
}

TEST_F(BetweenTest, ThePickedEntitiesAreUsedAmongOthers)
{
    // Click 1 caught the third line, click 2 the first: from the third to the first.
    const std::string file = "hp1ln 50 200\r\nhp2ln 50 0\r\n0 0 100 0\r\n0 100 100 100\r\nci 0 0 5\r\n"
                             "hhp1\r\n0 200 100 200\r\nhhp2\r\nci 50 50 3\r\n";
    const double third[4] = {0, 200, 100, 200}, first[4] = {0, 0, 100, 0};
    ExpectNear(Run(Load("hp1ln 50 200\r\nhp2ln 50 0\r\nhhp2\r\n0 0 100 0\r\n0 100 100 100\r\nci 0 0 5\r\n"
                        "hhp1\r\n0 200 100 200\r\n"),
                   Between(4)),
               LinesBetween(third, first, 4), 200);
    std::u16string refusal;
    EXPECT_TRUE(Run(Load(file), Between(4), &refusal).empty()) << "a line and a circle";
    EXPECT_NE(refusal.find(u"線と円"), std::u16string::npos);
}

TEST_F(BetweenTest, TheMaximumSpacingDividesTheWidestPartOfTheGap)
{
    // Ends 30 and 50 apart: 50 / 12 needs 5 parts.
    app::DivisionOptions o = Between(2);
    o.mode = app::DivisionMode::MaxSpacing;
    o.maxSpacing = 12;
    const double a[4] = {0, 0, 100, 0}, b[4] = {0, 30, 100, 50};
    ExpectNear(Run(Load("0 0 100 0\r\n0 30 100 50\r\n"), o), LinesBetween(a, b, 5), 100);
    // Circles: centres 30 apart and radii 10 apart, 40 at the widest: 4 parts of 10.
    o.maxSpacing = 10;
    ExpectNear(Run(Load("ci 0 0 10\r\nci 30 0 20\r\n"), o),
               {{"circle", {7.5, 0, 12.5}}, {"circle", {15, 0, 15}}, {"circle", {22.5, 0, 17.5}}}, 50);
    // In paper millimetres at 1:100 the real-size 1000 is 10 on the paper.
    o.maxSpacing = 1000;
    ExpectNear(Run(Load("0 0 100 0\r\n0 30 100 30\r\n", "hs 100 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nbz\r\n"), o),
               LinesBetween(a, {0, 30, 100, 30}, 3), 100);
}

TEST_F(BetweenTest, WhatCannotBeDividedSaysWhatToSelectAndDrawsNothing)
{
    struct Case {
        const char* name;
        std::string file, header;
        std::u16string says;
    } cases[] = {
        {"a click that caught nothing", "hp1- 5 5\r\nhp2ln 0 0\r\nhhp2\r\n0 0 10 0\r\n0 5 10 5\r\n", "",
         u"1 回目と 2 回目で"},
        {"both clicks on one line", "hp1ln 0 0\r\nhp2ln 5 0\r\nhhp1\r\nhhp2\r\n0 0 10 0\r\n0 5 10 5\r\n", "",
         u"同じ図形"},
        {"a line and a circle", "0 0 10 0\r\nci 0 0 5\r\n", "", u"線と円"},
        {"coincident lines", "0 0 10 0\r\n10 0 0 0\r\n", "", u"重なって"},
        {"circles of radius 0", "ci 0 0 0\r\nci 5 5 0\r\n", "", u"半径が 0"},
        {"three lines", "0 0 10 0\r\n0 5 10 5\r\n0 9 10 9\r\n", "", u"ちょうど 2 本の線"},
        {"nothing", "", "", u"ちょうど 2 本の線"},
        {"a circle and an arc", "ci 0 0 5\r\nci 0 0 9 0 90 1 0\r\n", "", u"円と円弧"},
        {"groups of different scales", "0 0 10 0\r\nlg1\r\n0 5 10 5\r\n",
         "hs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nbz\r\n", u"レイヤグループ 0 (1/100) と 1 (1/50)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string refusal;
        EXPECT_TRUE(Run(Load(c.file, c.header), Between(3), &refusal).empty());
        EXPECT_NE(refusal.find(c.says), std::u16string::npos) << std::string(refusal.begin(), refusal.end()).size();
    }
    // Clicks the reader ignores (no numbers, a slot out of range, a mark before no entity)
    // leave the range selection's rule.
    const double a[4] = {0, 0, 10, 0}, b[4] = {0, 6, 10, 6};
    ExpectNear(Run(Load("hp1ln\r\nhp100ln 1 1\r\n0 0 10 0\r\n0 6 10 6\r\nhhp1\r\n"), Between(3)),
               LinesBetween(a, b, 3), 10);
    // The options the gap does not take.
    app::DivisionOptions o = Between(3);
    o.mode = app::DivisionMode::Pitch;
    o.pitch = 5;
    EXPECT_TRUE(app::CheckDivisionOptions(o));
    o = Between(3);
    o.tick = 2;
    EXPECT_TRUE(app::CheckDivisionOptions(o));
    o = Between(3);
    o.twoPoints = true;
    EXPECT_TRUE(app::CheckDivisionOptions(o));
    o = Between(3);
    o.split = true;
    EXPECT_TRUE(app::CheckDivisionOptions(o));
}

TEST_F(BetweenTest, HugeCoordinatesGiveFiniteEntitiesOrNone)
{
    const std::vector<Written> got = Run(Load("-1e308 -1e308 1e308 -1e308\r\n-1e308 1e308 1e308 1e308\r\n"), Between(2));
    ASSERT_EQ(got.size(), 1u);
    for (double v : got[0].v)
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(got[0].v, (std::vector<double>{-1e308, 0, 1e308, 0}));
    // Damaged records beside good ones: whatever is written is finite.
    const char* const records[] = {"ci 1e308 1e308 1e308", "ci -1e308 -1e308 1e308", "ci 0 0 10 0 90 1e308 0",
                                   "ci 0 0 1e300 0 90 1e10 0", "ci 5 5 3", "ci 0 0 4 30 200 0.5 10",
                                   "ci 1e308 0 1e308 0 360 0.5 0"};
    for (const char* one : records)
        for (const char* other : records) {
            SCOPED_TRACE(std::string(one) + " / " + other);
            for (const Written& w : Run(Load(std::string(one) + "\r\n" + other + "\r\n"), Between(7)))
                for (double v : w.v)
                    ASSERT_TRUE(std::isfinite(v));
        }
}

TEST_F(BetweenTest, TheExchangeRunSendsThemWithTheHostsAttributes)
{
    const std::u16string file = vemo_test::ToProgramPath(dir.path() / "JWC_TEMP.TXT");
    JwwGaibu::TJGdata& jg = const_cast<JwwGaibu::TJGdata&>(Load("lc3\r\nci 0 0 10 0 90 1 0\r\nci 0 0 30 0 90 1 0\r\n"));
    const app::ExchangeRunResult result = app::SendAndSave(jg, file, Between(2), app::StampBeforeReading(file));
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.points, 1);
    const std::vector<std::u16string> sent(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN);
    // No "bz" in the host's file: none sent back (real size stays real size).
    EXPECT_EQ(sent, (std::vector<std::u16string>{u"lg0", u"ly0", u"lc3", u"lt1", u"ci 0 0 20 0 90 1 0"}));
}

// The two clicked points: the mode's count, pitch or spacing on the segment between them.
TEST_F(BetweenTest, TwoClickedPointsAreDividedWithoutAnEntity)
{
    const std::string clicks = "hp1 10 20\r\nhp2 70 100\r\nci 0 0 5\r\n"; // 100 long, (0.6, 0.8)
    const auto at = [](double s) { return Written{"point", {10 + 0.6 * s, 20 + 0.8 * s}}; };
    app::DivisionOptions o = app::EqualParts(4);
    o.twoPoints = true;
    ExpectNear(Run(Load(clicks), o), {at(25), at(50), at(75)}, 100);
    o.mode = app::DivisionMode::Pitch;
    o.pitch = 30;
    ExpectNear(Run(Load(clicks), o), {at(30), at(60), at(90)}, 100);
    o.mode = app::DivisionMode::MaxSpacing;
    o.maxSpacing = 40;
    o.ends = true;
    ExpectNear(Run(Load(clicks), o), {at(0), at(100.0 / 3), at(200.0 / 3), at(100)}, 100);
    // Ticks of 10 across the segment: along (-0.8, 0.6).
    o = app::EqualParts(2);
    o.twoPoints = true;
    o.tick = 10;
    ExpectNear(Run(Load(clicks), o), {{"line", {40 - 4, 60 + 3, 40 + 4, 60 - 3}}}, 100);

    // 3.5 parts from click 1, even when it is the right-hand end: at 100 k / 3.5.
    const app::DivisionOptions fraction = Parsed({u"--two-points", u"--count", u"3.5"});
    ExpectNear(Run(Load(clicks), fraction), {at(100 * 1 / 3.5), at(100 * 2 / 3.5), at(100 * 3 / 3.5)}, 100);
    const auto back = [](double s) { return Written{"point", {70 - 0.6 * s, 100 - 0.8 * s}}; };
    ExpectNear(Run(Load("hp1 70 100\r\nhp2 10 20\r\n"), fraction),
               {back(100 * 1 / 3.5), back(100 * 2 / 3.5), back(100 * 3 / 3.5)}, 100);

    std::u16string refusal;
    o = app::EqualParts(2);
    o.twoPoints = true;
    EXPECT_TRUE(Run(Load("hp1 10 20\r\nci 0 0 5\r\n"), o, &refusal).empty());
    EXPECT_NE(refusal.find(u"1 点目と 2 点目を指示"), std::u16string::npos);
    EXPECT_TRUE(Run(Load("hp1 10 20\r\nhp2 10 20\r\n"), o, &refusal).empty());
    EXPECT_NE(refusal.find(u"同じ位置"), std::u16string::npos);
}

} // namespace
