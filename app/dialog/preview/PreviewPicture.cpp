#include "app/dialog/preview/PreviewPicture.h"

#include "app/division/EntityGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace app {

namespace {

using JwwGaibu::TJGdata;

// Primitives are cut this far outside the picture: their ends stay out of sight.
constexpr double kCutOutside = 16.0;
constexpr double kMarkerHalf = 1.5; // faint points, marks and blocks: a small cross

using JwwGaibu::TJwwEntArc;

// The arc's ends and the parameters where it turns in x or in y.
void AddArc(DrawingExtent& extent, const TJwwEntArc& e)
{
    const ArcSpan span = SpanOf(e);
    if (!span.valid)
        return;
    long double turns[4];
    const int n = ArcTurns(e, span, turns);
    double x = 0.0, y = 0.0;
    for (long double t : {span.start, span.start + span.sweep}) {
        ArcPointAt(e, t, x, y);
        extent.Add(x, y);
    }
    for (int i = 0; i < n; ++i) {
        ArcPointAt(e, turns[i], x, y);
        extent.Add(x, y);
    }
}

// Cuts the segment a-b to the rectangle (Liang and Barsky); false when none of it is inside.
bool Cut(double& ax, double& ay, double& bx, double& by, double left, double top, double right,
         double bottom)
{
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0.0, t1 = 1.0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {ax - left, right - ax, ay - top, bottom - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    if (!(t0 <= t1))
        return false; // NaN
    const double x0 = ax + t0 * dx, y0 = ay + t0 * dy;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax = x0;
    ay = y0;
    return true;
}

// The first n records of a kind: the arrays grow in blocks and hold empty records beyond
// the loaded count.
template <class T, class Visit>
void First(const std::vector<T>& records, int32_t n, Visit&& visit)
{
    const size_t count = std::min(records.size(), static_cast<size_t>(std::max(n, 0)));
    for (size_t i = 0; i < count; ++i)
        visit(records[i]);
}

// Every entity of the model, in the order the picture paints them: the faint kinds under
// the ones that are divided.
template <class Visitor>
void VisitDrawing(const TJGdata& m, Visitor&& v)
{
    using gui::Ink;
    First(m.EntText, m.EntTextN, [&](const auto& e) { v.Marker(e.x1, e.y1); });
    First(m.EntPnt, m.EntPntN, [&](const auto& e) { v.Marker(e.px, e.py); });
    First(m.EntMark, m.EntMarkN, [&](const auto& e) { v.Marker(e.px, e.py); });
    First(m.EntBlk, m.EntBlkN, [&](const auto& e) { v.Marker(e.px, e.py); });
    First(m.EntDim, m.EntDimN,
          [&](const auto& e) { v.Line(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, Ink::Faint); });
    First(m.EntSld2, m.EntSld2N, [&](const auto& e) { v.Line(e.x1, e.y1, e.x2, e.y2, Ink::Faint); });
    First(m.EntSld3, m.EntSld3N, [&](const auto& e) {
        const double p[] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x1, e.y1};
        v.Polygon(p, 4);
    });
    First(m.EntSld4, m.EntSld4N, [&](const auto& e) {
        const double p[] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4, e.x1, e.y1};
        v.Polygon(p, 5);
    });
    auto solid = [&](const auto& e) {
        const TJwwEntArc outline = WholeEllipse(e.cx, e.cy, e.cr, e.he, e.ka);
        if (IsDivisible(outline))
            v.Arc(outline, Ink::Faint);
    };
    First(m.EntSldC, m.EntSldCN, solid);
    First(m.EntSldE, m.EntSldEN, solid);
    First(m.EntSldO, m.EntSldON, solid);
    First(m.EntSldG, m.EntSldGN, solid);

    // The divided kinds as the division sees them: what it does not divide is not drawn.
    First(m.EntLine, m.EntLineN, [&](const auto& e) {
        if (IsDivisible(e))
            v.Line(e.x1, e.y1, e.x2, e.y2, Ink::Dark);
    });
    First(m.EntCirc, m.EntCircN, [&](const auto& e) {
        if (IsDivisible(e))
            v.Arc(WholeEllipse(e.cx, e.cy, e.cr, 1.0, 0.0), Ink::Dark);
    });
    First(m.EntArc, m.EntArcN, [&](const auto& e) {
        if (IsDivisible(e))
            v.Arc(e, Ink::Dark);
    });
}

} // namespace

DrawingExtent PreviewPicture::Extent(const TJGdata& model)
{
    struct Bounds {
        DrawingExtent extent;
        void Line(double x1, double y1, double x2, double y2, gui::Ink)
        {
            extent.Add(x1, y1);
            extent.Add(x2, y2);
        }
        void Marker(double x, double y) { extent.Add(x, y); }
        void Polygon(const double* p, int n)
        {
            for (int i = 0; i < n; ++i)
                extent.Add(p[2 * i], p[2 * i + 1]);
        }
        void Arc(const TJwwEntArc& e, gui::Ink) { AddArc(extent, e); }
    } bounds;
    VisitDrawing(model, bounds);
    return bounds.extent;
}

PreviewPicture::PreviewPicture(const TJGdata& model, int width, int height)
    : PreviewPicture(model, PreviewView(Extent(model), width, height))
{
}

PreviewPicture::PreviewPicture(const PreviewView& view) : view_(view)
{
    picture_.width = view_.Width();
    picture_.height = view_.Height();
    dotTaken_.assign(static_cast<size_t>(picture_.width) * static_cast<size_t>(picture_.height),
                     false);
}

gui::Picture PreviewPicture::Over(const gui::Picture& drawing) const
{
    gui::Picture p;
    p.width = picture_.width;
    p.height = picture_.height;
    p.vertices.reserve(drawing.vertices.size() + picture_.vertices.size());
    p.vertices = drawing.vertices;
    p.vertices.insert(p.vertices.end(), picture_.vertices.begin(), picture_.vertices.end());
    p.strokes.reserve(drawing.strokes.size() + picture_.strokes.size());
    p.strokes = drawing.strokes;
    const auto shift = static_cast<uint32_t>(drawing.vertices.size());
    for (gui::Stroke s : picture_.strokes) {
        s.first += shift;
        p.strokes.push_back(s);
    }
    p.dots = picture_.dots;
    p.dotRadius = picture_.dotRadius;
    return p;
}

PreviewPicture::PreviewPicture(const TJGdata& model, const PreviewView& view) : PreviewPicture(view)
{

    struct Painter {
        PreviewPicture& self;
        bool open = false; // the last stroke ends where the next segment may go on
        double lastX = 0.0, lastY = 0.0;
        // With an entity for every few pixels, of the entities smaller than a pixel only the
        // first on each pixel is drawn per ink (a bit each): the others would paint the
        // same pixel again, and painting a million of them lags the keyboard.
        std::vector<uint8_t> tiny{};

        // False when an entity of that ink that fits in a pixel at (px, py) was drawn there.
        bool FirstOnPixel(double px, double py, gui::Ink ink)
        {
            if (tiny.empty() || !(px >= 0.0 && py >= 0.0 && px < self.picture_.width && py < self.picture_.height))
                return true;
            const size_t cell = static_cast<size_t>(py) * static_cast<size_t>(self.picture_.width)
                                + static_cast<size_t>(px);
            const auto bit = static_cast<uint8_t>(1u << static_cast<unsigned>(ink));
            if (tiny[cell] & bit)
                return false;
            tiny[cell] |= bit;
            return true;
        }

        void Vertex(double x, double y)
        {
            self.picture_.vertices.push_back({static_cast<float>(x), static_cast<float>(y)});
            ++self.picture_.strokes.back().count;
        }
        void End() { open = false; }
        // One segment of a polyline in drawing coordinates, cut to the picture.
        void Segment(double x1, double y1, double x2, double y2, gui::Ink ink)
        {
            double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
            self.view_.Map(x1, y1, ax, ay);
            self.view_.Map(x2, y2, bx, by);
            const double ox = ax, oy = ay, ex = bx, ey = by;
            if (!Cut(ax, ay, bx, by, -kCutOutside, -kCutOutside, self.picture_.width + kCutOutside,
                     self.picture_.height + kCutOutside)) {
                open = false;
                return;
            }
            // Goes on from the last stroke where this segment starts at its uncut end.
            if (!(open && ax == ox && ay == oy && ax == lastX && ay == lastY)) {
                self.picture_.strokes.push_back(
                    {static_cast<uint32_t>(self.picture_.vertices.size()), 0, ink});
                Vertex(ax, ay);
            }
            Vertex(bx, by);
            open = bx == ex && by == ey;
            lastX = bx;
            lastY = by;
        }
        void Line(double x1, double y1, double x2, double y2, gui::Ink ink)
        {
            End();
            if (!tiny.empty()) {
                double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
                self.view_.Map(x1, y1, ax, ay);
                self.view_.Map(x2, y2, bx, by);
                if (std::floor(ax) == std::floor(bx) && std::floor(ay) == std::floor(by)
                    && !FirstOnPixel(ax, ay, ink))
                    return;
            }
            Segment(x1, y1, x2, y2, ink);
            End();
        }
        void Marker(double x, double y)
        {
            // A small cross of a fixed size in pixels, whatever the zoom.
            double px = 0.0, py = 0.0;
            self.view_.Map(x, y, px, py);
            End();
            if (!FirstOnPixel(px, py, gui::Ink::Faint))
                return;
            if (!(px > -kCutOutside && py > -kCutOutside && px < self.picture_.width + kCutOutside
                  && py < self.picture_.height + kCutOutside))
                return;
            const double d = kMarkerHalf;
            for (int i = 0; i < 2; ++i) {
                self.picture_.strokes.push_back(
                    {static_cast<uint32_t>(self.picture_.vertices.size()), 0, gui::Ink::Faint});
                Vertex(i == 0 ? px - d : px, i == 0 ? py : py - d);
                Vertex(i == 0 ? px + d : px, i == 0 ? py : py + d);
            }
        }
        void Polygon(const double* p, int n)
        {
            End();
            for (int i = 1; i < n; ++i)
                Segment(p[2 * i - 2], p[2 * i - 1], p[2 * i], p[2 * i + 1], gui::Ink::Faint);
            End();
        }
        void Arc(const TJwwEntArc& e, gui::Ink ink)
        {
            const ArcSpan span = SpanOf(e);
            // Chords no further than a quarter pixel from the curve: n >= pi sqrt(2 r) per
            // turn for a radius of r pixels, between 2 and 512 per arc.
            const double axis = std::max(std::fabs(e.cr), std::fabs(e.cr * e.he));
            const double radius = axis * self.view_.Scale();
            const double perTurn = std::numbers::pi * std::sqrt(2.0 * std::max(radius, 0.0));
            double wanted = std::ceil(perTurn * static_cast<double>(span.sweep / kFullTurn));
            if (!std::isfinite(wanted))
                wanted = 2.0;
            const int n = static_cast<int>(std::clamp(wanted, 2.0, 512.0));
            End();
            if (!tiny.empty() && radius < 0.5) {
                double cx = 0.0, cy = 0.0;
                self.view_.Map(e.cx, e.cy, cx, cy);
                if (!FirstOnPixel(cx, cy, ink))
                    return;
            }
            double px = 0.0, py = 0.0;
            ArcPointAt(e, span.start, px, py);
            for (int i = 1; i <= n; ++i) {
                double x = 0.0, y = 0.0;
                ArcPointAt(e, span.start + span.sweep * i / n, x, y);
                Segment(px, py, x, y, ink);
                px = x;
                py = y;
            }
            End();
        }
    } painter{*this};
    if (static_cast<size_t>(std::max(model.EntN, 0)) * 4 > dotTaken_.size())
        painter.tiny.assign(dotTaken_.size(), 0);
    VisitDrawing(model, painter);
}

gui::PicturePoint PreviewPicture::Map(double x, double y) const
{
    return view_.Map(x, y);
}

void PreviewPicture::AddPoint(double x, double y)
{
    const gui::PicturePoint p = Map(x, y);
    if (!(p.x >= 0.0f && p.y >= 0.0f && p.x < picture_.width && p.y < picture_.height))
        return; // not a drawing point (a NaN or infinite value of a damaged record)
    const size_t cell = static_cast<size_t>(p.y) * static_cast<size_t>(picture_.width)
                        + static_cast<size_t>(p.x);
    if (dotTaken_[cell])
        return;
    // A dot with another within the diameter of a full-size dot crowds it.
    const int cx = static_cast<int>(p.x), cy = static_cast<int>(p.y);
    const int reach = static_cast<int>(std::ceil(2.0f * gui::kDotRadius));
    bool crowded = false;
    for (int y = std::max(cy - reach, 0); y <= std::min(cy + reach, picture_.height - 1) && !crowded; ++y)
        for (int x = std::max(cx - reach, 0); x <= std::min(cx + reach, picture_.width - 1); ++x)
            if (dotTaken_[static_cast<size_t>(y) * static_cast<size_t>(picture_.width) + static_cast<size_t>(x)]) {
                crowded = true;
                break;
            }
    dotTaken_[cell] = true;
    picture_.dots.push_back(p);
    crowdedDots_ += crowded ? 1 : 0;
    // Smaller dots once a quarter of them crowd another: a dense row stays a row of dots.
    picture_.dotRadius = crowdedDots_ * 4 > picture_.dots.size() ? gui::kCrowdedDotRadius : gui::kDotRadius;
}

void PreviewPicture::AddTick(double x1, double y1, double x2, double y2)
{
    const gui::PicturePoint a = Map(x1, y1);
    const gui::PicturePoint b = Map(x2, y2);
    const auto finite = [](const gui::PicturePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    if (!finite(a) || !finite(b))
        return;
    // A tick shorter than a pixel still shows as one: at least the size of a dot across.
    gui::PicturePoint from = a, to = b;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    if (length < 2 * gui::kDotRadius && length > 0) {
        const float grow = gui::kDotRadius / length;
        const float mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        from = {mx - dx * grow, my - dy * grow};
        to = {mx + dx * grow, my + dy * grow};
    }
    picture_.strokes.push_back({static_cast<uint32_t>(picture_.vertices.size()), 2, gui::Ink::Mark});
    picture_.vertices.push_back(from);
    picture_.vertices.push_back(to);
}

} // namespace app
