// Zoom, pan and fit of the preview as plain arithmetic, and the picture made through a
// zoomed view: no display needed.
#include "app/dialog/preview/PreviewPicture.h"
#include "app/dialog/preview/PreviewView.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using app::DrawingExtent;
using app::PreviewView;

DrawingExtent Extent(double left, double bottom, double right, double top)
{
    DrawingExtent e;
    e.Add(left, bottom);
    e.Add(right, top);
    return e;
}

void ExpectMapped(gui::PicturePoint p, double x, double y, double tolerance = 1e-3)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}

TEST(PreviewView, FitsTheExtentWithAMarginAndTheYAxisUp)
{
    // 100 x 50 into 212 x 112: 2 pixels a unit, 6 pixels free on every side.
    const PreviewView view(Extent(0, 0, 100, 50), 212, 112);
    EXPECT_TRUE(view.Fitted());
    EXPECT_DOUBLE_EQ(view.Zoom(), 1.0);
    ExpectMapped(view.Map(0, 0), 6, 106);
    ExpectMapped(view.Map(100, 50), 206, 6);
}

TEST(PreviewView, TheWheelZoomsAtThePointer)
{
    struct Case {
        const char* name;
        gui::PicturePoint at;
        double steps;
    } cases[] = {
        {"in at the centre", {106, 56}, 1},
        {"in at a corner", {6, 106}, 3},
        {"out at the right", {200, 30}, -2},
        {"half a step of a smooth wheel", {50, 80}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewView view(Extent(0, 0, 100, 50), 212, 112);
        double x = 0, y = 0;
        view.Unmap(c.at, x, y);
        view.ZoomAt(c.at, c.steps);
        EXPECT_FALSE(view.Fitted());
        EXPECT_NEAR(view.Zoom(), std::pow(PreviewView::kZoomPerStep, c.steps), 1e-12);
        ExpectMapped(view.Map(x, y), c.at.x, c.at.y); // what was under the pointer stays there
    }
}

TEST(PreviewView, ZoomStopsAtItsLimits)
{
    PreviewView view(Extent(0, 0, 100, 50), 212, 112);
    view.ZoomAt({106, 56}, -100);
    EXPECT_DOUBLE_EQ(view.Zoom(), PreviewView::kMinZoom);
    view.ZoomAt({106, 56}, 1000);
    EXPECT_DOUBLE_EQ(view.Zoom(), PreviewView::kMaxZoom);
    // Deep in, a point under the pointer still maps onto it.
    double x = 0, y = 0;
    view.Unmap({30, 40}, x, y);
    view.ZoomAt({30, 40}, -1);
    ExpectMapped(view.Map(x, y), 30, 40, 1e-2);
}

TEST(PreviewView, ADragMovesTheDrawingWithThePointerAndFitBringsItBack)
{
    PreviewView view(Extent(0, 0, 100, 50), 212, 112);
    view.ZoomAt({106, 56}, 2);
    const gui::PicturePoint before = view.Map(10, 10);
    view.Pan(-30, 20);
    ExpectMapped(view.Map(10, 10), before.x - 30, before.y + 20);
    view.Fit();
    EXPECT_TRUE(view.Fitted());
    ExpectMapped(view.Map(0, 0), 6, 106);
}

TEST(PreviewView, ResizingKeepsAFitFittedAndAZoomAtItsScaleAndCentre)
{
    PreviewView fitted(Extent(0, 0, 100, 50), 212, 112);
    fitted.Resize(412, 212); // 4 pixels a unit now
    ExpectMapped(fitted.Map(0, 0), 6, 206);
    ExpectMapped(fitted.Map(100, 50), 406, 6);

    PreviewView zoomed(Extent(0, 0, 100, 50), 212, 112);
    zoomed.Pan(10, 0);
    const double scale = zoomed.Scale();
    double cx = 0, cy = 0;
    zoomed.Unmap({106, 56}, cx, cy);
    zoomed.Resize(412, 212);
    EXPECT_DOUBLE_EQ(zoomed.Scale(), scale); // more of the drawing at the same scale
    ExpectMapped(zoomed.Map(cx, cy), 206, 106);
}

TEST(PreviewView, EmptyAndPointExtentsAndNonsenseInput)
{
    PreviewView empty(DrawingExtent{}, 50, 40);
    ExpectMapped(empty.Map(0, 0), 25, 20);
    PreviewView point(Extent(3, 4, 3, 4), 50, 40);
    ExpectMapped(point.Map(3, 4), 25, 20);
    point.ZoomAt({10, 10}, std::nan(""));
    point.Pan(std::nan(""), 1);
    EXPECT_TRUE(point.Fitted());
    ExpectMapped(point.Map(3, 4), 25, 20);
}

class ZoomedPictureTest : public testing::Test {
protected:
    const JwwGaibu::TJGdata& Load(const std::string& lines)
    {
        vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", "lg0\r\nly0\r\nlc1\r\nlt1\r\n" + lines);
        model = std::make_unique<JwwGaibu::TJGdata>();
        EXPECT_TRUE(model->OpenTempFile(vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT")));
        return *model;
    }
    vemo_test::ScratchDir dir;
    std::unique_ptr<JwwGaibu::TJGdata> model;
};

// Zoomed far in, lines and circles are cut near the picture's edges: no vertex lies far
// outside, however large the drawing is in pixels now.
TEST_F(ZoomedPictureTest, WhatLiesOutsideIsCut)
{
    const auto& jg = Load("0 0 100 0\r\n0 0 100 50\r\nci 50 25 20\r\n");
    PreviewView view(app::PreviewPicture::Extent(jg), 212, 112);
    view.ZoomAt({106, 56}, 40); // 7500 times
    app::PreviewPicture picture(jg, view);
    const gui::Picture& p = picture.Picture();
    ASSERT_FALSE(p.vertices.empty()); // the diagonal runs through the centre
    for (const gui::PicturePoint& v : p.vertices) {
        EXPECT_GE(v.x, -16.001f);
        EXPECT_LE(v.x, 212 + 16.001f);
        EXPECT_GE(v.y, -16.001f);
        EXPECT_LE(v.y, 112 + 16.001f);
    }
    // The diagonal through (50, 25) crosses the picture through its centre.
    bool throughCentre = false;
    for (const gui::Stroke& s : p.strokes)
        for (uint32_t i = 1; i < s.count; ++i) {
            const auto a = p.vertices[s.first + i - 1], b = p.vertices[s.first + i];
            const double cross = (b.x - a.x) * (56 - a.y) - (b.y - a.y) * (106 - a.x);
            throughCentre |= std::fabs(cross) / std::hypot(b.x - a.x, b.y - a.y) < 0.5;
        }
    EXPECT_TRUE(throughCentre);
}

// Points that share a pixel when fitted are distinct dots once zoomed in.
TEST_F(ZoomedPictureTest, PointsThatMergeFittedAreDistinctZoomedIn)
{
    const auto& jg = Load("0 0 36000 0\r\n0 0 0 24000\r\n");
    PreviewView view(app::PreviewPicture::Extent(jg), 224, 142);
    const double near[][2] = {{18000, 0}, {18000.5, 0}, {18001, 0}, {18001.5, 0}};
    auto dots = [&](const PreviewView& v) {
        app::PreviewPicture picture(jg, v);
        for (const auto& p : near)
            picture.AddPoint(p[0], p[1]);
        return picture.Picture().dots.size();
    };
    EXPECT_EQ(dots(view), 1u);
    const gui::PicturePoint at = view.Map(18000.75, 0);
    view.ZoomAt(at, 45); // 23000 times: half a unit is many pixels
    EXPECT_EQ(dots(view), 4u);
}

} // namespace

namespace {

// Dots closer than a full dot's diameter are drawn smaller, so that a dense row stays a
// row of dots; zoomed in, they are apart again and full size.
TEST_F(ZoomedPictureTest, CrowdedDotsAreDrawnSmaller)
{
    const auto& jg = Load("0 0 100 0\r\n");
    PreviewView view(app::PreviewPicture::Extent(jg), 212, 112); // 2 pixels a unit
    auto radius = [&](const PreviewView& v, double spacing) {
        app::PreviewPicture picture(jg, v);
        for (double x = 0; x <= 100; x += spacing)
            picture.AddPoint(x, 0);
        return picture.Picture().dotRadius;
    };
    EXPECT_EQ(radius(view, 5), gui::kDotRadius);         // 10 pixels apart
    EXPECT_EQ(radius(view, 1), gui::kCrowdedDotRadius);  // 2 pixels apart
    view.ZoomAt(view.Map(50, 0), 8); // 6 times: 12 pixels apart
    EXPECT_EQ(radius(view, 1), gui::kDotRadius);
}

} // namespace
