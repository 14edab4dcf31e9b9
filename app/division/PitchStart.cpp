#include "app/division/PitchStart.h"

#include <algorithm>
#include <cmath>

namespace app {

std::optional<BasePoint> BasePointOf(const JwwGaibu::TJGdata& JG)
{
    if (JG.IPoints.size() < 2 || !JG.IPoints[1].flg)
        return std::nullopt;
    const JwwGaibu::TJwwIndPoint& p = JG.IPoints[1];
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    return BasePoint{p.x, p.y};
}

namespace {

// Whether the path's end is its left end: the smaller x, or on a vertical path (x the same
// within the coordinates' rounding) the smaller y.
bool EndIsLeft(const CurvePoint& start, const CurvePoint& end)
{
    const long double dx = static_cast<long double>(end.x) - start.x;
    const long double dy = static_cast<long double>(end.y) - start.y;
    const long double rounding = 1e-12L * (std::fabs(static_cast<long double>(start.x)) + std::fabs(end.x) +
                                           std::fabs(static_cast<long double>(start.y)) + std::fabs(end.y));
    if (std::fabs(dx) > rounding)
        return dx < 0;
    return dy < 0;
}

long double SquaredDistance(const CurvePoint& p, const BasePoint& b)
{
    const long double dx = static_cast<long double>(p.x) - b.x, dy = static_cast<long double>(p.y) - b.y;
    return dx * dx + dy * dy;
}

} // namespace

DivisionOptions MeasuredFrom(DivisionOptions o, const Path& path, const std::optional<BasePoint>& base)
{
    const bool pitch = o.mode == DivisionMode::Pitch && o.from != PitchFrom::Centre;
    const bool fraction = o.mode == DivisionMode::EqualParts && o.fraction != 0;
    if ((!pitch && !fraction) || path.Closed())
        return o;
    const PitchFrom asked = pitch ? o.from : base ? PitchFrom::Nearest : PitchFrom::Start;
    const CurvePoint start = path.Pieces().front().StartPoint();
    const CurvePoint end = path.Pieces().back().EndPoint();
    bool fromEnd = false;
    if (asked == PitchFrom::Nearest) {
        // A point as far from both ends (or none: the plan refuses that) keeps the start.
        fromEnd = base && SquaredDistance(end, *base) < SquaredDistance(start, *base);
    } else {
        const bool oneArc = path.IsOneCurve() && path.Pieces().front().IsArc();
        const bool startIsEnd = !oneArc && EndIsLeft(start, end);
        fromEnd = startIsEnd != (asked == PitchFrom::End);
    }
    o.from = fromEnd ? PitchFrom::End : PitchFrom::Start;
    return o;
}

} // namespace app
