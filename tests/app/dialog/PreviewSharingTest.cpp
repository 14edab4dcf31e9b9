// What the preview does to keep up with a large selection changes nothing it shows: the
// drawing's picture kept between requests, the points found on several threads, and the
// entities smaller than a pixel drawn once per pixel.
#include "app/dialog/preview/Preview.h"
#include "app/dialog/preview/PreviewDrawing.h"
#include "app/dialog/preview/PreviewMarks.h"
#include "app/dialog/preview/PreviewPicture.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace {

using gui::Picture;

// n entities on a grid, lines, circles, ellipse arcs in turn, a text among them, as the
// host writes a large selection.
std::string Grid(int n)
{
    std::string s = "lg0\r\nly0\r\nlc1\r\nlt1\r\nch 5 5 1 0 \"文字\r\n";
    for (int i = 0; i < n; ++i) {
        const int x = i % 300 * 30, y = i / 300 * 30;
        switch (i % 3) {
        case 0: s += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + 20) + " " + std::to_string(y + 7) + "\r\n"; break;
        case 1: s += "ci " + std::to_string(x) + " " + std::to_string(y) + " 10\r\n"; break;
        default: s += "ci " + std::to_string(x) + " " + std::to_string(y) + " 10 10 130 0.5 30\r\n"; break;
        }
    }
    return s;
}

class PreviewSharingTest : public testing::Test {
protected:
    const JwwGaibu::TJGdata& Load(const std::string& file)
    {
        vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", file);
        model = std::make_unique<JwwGaibu::TJGdata>();
        EXPECT_TRUE(model->OpenTempFile(vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT")));
        return *model;
    }

    vemo_test::ScratchDir dir;
    std::unique_ptr<JwwGaibu::TJGdata> model;
};

void ExpectSame(const Picture& a, const Picture& b)
{
    ASSERT_EQ(a.strokes.size(), b.strokes.size());
    for (size_t i = 0; i < a.strokes.size(); ++i) {
        EXPECT_EQ(a.strokes[i].first, b.strokes[i].first);
        EXPECT_EQ(a.strokes[i].count, b.strokes[i].count);
        EXPECT_EQ(a.strokes[i].ink, b.strokes[i].ink);
    }
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (size_t i = 0; i < a.vertices.size(); ++i)
        ASSERT_TRUE(a.vertices[i].x == b.vertices[i].x && a.vertices[i].y == b.vertices[i].y) << i;
    ASSERT_EQ(a.dots.size(), b.dots.size());
    for (size_t i = 0; i < a.dots.size(); ++i)
        ASSERT_TRUE(a.dots[i].x == b.dots[i].x && a.dots[i].y == b.dots[i].y) << i;
    EXPECT_EQ(a.dotRadius, b.dotRadius);
}

// The picture and the status of a request are the same whether the drawing was kept from
// an earlier request or drawn for it, zoomed or fitted, with points or ticks.
TEST_F(PreviewSharingTest, AKeptDrawingGivesThePictureDrawnAfresh)
{
    const JwwGaibu::TJGdata& JG = Load(Grid(600));
    app::PreviewDrawing kept;
    app::PreviewRequest request;
    request.width = 224;
    request.height = 150;
    request.options = app::DivisionOptions{};
    const auto never = [] { return false; };
    for (int count : {3, 7, 4}) {
        request.options->count = count;
        const auto fresh = app::ComputePreview(JG, request, never);
        const auto reused = app::ComputePreview(JG, request, never, &kept);
        ASSERT_TRUE(fresh && reused);
        ExpectSame(fresh->picture, reused->picture);
        EXPECT_EQ(fresh->status, reused->status);
    }
    ASSERT_NE(kept.Kept(kept.ViewFor(JG, request)), nullptr);
    // Zoomed: another view, drawn again; the kept one answers only for its own.
    app::PreviewView zoomed = kept.ViewFor(JG, request);
    zoomed.ZoomAt({50, 40}, 3);
    EXPECT_EQ(kept.Kept(zoomed), nullptr);
    request.view = zoomed;
    request.options->tick = 5;
    const auto fresh = app::ComputePreview(JG, request, never);
    const auto reused = app::ComputePreview(JG, request, never, &kept);
    ASSERT_TRUE(fresh && reused);
    ExpectSame(fresh->picture, reused->picture);
    EXPECT_NE(kept.Kept(zoomed), nullptr);
}

// Points found on eight threads land in the picture as they do on one: the same dots in
// the same order, the same count, nearly the same size of file.
TEST_F(PreviewSharingTest, PointsFoundOnSeveralThreadsAreThoseFoundOnOne)
{
    const JwwGaibu::TJGdata& JG = Load(Grid(30'000));
    app::DivisionOptions options;
    options.count = 10; // some 300,000 points: shared
    const app::DivisionPlan plan = app::PlanDivision(JG, options);
    const app::PreviewView view(app::PreviewPicture::Extent(JG), 224, 150);
    const auto never = [] { return false; };
    app::PreviewPicture one(view), eight(view);
    const app::PreviewMarks a = app::FindPreviewMarks(JG, plan, one, never, 1);
    const app::PreviewMarks b = app::FindPreviewMarks(JG, plan, eight, never, 8);
    EXPECT_GT(a.done.points, 200'000);
    EXPECT_EQ(b.done.points, a.done.points);
    EXPECT_EQ(b.done.skipped, a.done.skipped);
    EXPECT_NEAR(static_cast<double>(b.fileBytes), static_cast<double>(a.fileBytes), a.fileBytes * 0.01);
    ExpectSame(one.Picture(), eight.Picture());

    // Asked to stop, every thread stops, and nothing is left running on the model. The
    // question comes from every thread, as the worker's stop flag is read.
    std::atomic<int> asked = 0;
    app::PreviewPicture stopped(view);
    EXPECT_THROW(app::FindPreviewMarks(JG, plan, stopped, [&asked] { return ++asked > 2; }, 8),
                 app::PreviewCancelled);
}

// Entities smaller than a pixel on one pixel are drawn once per ink when the drawing has an
// entity for every few pixels; a small drawing keeps every one of them.
TEST_F(PreviewSharingTest, EntitiesSmallerThanAPixelAreDrawnOncePerPixel)
{
    // 2000 tiny circles and lines on ten spots of a drawing 1000 units wide.
    std::string file = "lg0\r\nly0\r\nlc1\r\nlt1\r\n0 0 1000 0\r\n";
    for (int i = 0; i < 2000; ++i) {
        const int x = i % 10 * 100;
        file += i % 2 ? "ci " + std::to_string(x) + " 500 0.01\r\n"
                      : std::to_string(x) + " 500 " + std::to_string(x) + ".01 500.01\r\n";
    }
    const JwwGaibu::TJGdata& JG = Load(file);
    const app::PreviewPicture crowded(JG, 30, 30); // 900 pixels, 2001 entities
    EXPECT_EQ(crowded.Picture().strokes.size(), 1u + 10); // the long line, one of each spot
    const app::PreviewPicture roomy(JG, 300, 300); // 90,000 pixels
    EXPECT_EQ(roomy.Picture().strokes.size(), 2001u);
}

} // namespace
