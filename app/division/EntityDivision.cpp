#include "app/division/EntityDivision.h"

#include "app/division/Curves.h"
#include "app/division/DivisionMarks.h"
#include "app/division/EllipseArcLength.h"

#include "MyFunc.h"
#include "platform/ExtendedMath.h"

#include <cmath>

namespace app {

namespace {

// Sine and cosine are the platform's: the same digits in every build, also for the tiny
// residues on the axes that the host receives.
// Every expression runs in extended precision; assigning to a double is where the value
// is stored and rounded, exactly at the points the format's results depend on.

void EqualLinePoints(const JwwGaibu::TJwwEntLine& l, int32_t count, const PointSink& point)
{
    const double len = LineLength(l);
    const double step = static_cast<long double>(len) / count;
    const double dir = MyFunc::GetAngle(l.x2 - l.x1, l.y2 - l.y1);
    const long double c = platform::Cos(static_cast<long double>(dir));
    const long double s = platform::Sin(static_cast<long double>(dir));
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
        const double x = platform::Cos(la) * e.cr + e.cx;
        const double y = platform::Sin(la) * e.cr + e.cy;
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

// Calls at(s) for the arc lengths of equal parts (k × length / count) or of a pitch.
// Open: k = 1 .. count - 1 or the pitch's points after the start; closed: the equal
// parts' k = 1 .. count (the last back at the start), or the pitch's from 0.
template <typename At>
void Distances(long double length, const DivisionOptions& o, bool closed, At at)
{
    if (o.mode == DivisionMode::Pitch) {
        ForEachPitchDistance(length, o, closed, at);
        return;
    }
    const int32_t n = closed ? o.count : o.count - 1;
    for (int32_t k = 1; k <= n; ++k)
        at(length * k / o.count);
}

bool EqualInParameter(const JwwGaibu::TJwwEntArc& a, const DivisionOptions& o)
{
    return o.mode == DivisionMode::EqualParts && (!o.arcLength || IsCircular(a));
}

} // namespace

namespace {

// The lengths that a maximum spacing divides by.
long double LengthOf(const JwwGaibu::TJwwEntLine& l)
{
    return MyFunc::GetLength(l.x1, l.y1, l.x2, l.y2);
}

long double LengthOf(const JwwGaibu::TJwwEntCircle& c)
{
    return kFullTurn * std::fabs(static_cast<long double>(c.cr));
}

long double LengthOf(const JwwGaibu::TJwwEntArc& a)
{
    return ArcLength(a, SpanOf(a));
}

bool IsClosed(const JwwGaibu::TJwwEntLine&)
{
    return false;
}

bool IsClosed(const JwwGaibu::TJwwEntCircle&)
{
    return true;
}

bool IsClosed(const JwwGaibu::TJwwEntArc& a)
{
    return SpanOf(a).whole;
}

// A maximum spacing is equal parts by the count the entity's length needs.
template <typename Entity>
int64_t CountWithMaxSpacing(const Entity& e, const DivisionOptions& o, int64_t& limited)
{
    int64_t ignored = 0;
    return CountPoints(e, EqualPartsFor(o, LengthOf(e), IsClosed(e), limited), ignored);
}

template <typename Entity>
void DivideWithMaxSpacing(const Entity& e, const DivisionOptions& o, const PointSink& point)
{
    int64_t ignored = 0;
    Divide(e, EqualPartsFor(o, LengthOf(e), IsClosed(e), ignored), point);
}

} // namespace

int64_t CountPoints(const JwwGaibu::TJwwEntLine& l, const DivisionOptions& o, int64_t& pitchPoints)
{
    if (o.mode == DivisionMode::MaxSpacing)
        return CountWithMaxSpacing(l, o, pitchPoints);
    pitchPoints = 0;
    const int64_t ends = o.ends ? 2 : 0;
    if (o.mode == DivisionMode::EqualParts)
        return o.count - 1 + ends;
    pitchPoints = PitchCount(LineLength(l), o.pitch, false);
    return pitchPoints + ends;
}

int64_t CountPoints(const JwwGaibu::TJwwEntCircle& c, const DivisionOptions& o, int64_t& pitchPoints)
{
    if (o.mode == DivisionMode::MaxSpacing)
        return CountWithMaxSpacing(c, o, pitchPoints);
    pitchPoints = 0;
    if (o.mode == DivisionMode::EqualParts)
        return o.count;
    pitchPoints = PitchCount(kFullTurn * std::fabs(static_cast<long double>(c.cr)), o.pitch, true);
    return pitchPoints;
}

int64_t CountPoints(const JwwGaibu::TJwwEntArc& a, const DivisionOptions& o, int64_t& pitchPoints)
{
    if (o.mode == DivisionMode::MaxSpacing)
        return CountWithMaxSpacing(a, o, pitchPoints);
    pitchPoints = 0;
    const ArcSpan span = SpanOf(a);
    if (!span.valid)
        return 0;
    const int64_t ends = o.ends && !span.whole ? 2 : 0;
    if (o.mode == DivisionMode::EqualParts)
        return (span.whole ? o.count : o.count - 1) + ends;
    pitchPoints = PitchCount(ArcLength(a, span), o.pitch, span.whole);
    return pitchPoints + ends;
}

void Divide(const JwwGaibu::TJwwEntLine& l, const DivisionOptions& o, const PointSink& point)
{
    if (o.mode == DivisionMode::MaxSpacing)
        return DivideWithMaxSpacing(l, o, point);
    if (o.ends)
        point(l.x1, l.y1);
    if (o.mode == DivisionMode::EqualParts) {
        EqualLinePoints(l, o.count, point);
    } else {
        // Each point from the start by its own fraction: no error adds up along the line.
        const long double length = LineLength(l);
        Distances(length, o, false, [&](long double s) {
            const long double f = s / length;
            const double x = l.x1 + f * (static_cast<long double>(l.x2) - l.x1);
            const double y = l.y1 + f * (static_cast<long double>(l.y2) - l.y1);
            point(x, y);
        });
    }
    if (o.ends)
        point(l.x2, l.y2);
}

void Divide(const JwwGaibu::TJwwEntCircle& c, const DivisionOptions& o, const PointSink& point)
{
    if (o.mode == DivisionMode::MaxSpacing)
        return DivideWithMaxSpacing(c, o, point);
    if (o.mode == DivisionMode::EqualParts) {
        EqualCirclePoints(c, o.count, point);
        return;
    }
    const long double radius = std::fabs(static_cast<long double>(c.cr));
    Distances(kFullTurn * radius, o, true, [&](long double s) {
        const long double a = s / radius;
        const double x = platform::Cos(a) * c.cr + c.cx;
        const double y = platform::Sin(a) * c.cr + c.cy;
        point(x, y);
    });
}

void Divide(const JwwGaibu::TJwwEntArc& a, const DivisionOptions& o, const PointSink& point)
{
    if (o.mode == DivisionMode::MaxSpacing)
        return DivideWithMaxSpacing(a, o, point);
    const ArcSpan span = SpanOf(a);
    if (!span.valid)
        return; // ends too far apart to hold in a double: no point to divide it at
    const bool ends = o.ends && !span.whole;
    const auto at = [&](long double t) {
        double x = 0.0;
        double y = 0.0;
        ArcPointAt(a, t, x, y);
        point(x, y);
    };
    if (ends)
        at(span.start);
    if (EqualInParameter(a, o)) {
        EqualArcPoints(a, span, o.count, point);
    } else if (IsCircular(a)) {
        const long double radius = std::fabs(static_cast<long double>(a.cr));
        Distances(radius * span.sweep, o, span.whole,
                  [&](long double s) { at(span.start + s / radius); });
    } else {
        // Each point continues the search from the one before: a short integral per point.
        const EllipseArcLength ellipse(a.cr, a.he);
        const long double length = ellipse.Length(span.start, span.start + span.sweep);
        long double t = span.start;
        long double done = 0;
        Distances(length, o, span.whole, [&](long double s) {
            if (s >= length) {
                t = span.start + span.sweep; // the full length ends exactly at the end
            } else {
                t = ellipse.ParameterAfter(t, s - done);
            }
            done = s;
            at(t);
        });
    }
    if (ends)
        at(span.start + span.sweep);
}

} // namespace app
