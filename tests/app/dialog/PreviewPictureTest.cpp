// The preview's drawing primitives for small drawings read from real exchange files: the
// fit into the area, the y axis up, dark and faint kinds, and the points as dots.
#include "app/dialog/preview/PreviewPicture.h"
#include "app/division/Division.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>
#include <string>

namespace {

using app::PreviewPicture;
using gui::Ink;
using gui::Picture;

class PreviewPictureTest : public testing::Test {
protected:
    // The model the reader makes of these exchange-file lines.
    // Each model lives until the end of the test.
    const JwwGaibu::TJGdata& Load(const std::string& lines)
    {
        vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", "lg0\r\nly0\r\nlc1\r\nlt1\r\n" + lines);
        models.push_back(std::make_unique<JwwGaibu::TJGdata>());
        EXPECT_TRUE(models.back()->OpenTempFile(vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT")));
        return *models.back();
    }

    vemo_test::ScratchDir dir;
    std::vector<std::unique_ptr<JwwGaibu::TJGdata>> models;
};

std::vector<gui::PicturePoint> StrokePoints(const Picture& p, size_t stroke)
{
    const gui::Stroke& s = p.strokes.at(stroke);
    return {p.vertices.begin() + s.first, p.vertices.begin() + s.first + s.count};
}

void ExpectAt(gui::PicturePoint p, float x, float y)
{
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
}

TEST_F(PreviewPictureTest, LinesFitTheAreaWithTheYAxisUp)
{
    // 100 x 50 in 212 x 112 pixels: 2 pixels per unit, 6 pixels of margin on every side.
    PreviewPicture preview(Load("0 0 100 0\r\n0 0 0 50\r\n"), 212, 112);
    const Picture& p = preview.Picture();
    EXPECT_EQ(p.width, 212);
    EXPECT_EQ(p.height, 112);
    ASSERT_EQ(p.strokes.size(), 2u);
    for (const gui::Stroke& s : p.strokes) {
        EXPECT_EQ(s.ink, Ink::Dark);
        EXPECT_EQ(s.count, 2u);
    }
    ExpectAt(StrokePoints(p, 0)[0], 6, 106);  // the origin at the bottom left
    ExpectAt(StrokePoints(p, 0)[1], 206, 106);
    ExpectAt(StrokePoints(p, 1)[1], 6, 6);    // up in the drawing is up on the screen
    EXPECT_TRUE(p.dots.empty());
}

TEST_F(PreviewPictureTest, TheNarrowSideIsCentred)
{
    struct Case {
        const char* name;
        std::string lines;
        gui::PicturePoint start, end;
    } cases[] = {
        // 10 x 100 in 112 x 112: 1 pixel per unit, centred across.
        {"tall", "0 0 10 100\r\n", {51, 106}, {61, 6}},
        // 100 x 10: centred from top to bottom.
        {"wide", "0 0 100 10\r\n", {6, 61}, {106, 51}},
        // A line along x only: the other direction has no size to fit.
        {"flat", "-50 7 50 7\r\n", {6, 56}, {106, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewPicture preview(Load(c.lines), 112, 112);
        const auto points = StrokePoints(preview.Picture(), 0);
        ExpectAt(points[0], c.start.x, c.start.y);
        ExpectAt(points[1], c.end.x, c.end.y);
    }
}

TEST_F(PreviewPictureTest, CirclesAndArcsAreChordsCloseToTheCurve)
{
    // A circle of radius 50 around (0, 0), and a quarter of an ellipse (radius 100, ratio
    // 0.5, not tilted) from parameter 0 to 90 degrees beside it.
    PreviewPicture preview(Load("ci 0 0 50\r\nci 200 0 100 0 90 0.5 0\r\n"), 362, 112);
    const Picture& p = preview.Picture();
    ASSERT_EQ(p.strokes.size(), 2u);
    // The drawing spans x -50..300 and y -50..50: 350 x 100 units into 350 x 100 pixels.
    const double scale = 1.0;
    const gui::PicturePoint centre = preview.Map(0, 0);
    ExpectAt(centre, 6 + 50, 56);

    const auto circle = StrokePoints(p, 0);
    EXPECT_EQ(p.strokes[0].ink, Ink::Dark);
    EXPECT_GE(circle.size(), 32u);
    ExpectAt(circle.front(), centre.x + 50, centre.y); // from parameter 0, closed
    ExpectAt(circle.back(), centre.x + 50, centre.y);
    for (size_t i = 0; i < circle.size(); ++i) {
        const double r = std::hypot(circle[i].x - centre.x, circle[i].y - centre.y);
        EXPECT_NEAR(r, 50 * scale, 1e-3) << "vertex " << i;
        if (i > 0) {
            // The chord's middle stays within a quarter pixel of the circle.
            const double mx = (circle[i].x + circle[i - 1].x) / 2 - centre.x;
            const double my = (circle[i].y + circle[i - 1].y) / 2 - centre.y;
            EXPECT_GT(std::hypot(mx, my), 50 * scale - 0.25);
        }
    }

    const auto arc = StrokePoints(p, 1);
    EXPECT_EQ(p.strokes[1].ink, Ink::Dark);
    ExpectAt(arc.front(), preview.Map(300, 0).x, preview.Map(300, 0).y);
    ExpectAt(arc.back(), preview.Map(200, 50).x, preview.Map(200, 50).y); // counter-clockwise: up
    ExpectAt(arc.back(), 256, 6);
}

TEST_F(PreviewPictureTest, AnArcIsFittedByItsOwnExtentNotItsWholeEllipse)
{
    // The upper half of a circle of radius 10, tilted by 90 degrees: it spans x -10..0 and
    // y -10..10 (the left half), which fills 22 x 32 pixels exactly.
    PreviewPicture preview(Load("ci 0 0 10 0 180 1 90\r\n"), 22, 32);
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const gui::PicturePoint& v : preview.Picture().vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    EXPECT_NEAR(left, 6, 1e-3);
    EXPECT_NEAR(right, 16, 1e-3);
    EXPECT_NEAR(top, 6, 1e-3);
    EXPECT_NEAR(bottom, 26, 1e-3);
}

TEST_F(PreviewPictureTest, OtherKindsAreFaintAndPaintedFirst)
{
    PreviewPicture preview(Load("0 0 10 10\r\npt 20 20\r\nsl 0 20 5 20\r\n"), 100, 100);
    const Picture& p = preview.Picture();
    // The point as a small cross (two strokes), the two-point solid as a line, then the line.
    ASSERT_EQ(p.strokes.size(), 4u);
    EXPECT_EQ(p.strokes[0].ink, Ink::Faint);
    EXPECT_EQ(p.strokes[1].ink, Ink::Faint);
    EXPECT_EQ(p.strokes[2].ink, Ink::Faint);
    EXPECT_EQ(p.strokes[3].ink, Ink::Dark);
    // The faint kinds take part in the fit: the point is the top right corner.
    const auto cross = StrokePoints(p, 0);
    ExpectAt({(cross[0].x + cross[1].x) / 2, cross[0].y}, 94, 6);
}

TEST_F(PreviewPictureTest, PointsAreDotsOncePerPixel)
{
    PreviewPicture preview(Load("0 0 100 0\r\n0 0 0 100\r\n"), 112, 112);
    preview.AddPoint(50, 0.25);
    preview.AddPoint(50.2, 0.1); // less than a pixel away, in the same pixel
    preview.AddPoint(0, 100);
    preview.AddPoint(std::numeric_limits<double>::quiet_NaN(), 0);
    preview.AddPoint(std::numeric_limits<double>::infinity(), 0);
    preview.AddPoint(1e300, 1e300); // far outside the area
    const Picture& p = preview.Picture();
    ASSERT_EQ(p.dots.size(), 2u);
    ExpectAt(p.dots[0], 56, 105.75);
    ExpectAt(p.dots[1], 6, 6);
}

TEST_F(PreviewPictureTest, EmptyAndSinglePointDrawingsNeedNoFit)
{
    {
        PreviewPicture empty(Load(""), 50, 40);
        EXPECT_TRUE(empty.Picture().strokes.empty());
        empty.AddPoint(0, 0);
        EXPECT_EQ(empty.Picture().dots.size(), 1u);
    }
    {
        // A line of no length sits in the middle.
        PreviewPicture dot(Load("3 4 3 4\r\n"), 50, 40);
        ExpectAt(StrokePoints(dot.Picture(), 0)[0], 25, 20);
    }
}

// The picture draws each arc where the division puts its points: every point lies on the
// drawn polyline, within the chords' quarter pixel, whatever the angles' wrap, the tilt,
// the ratio or a sweep that is a whole turn within the format's tolerance.
TEST_F(PreviewPictureTest, ArcsAreDrawnWhereTheDivisionPutsTheirPoints)
{
    const char* const arcs[] = {
        "ci 0 0 10 350 10 1 0",                  // across 0 degrees
        "ci 5 -3 10 300 -60 1 0",                // the same sweep, negative end
        "ci 0 0 10 40 200 0.4 25",               // an elliptical arc, tilted
        "ci 0 0 10 90 -270 0.5 30",              // ends a whole turn apart: the whole ellipse
        "ci 0 0 10 0 359.999999999999999 1 0",   // a sweep within 1e-14 degrees of a turn
        "ci 0 0 10 725 10 -0.7 -40",             // angles beyond a turn, a negative ratio
    };
    for (const char* arc : arcs) {
        SCOPED_TRACE(arc);
        const JwwGaibu::TJGdata& jg = Load(std::string(arc) + "\r\n");
        PreviewPicture preview(jg, 300, 300);
        const Picture& p = preview.Picture();
        ASSERT_EQ(p.strokes.size(), 1u);
        const std::vector<gui::PicturePoint> line = StrokePoints(p, 0);
        const auto distance = [&](gui::PicturePoint q) {
            double best = std::numeric_limits<double>::infinity();
            for (size_t i = 0; i + 1 < line.size(); ++i) {
                const double ax = line[i].x, ay = line[i].y, bx = line[i + 1].x, by = line[i + 1].y;
                const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
                const double t = len2 > 0 ? std::clamp(((q.x - ax) * dx + (q.y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
                best = std::min(best, std::hypot(q.x - (ax + t * dx), q.y - (ay + t * dy)));
            }
            return best;
        };
        app::DivisionOptions o = app::EqualParts(12);
        o.ends = true;
        int points = 0;
        const app::MarkSink sink{[&](double x, double y) {
                                     ++points;
                                     EXPECT_LE(distance(preview.Map(x, y)), 0.3) << x << ", " << y;
                                 },
                                 nullptr};
        app::CarryOutDivision(jg, app::PlanDivision(jg, o), sink);
        EXPECT_GE(points, 11);
    }
}

} // namespace
