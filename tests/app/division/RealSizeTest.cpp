// Real-size lengths in a file in paper millimetres: the chains keep to one scale, and the
// status line says which scales converted the pitch. (The points themselves are checked
// through the run without the dialog, on real files.)
#include "app/division/Division.h"
#include "app/dialog/preview/Preview.h"

#include "DivisionTerms.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using vemo_test::Point;
using vemo_test::Points;

class RealSizeTest : public testing::Test {
protected:
    const JwwGaibu::TJGdata& Load(const std::string& scales, const std::string& entities)
    {
        vemo_test::WriteBytes(dir.path() / "JWC_TEMP.TXT",
                              "hq\r\nhs " + scales + " 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nbz\r\n#\r\nlg0\r\nly0\r\n" + entities);
        models.push_back(std::make_unique<JwwGaibu::TJGdata>());
        EXPECT_TRUE(models.back()->OpenTempFile(vemo_test::ToProgramPath(dir.path() / "JWC_TEMP.TXT")));
        return *models.back();
    }

    vemo_test::ScratchDir dir;
    std::vector<std::unique_ptr<JwwGaibu::TJGdata>> models;
};

TEST_F(RealSizeTest, AChainNeverJoinsEntitiesOfDifferentScales)
{
    // Two lines meeting at (10, 0), the second one in group 1.
    const std::string lines = "0 0 10 0\r\nlg1\r\n10 0 10 10\r\n";
    app::DivisionOptions o = app::EqualParts(2);
    o.chains = true;
    EXPECT_EQ(Points(Load("100 100", lines), o), (std::vector<Point>{{10, 0}}));        // one path of 20
    EXPECT_EQ(Points(Load("100 50", lines), o), (std::vector<Point>{{5, 0}, {10, 5}})); // each on its own
}

TEST_F(RealSizeTest, TheStatusLineSaysWhichScalesConvertThePitch)
{
    struct Case {
        const char* name;
        std::string scales, entities;
        app::DivisionOptions options;
        std::u16string status;
    } cases[] = {
        {"one scale", "100 50", "0 0 100 0\r\n", {}, u"線 1 → 3 点（縮尺 1/100）"},
        {"two", "100 50", "0 0 100 0\r\nlg1\r\n0 10 100 10\r\n", {}, u"線 2 → 4 点（縮尺 1/100・1/50 混在）"},
        {"counts need none", "100 50", "0 0 100 0\r\n", app::EqualParts(4), u"線 1 → 3 点"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.options.count == 2) {
            c.options.mode = app::DivisionMode::Pitch;
            c.options.pitch = 2500;
        }
        app::PreviewRequest request;
        request.options = c.options;
        request.width = 200;
        request.height = 100;
        const auto result = app::ComputePreview(Load(c.scales, c.entities), request, [] { return false; });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
    }
}

// The maximum spacing and the tick length are real-size lengths like the pitch: at 1:100
// a line of 100 paper millimetres is 10 m, a spacing of 3 m gives 4 parts, and a tick of
// 500 mm is 5 paper millimetres long.
TEST_F(RealSizeTest, SpacingAndTicksAreRealSizeLengthsToo)
{
    const JwwGaibu::TJGdata& jg = Load("100 100", "0 0 100 0\r\n");
    app::DivisionOptions spacing;
    spacing.mode = app::DivisionMode::MaxSpacing;
    spacing.maxSpacing = 3000;
    EXPECT_EQ(Points(jg, spacing), (std::vector<Point>{{25, 0}, {50, 0}, {75, 0}}));
    app::DivisionOptions ticks = app::EqualParts(2);
    ticks.tick = 500;
    std::vector<std::pair<double, double>> ends;
    const app::MarkSink sink{[](double, double) { ADD_FAILURE() << "a point instead of a tick"; },
                             [&](double x1, double y1, double x2, double y2) {
                                 ends.emplace_back(x1, y1);
                                 ends.emplace_back(x2, y2);
                             }};
    app::CarryOutDivision(jg, app::PlanDivision(jg, ticks), sink);
    EXPECT_EQ(ends, (std::vector<std::pair<double, double>>{{50, 2.5}, {50, -2.5}}));
}

} // namespace
