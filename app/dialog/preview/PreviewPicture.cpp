#include "app/dialog/preview/PreviewPicture.h"

#include "app/division/Curves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace app {

namespace {

using JwwGaibu::TJGdata;

constexpr double kMargin = 6.0; // pixels kept free around the drawing for the dots
constexpr double kMarkerHalf = 1.5; // faint points, marks and blocks: a small cross

using JwwGaibu::TJwwEntArc;

struct Box {
    double left = std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    void Add(double x, double y)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return; // a damaged record must not shrink the rest of the drawing to nothing
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    bool Empty() const { return left > right; }

    // The arc's ends and the parameters where it turns in x or in y.
    void Add(const TJwwEntArc& e)
    {
        const ArcSpan span = SpanOf(e);
        if (!span.valid)
            return;
        long double turns[4];
        const int n = ArcTurns(e, span, turns);
        double x = 0.0, y = 0.0;
        for (long double t : {span.start, span.start + span.sweep}) {
            ArcPointAt(e, t, x, y);
            Add(x, y);
        }
        for (int i = 0; i < n; ++i) {
            ArcPointAt(e, turns[i], x, y);
            Add(x, y);
        }
    }
};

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

PreviewPicture::PreviewPicture(const TJGdata& model, int width, int height)
{
    picture_.width = std::max(width, 1);
    picture_.height = std::max(height, 1);
    dotTaken_.assign(static_cast<size_t>(picture_.width) * static_cast<size_t>(picture_.height),
                     false);

    Box box;
    struct Bounds {
        Box& box;
        void Line(double x1, double y1, double x2, double y2, gui::Ink)
        {
            box.Add(x1, y1);
            box.Add(x2, y2);
        }
        void Marker(double x, double y) { box.Add(x, y); }
        void Polygon(const double* p, int n)
        {
            for (int i = 0; i < n; ++i)
                box.Add(p[2 * i], p[2 * i + 1]);
        }
        void Arc(const TJwwEntArc& e, gui::Ink) { box.Add(e); }
    } bounds{box};
    VisitDrawing(model, bounds);

    if (!box.Empty()) {
        const double w = box.right - box.left;
        const double h = box.top - box.bottom;
        const double roomX = std::max(picture_.width - 2.0 * kMargin, 1.0);
        const double roomY = std::max(picture_.height - 2.0 * kMargin, 1.0);
        scale_ = std::min(w > 0.0 ? roomX / w : std::numeric_limits<double>::infinity(),
                          h > 0.0 ? roomY / h : std::numeric_limits<double>::infinity());
        if (!std::isfinite(scale_) || scale_ <= 0.0)
            scale_ = 1.0; // a single point: any scale shows it in the middle
        centreX_ = box.left + w / 2.0;
        centreY_ = box.bottom + h / 2.0;
    }

    struct Painter {
        PreviewPicture& self;
        void Begin(gui::Ink ink)
        {
            self.picture_.strokes.push_back(
                {static_cast<uint32_t>(self.picture_.vertices.size()), 0, ink});
        }
        void Vertex(gui::PicturePoint p)
        {
            self.picture_.vertices.push_back(p);
            ++self.picture_.strokes.back().count;
        }
        void Line(double x1, double y1, double x2, double y2, gui::Ink ink)
        {
            Begin(ink);
            Vertex(self.Map(x1, y1));
            Vertex(self.Map(x2, y2));
        }
        void Marker(double x, double y)
        {
            const gui::PicturePoint c = self.Map(x, y);
            const float d = static_cast<float>(kMarkerHalf);
            Begin(gui::Ink::Faint);
            Vertex({c.x - d, c.y});
            Vertex({c.x + d, c.y});
            Begin(gui::Ink::Faint);
            Vertex({c.x, c.y - d});
            Vertex({c.x, c.y + d});
        }
        void Polygon(const double* p, int n)
        {
            Begin(gui::Ink::Faint);
            for (int i = 0; i < n; ++i)
                Vertex(self.Map(p[2 * i], p[2 * i + 1]));
        }
        void Arc(const TJwwEntArc& e, gui::Ink ink)
        {
            const ArcSpan span = SpanOf(e);
            // Chords no further than a quarter pixel from the curve: n >= pi sqrt(2 r) per
            // turn for a radius of r pixels, between 2 and 512 per arc.
            const double axis = std::max(std::fabs(e.cr), std::fabs(e.cr * e.he));
            const double radius = axis * self.scale_;
            const double perTurn = std::numbers::pi * std::sqrt(2.0 * std::max(radius, 0.0));
            double wanted = std::ceil(perTurn * static_cast<double>(span.sweep / kFullTurn));
            if (!std::isfinite(wanted))
                wanted = 2.0;
            const int n = static_cast<int>(std::clamp(wanted, 2.0, 512.0));
            Begin(ink);
            for (int i = 0; i <= n; ++i) {
                double x = 0.0, y = 0.0;
                ArcPointAt(e, span.start + span.sweep * i / n, x, y);
                Vertex(self.Map(x, y));
            }
        }
    } painter{*this};
    VisitDrawing(model, painter);
}

gui::PicturePoint PreviewPicture::Map(double x, double y) const
{
    return {static_cast<float>(picture_.width / 2.0 + (x - centreX_) * scale_),
            static_cast<float>(picture_.height / 2.0 - (y - centreY_) * scale_)};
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
    dotTaken_[cell] = true;
    picture_.dots.push_back(p);
}

} // namespace app
