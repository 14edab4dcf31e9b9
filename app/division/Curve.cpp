#include "app/division/Curve.h"

#include "app/division/FormatConstants.h"

#include "ExtendedMath.h"
#include "MyFunc.h"

#include <cmath>

namespace app {

namespace {

// Sine and cosine are ExtendedMath's: the same digits in every build, also for the tiny
// residues on the axes that the host receives. Every expression runs in extended
// precision; assigning to a double is where the value is stored and rounded, exactly at
// the points the format's results depend on.

void EqualLinePoints(const JwwGaibu::TJwwEntLine& l, int32_t count, const PointSink& point)
{
    const double len = LineLength(l);
    const double step = static_cast<long double>(len) / count;
    const double dir = MyFunc::GetAngle(l.x2 - l.x1, l.y2 - l.y1);
    const long double c = ExtendedMath::Cos(static_cast<long double>(dir));
    const long double s = ExtendedMath::Sin(static_cast<long double>(dir));
    double x = l.x1;
    double y = l.y1;
    // Repeated addition from the start point: the rounding errors add up along the line,
    // as the host's own division does.
    for (int32_t i = 1; i < count; ++i) {
        x = c * step + x;
        y = s * step + y;
        point(x, y);
    }
}

void EqualCirclePoints(const JwwGaibu::TJwwEntCircle& e, int32_t count, const PointSink& point)
{
    double a = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const long double la = a;
        const double x = ExtendedMath::Cos(la) * e.cr + e.cx;
        const double y = ExtendedMath::Sin(la) * e.cr + e.cy;
        point(x, y);
        a = kFullTurn / count + a;
    }
}

// Equal steps in the parameter, accumulated in a stored double.
void EqualArcPoints(const JwwGaibu::TJwwEntArc& e, const ArcSpan& span, int32_t count,
                    const PointSink& point)
{
    double a = static_cast<double>(span.start);
    const int32_t n = span.whole ? count : count - 1;
    const double step = static_cast<long double>(span.sweepDegrees) / count / 180.0L * kHostPi;
    for (int32_t i = 0; i < n; ++i) {
        a = static_cast<long double>(a) + step;
        double x = 0.0;
        double y = 0.0;
        ArcPointAt(e, a, x, y);
        point(x, y);
    }
}

// The span's length: radius × sweep for circular arcs, the ellipse's arc length else.
long double ArcLength(const JwwGaibu::TJwwEntArc& e, const ArcSpan& span)
{
    if (!span.valid)
        return 0;
    if (IsCircular(e))
        return std::fabs(static_cast<long double>(e.cr)) * span.sweep;
    return EllipseArcLength(e.cr, e.he).Length(span.start, span.start + span.sweep);
}

// Tilts turn as the host turns them: degrees by its 15-digit pi.
constexpr long double kDegree = kHostPi / 180;

Direction Unit(long double dx, long double dy)
{
    const long double length = ExtendedMath::Sqrt(dx * dx + dy * dy);
    if (!(length > 0) || !std::isfinite(length))
        return {};
    return {static_cast<double>(dx / length), static_cast<double>(dy / length)};
}

// Equal central angle, as a draughtsperson means it: the rays from the ellipse's centre
// to the points make equal angles, and the arc's ends stay. A tilt turns the rays but keeps
// their angles, so the angles are taken in the ellipse's own frame (centre at 0, first
// axis along x), where the point of parameter t is (a cos t, b sin t), and the tilt is
// applied to the points after. Its polar angle there, continuous in t (a, b > 0):
// t + the angle between the radius and the direction t, within a quarter turn.
long double PolarAngle(long double t, long double a, long double b)
{
    const long double c = ExtendedMath::Cos(t), s = ExtendedMath::Sin(t);
    return t + ExtendedMath::ArcTan2((b - a) * s * c, a * c * c + b * s * s);
}

// Its inverse: tan t = (a / b) tan phi, the same form with the axes exchanged.
long double ParameterAtAngle(long double phi, long double a, long double b)
{
    return PolarAngle(phi, b, a);
}

void EqualAngleArcPoints(const JwwGaibu::TJwwEntArc& e, const ArcSpan& span, int32_t count,
                         const PointSink& point)
{
    // A negative ratio mirrors the ellipse (the parameter runs against the angle), a
    // negative radius turns it half round: the angle seen from the centre is still
    // monotonic in t, of sign `m`.
    const long double a = std::fabs(static_cast<long double>(e.cr));
    const long double b = a * std::fabs(static_cast<long double>(e.he));
    const long double m = e.he < 0 ? -1 : 1;
    const long double from = m * PolarAngle(m * span.start, a, b);
    const long double to = m * PolarAngle(m * (span.start + span.sweep), a, b);
    const int32_t n = span.whole ? count : count - 1;
    for (int32_t k = 1; k <= n; ++k) {
        const long double phi = from + (to - from) * k / count;
        const long double t = k == count ? span.start + span.sweep : m * ParameterAtAngle(m * phi, a, b);
        double x = 0.0;
        double y = 0.0;
        ArcPointAt(e, t, x, y);
        point(x, y);
    }
}

} // namespace

Curve::Curve(const JwwGaibu::TJwwEntLine& line) : kind_(Kind::Segment), line_(&line) {}

Curve::Curve(const JwwGaibu::TJwwEntCircle& circle) : kind_(Kind::Circle), circle_(&circle) {}

Curve::Curve(const JwwGaibu::TJwwEntArc& arc) : kind_(Kind::Arc), arc_(&arc), span_(SpanOf(arc))
{
    lastT_ = span_.start;
}

Curve Curve::Reversed() const
{
    Curve r = *this;
    r.reversed_ = !reversed_;
    r.lastT_ = r.reversed_ ? span_.start + span_.sweep : span_.start;
    r.lastS_ = 0;
    return r;
}

bool Curve::Divisible() const
{
    switch (kind_) {
    case Kind::Segment: return IsDivisible(*line_);
    case Kind::Circle: return IsDivisible(*circle_);
    case Kind::Arc: break;
    }
    return IsDivisible(*arc_);
}

bool Curve::Closed() const
{
    return kind_ == Kind::Circle || (kind_ == Kind::Arc && span_.whole);
}

CurvePoint Curve::StartPoint() const
{
    return Reversed().EndPoint();
}

CurvePoint Curve::EndPoint() const
{
    CurvePoint p;
    if (kind_ == Kind::Segment) {
        p = reversed_ ? CurvePoint{line_->x1, line_->y1} : CurvePoint{line_->x2, line_->y2};
    } else if (kind_ == Kind::Circle) {
        p = {static_cast<double>(circle_->cx + static_cast<long double>(circle_->cr)), circle_->cy};
    } else {
        ArcPointAt(*arc_, reversed_ ? span_.start : span_.start + span_.sweep, p.x, p.y);
    }
    return p;
}

long double Curve::Length() const
{
    if (!length_) {
        if (kind_ == Kind::Segment)
            length_ = LineLength(*line_);
        else if (kind_ == Kind::Circle)
            length_ = kFullTurn * std::fabs(static_cast<long double>(circle_->cr));
        else
            length_ = ArcLength(*arc_, span_);
    }
    return *length_;
}

void Curve::PointAt(long double s, double& x, double& y)
{
    if (kind_ == Kind::Segment) {
        const JwwGaibu::TJwwEntLine& l = *line_;
        const long double length = Length();
        // Its ends exactly, what lies between each by its own fraction: no error adds up.
        if (s <= 0 || s >= length) {
            const bool start = (s <= 0) != reversed_;
            x = start ? l.x1 : l.x2;
            y = start ? l.y1 : l.y2;
            return;
        }
        const long double f = s / length;
        const long double x0 = reversed_ ? l.x2 : l.x1, x1 = reversed_ ? l.x1 : l.x2;
        const long double y0 = reversed_ ? l.y2 : l.y1, y1 = reversed_ ? l.y1 : l.y2;
        x = x0 + f * (x1 - x0);
        y = y0 + f * (y1 - y0);
        return;
    }
    if (kind_ == Kind::Circle) {
        const JwwGaibu::TJwwEntCircle& c = *circle_;
        const long double a = s / std::fabs(static_cast<long double>(c.cr));
        x = ExtendedMath::Cos(a) * c.cr + c.cx;
        y = ExtendedMath::Sin(a) * c.cr + c.cy;
        return;
    }
    const long double start = span_.start, end = span_.start + span_.sweep;
    long double t = 0;
    if (s >= Length()) {
        t = reversed_ ? start : end; // the full length ends exactly at the end
    } else if (IsCircular(*arc_)) {
        const int direction = reversed_ ? -1 : 1;
        t = (reversed_ ? end : start) + direction * s / std::fabs(static_cast<long double>(arc_->cr));
    } else {
        if (!ellipse_) // made when the first point is asked for: the classic parts need none
            ellipse_.emplace(arc_->cr, arc_->he);
        t = reversed_ ? ellipse_->ParameterBefore(lastT_, s - lastS_) : ellipse_->ParameterAfter(lastT_, s - lastS_);
        lastT_ = t;
        lastS_ = s;
    }
    ArcPointAt(*arc_, t, x, y);
}

Direction Curve::DirectionAt(double x, double y) const
{
    if (kind_ == Kind::Segment)
        return Unit(static_cast<long double>(line_->x2) - line_->x1, static_cast<long double>(line_->y2) - line_->y1);
    if (kind_ == Kind::Circle)
        return Unit(-(static_cast<long double>(y) - circle_->cy), static_cast<long double>(x) - circle_->cx);
    const JwwGaibu::TJwwEntArc& a = *arc_;
    if (a.he == 0 || a.cr == 0) // flattened to its axis
        return Unit(ExtendedMath::Cos(a.ka * kDegree), ExtendedMath::Sin(a.ka * kDegree));
    // (x, y) in the arc's own frame: centre at 0, first axis along x, divided by the
    // semi-axes, so that the point of parameter t is (cos t, sin t).
    const long double back = -static_cast<long double>(a.ka) * kDegree;
    const long double px = static_cast<long double>(x) - a.cx, py = static_cast<long double>(y) - a.cy;
    const long double lx = ExtendedMath::Cos(back) * px - ExtendedMath::Sin(back) * py;
    const long double ly = ExtendedMath::Sin(back) * px + ExtendedMath::Cos(back) * py;
    const long double u = lx / a.cr;
    const long double v = ly / (static_cast<long double>(a.cr) * a.he);
    const long double t = ExtendedMath::ArcTan2(v, u);
    // d/dt (cr cos t, cr he sin t), turned by the tilt.
    const long double tx = -ExtendedMath::Sin(t) * a.cr, ty = ExtendedMath::Cos(t) * a.cr * a.he;
    const long double k = a.ka * kDegree;
    return Unit(ExtendedMath::Cos(k) * tx - ExtendedMath::Sin(k) * ty,
                ExtendedMath::Sin(k) * tx + ExtendedMath::Cos(k) * ty);
}

bool Curve::HasClassicParts(bool arcLength) const
{
    return kind_ != Kind::Arc || !arcLength || IsCircular(*arc_);
}

void Curve::ClassicParts(int32_t count, const PointSink& point) const
{
    switch (kind_) {
    case Kind::Segment: return EqualLinePoints(*line_, count, point);
    case Kind::Circle: return EqualCirclePoints(*circle_, count, point);
    case Kind::Arc: break;
    }
    EqualArcPoints(*arc_, span_, count, point);
}

bool Curve::HasEqualAngleParts() const
{
    return kind_ == Kind::Arc && !IsCircular(*arc_) && arc_->he != 0 && arc_->cr != 0;
}

void Curve::EqualAngleParts(int32_t count, const PointSink& point) const
{
    if (!HasEqualAngleParts())
        return ClassicParts(count, point);
    EqualAngleArcPoints(*arc_, span_, count, point);
}

} // namespace app
