// Records whose values overflow or are not finite: the entity gets no point, every other
// entity is divided as if it were not there, and the division says how many it skipped.
// The records are read from a real exchange file, as the host writes them.
#include "app/division/Division.h"
#include "app/dialog/preview/Preview.h"
#include "app/dialog/preview/PreviewPicture.h"

#include "DivisionExercise.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using app::DivisionMode;
using app::DivisionOptions;

// Each one made the division write an infinite or undefined coordinate.
const char* const kDamaged[] = {
    " 1e308 0 -1e308 0",           // a line longer than the largest double
    " -9e307 0 9e307 0",           // the same, its length just above it
    "ci 1e308 1e308 1e308",        // a circle reaching beyond it
    "ci 0 0 10 0 90 1e308 0",      // an arc whose second axis does
    "ci 0 0 1e300 0 90 1e10 0",    // the same, its ends too far apart to compare
};

// Entities that meet the damaged ones' ends and each other: chains form around them.
const std::string kGood = " 0 0 10 0\r\n 10 0 10 10\r\nci 5 5 3\r\nci 10 10 5 0 90 1 0\r\nci 0 0 4 30 200 0.5 10\r\n";

class NonFiniteTest : public testing::Test {
protected:
    const JwwGaibu::TJGdata& Load(const std::string& entities, const std::string& header = "hq\r\n")
    {
        vemo_test::WriteBytes(dir.path() / "JWC_TEMP.TXT", header + "lg0\r\nly0\r\nlc1\r\nlt1\r\n" + entities);
        models.push_back(std::make_unique<JwwGaibu::TJGdata>());
        EXPECT_TRUE(models.back()->OpenTempFile(vemo_test::ToProgramPath(dir.path() / "JWC_TEMP.TXT")));
        return *models.back();
    }

    vemo_test::ScratchDir dir;
    std::vector<std::unique_ptr<JwwGaibu::TJGdata>> models;
};

// Counts, pitch, each with and without ends, chains and equal arc length; the largest
// count with ends and chains, as the damaged files were found with.
std::vector<DivisionOptions> EveryShape()
{
    std::vector<DivisionOptions> all;
    for (int mode = 0; mode < 2; ++mode)
        for (int flags = 0; flags < 8; ++flags) {
            const bool arcLength = flags & 4;
            DivisionOptions o = app::EqualParts(arcLength ? 7 : 10000);
            if (mode == 1) {
                o.mode = DivisionMode::Pitch;
                o.pitch = 0.75;
            }
            o.ends = flags & 1;
            o.chains = flags & 2;
            o.arcLength = arcLength;
            all.push_back(o);
        }
    return all;
}

struct Divided {
    std::vector<std::pair<double, double>> points;
    app::DivisionResult result;
    app::DivisionPlan plan;
};

Divided Divide(const JwwGaibu::TJGdata& jg, const DivisionOptions& o)
{
    Divided run;
    run.plan = app::PlanDivision(jg, o);
    run.result = app::CarryOutDivision(jg, run.plan, {[&](double x, double y) { run.points.emplace_back(x, y); }, nullptr});
    return run;
}

TEST_F(NonFiniteTest, DamagedEntitiesGetNoPointAndTheOthersDivideAsAlone)
{
    const JwwGaibu::TJGdata& good = Load(kGood);
    for (const char* damaged : kDamaged) {
        // The damaged record before the others and after them.
        for (const std::string& file : {std::string(damaged) + "\r\n" + kGood, kGood + damaged + "\r\n"}) {
            const JwwGaibu::TJGdata& jg = Load(file);
            for (const DivisionOptions& o : EveryShape()) {
                SCOPED_TRACE(std::string(damaged) + (o.mode == DivisionMode::Pitch ? " pitch" : " count") +
                             (o.ends ? " ends" : "") + (o.chains ? " chains" : "") + (o.arcLength ? " arc length" : ""));
                const Divided run = Divide(jg, o);
                const Divided alone = Divide(good, o);
                EXPECT_FALSE(run.plan.refusal);
                EXPECT_EQ(run.result.skipped, 1);
                EXPECT_EQ(run.plan.skipped, 1);
                EXPECT_EQ(run.result.points, run.plan.points);
                EXPECT_EQ(run.points, alone.points);
                EXPECT_EQ(alone.result.skipped, 0);
                for (const auto& [x, y] : run.points)
                    ASSERT_TRUE(std::isfinite(x) && std::isfinite(y));
            }
        }
    }
}

TEST_F(NonFiniteTest, TheWrittenFileHoldsNoInfiniteOrUndefinedNumber)
{
    std::string all;
    for (const char* damaged : kDamaged)
        all += std::string(damaged) + "\r\n";
    JwwGaibu::TJGdata& jg = const_cast<JwwGaibu::TJGdata&>(Load(all + kGood + all));
    DivisionOptions o = app::EqualParts(10000);
    o.ends = o.chains = o.arcLength = true;
    jg.S_Init();
    const app::DivisionResult result = app::CarryOutDivision(jg, app::PlanDivision(jg, o), vemo_test::CommandSink(jg));
    EXPECT_EQ(result.skipped, 2 * static_cast<int64_t>(std::size(kDamaged)));
    EXPECT_GT(result.points, 0);
    for (int32_t i = 0; i < jg.t_MemN; ++i) {
        std::u16string upper = jg.t_Mem[static_cast<size_t>(i)];
        for (char16_t& c : upper)
            c = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
        ASSERT_EQ(upper.find(u"INF"), std::u16string::npos) << i;
        ASSERT_EQ(upper.find(u"NAN"), std::u16string::npos) << i;
    }
}

// A tick's ends can overflow where its point does not: the entity then gets no tick and
// counts as skipped, like one whose point is not finite; the others keep theirs.
TEST_F(NonFiniteTest, ATickWithAnEndBeyondTheDoubleRangeIsSkippedAndCounted)
{
    struct Case {
        const char* name;
        std::string header, entities;
        double tick;
    } cases[] = {
        // 1 / 1e-310 is infinite: every end of the tick is infinite or undefined.
        {"a scale so small that the tick in paper units is infinite", "hq\r\nhs 1e-310 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nbz\r\n",
         " 0 0 10 0\r\nlg1\r\n 0 5 10 5\r\n", 1},
        {"a line at the edge of the range, a tick across it beyond",
         "hq\r\n", " 0 1.79e308 1e306 1.79e308\r\n 0 5 10 5\r\n", 1e307},
        {"a circle of the largest radius", "hq\r\n", "ci 0 0 1.7976931348623157e308\r\n 0 5 10 5\r\n", 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JwwGaibu::TJGdata& jg = const_cast<JwwGaibu::TJGdata&>(Load(c.entities, c.header));
        DivisionOptions o = app::EqualParts(2);
        o.tick = c.tick;
        jg.S_Init();
        const app::DivisionPlan plan = app::PlanDivision(jg, o);
        ASSERT_FALSE(plan.refusal);
        const app::DivisionResult result = app::CarryOutDivision(jg, plan, vemo_test::CommandSink(jg));
        EXPECT_EQ(result.skipped, 1);
        EXPECT_EQ(result.points, 1); // the other line's tick
        ASSERT_EQ(jg.t_MemN, 1);
        const std::u16string& line = jg.t_Mem[0];
        EXPECT_EQ(line.find(u"INF"), std::u16string::npos) << JwwGaibu::ToUtf8(line);
        EXPECT_EQ(line.find(u"NAN"), std::u16string::npos) << JwwGaibu::ToUtf8(line);
    }
}

TEST_F(NonFiniteTest, ThePreviewDrawsNothingThatTheDivisionSkipsAndSaysHowMany)
{
    for (const char* damaged : kDamaged) {
        SCOPED_TRACE(damaged);
        const JwwGaibu::TJGdata& jg = Load(std::string(damaged) + "\r\n 0 0 10 0\r\n");
        const app::PreviewPicture picture(jg, 200, 100);
        // The one line only: the damaged entity is not drawn, not even as a whole ellipse.
        ASSERT_EQ(picture.Picture().strokes.size(), 1u);
        EXPECT_EQ(picture.Picture().strokes[0].count, 2u);
        app::PreviewRequest request;
        request.options = app::EqualParts(4);
        request.width = 200;
        request.height = 100;
        const auto result = app::ComputePreview(jg, request, [] { return false; });
        ASSERT_TRUE(result);
        EXPECT_NE(result->status.find(u"→ 3 点（座標が不正な図形 1 個は分割しません）"), std::u16string::npos);
    }
}

} // namespace
