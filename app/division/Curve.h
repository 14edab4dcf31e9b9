// One curve that the division walks: a segment, an arc of a circle or of an ellipse, or a
// whole circle or ellipse, read from a line, circle or arc record of the file. A path
// (Path.h) is a sequence of them; a single entity is a path of one.
#pragma once

#include "app/division/EllipseArcLength.h"
#include "app/division/EntityGeometry.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace app {

using PointSink = std::function<void(double x, double y)>;

// A point of a curve.
struct CurvePoint {
    double x = 0, y = 0;
};

// A direction as a unit vector.
struct Direction {
    double dx = 1, dy = 0;
};

// The record is read where it lies: it outlives the curve (the model outlives the division).
class Curve {
public:
    explicit Curve(const JwwGaibu::TJwwEntLine& line);
    explicit Curve(const JwwGaibu::TJwwEntCircle& circle);
    explicit Curve(const JwwGaibu::TJwwEntArc& arc);

    // The same curve run from its end to its start.
    Curve Reversed() const;

    // Whether every value it is computed from is finite, and so every point on it and its
    // length (IsDivisible): a curve that is not gives no point at all.
    bool Divisible() const;
    // A whole circle or ellipse: no ends, its points run round from its start.
    bool Closed() const;
    // An arc of a circle or an ellipse (a whole ellipse too), read from an arc record.
    bool IsArc() const { return kind_ == Kind::Arc; }
    // Its first and its last point in its direction, as PointAt gives them (closed: its start).
    CurvePoint StartPoint() const;
    CurvePoint EndPoint() const;

    // Its length: a line's rounded to double as the classic division stores it, radius ×
    // sweep on a circle, the true arc length on an ellipse (computed once, when asked).
    long double Length() const;

    // The point at distance s along it from its start, in its direction: its start at 0,
    // its end from its length on. Calls come in increasing s: on an ellipse each continues
    // the search from the one before, a short integral per point.
    void PointAt(long double s, double& x, double& y);

    // The direction of the curve at its point (x, y), found from the point (the division's
    // points lie on their curves): the line's own, across the radius on a circle, the
    // ellipse's tangent on an arc; whichever way the curve is run. (1, 0) where it has none.
    Direction DirectionAt(double x, double y) const;

    // Whether equal parts on it are the classic ones, equal in its parameter: on every
    // curve but an ellipse divided by arc length.
    bool HasClassicParts(bool arcLength) const;
    // The classic division's points of `count` equal parts, rounded where the host's own
    // tool rounds them: count - 1 inside a segment or an arc, count round a circle (from
    // parameter 0) or a whole ellipse (from its first part back to its start).
    void ClassicParts(int32_t count, const PointSink& point) const;

    // Whether equal central angles differ from the classic parts: on an arc of a true
    // ellipse (not a circle's, not one flattened to its axis).
    bool HasEqualAngleParts() const;
    // The points of `count` parts of equal central angle: as ClassicParts gives them
    // (count - 1 inside an arc, count round a whole ellipse ending at its start), each
    // where the ray from the centre at its share of the arc's angle meets the ellipse.
    void EqualAngleParts(int32_t count, const PointSink& point) const;

private:
    enum class Kind { Segment, Circle, Arc };
    Kind kind_ = Kind::Segment;
    bool reversed_ = false;
    const JwwGaibu::TJwwEntLine* line_ = nullptr;
    const JwwGaibu::TJwwEntCircle* circle_ = nullptr;
    const JwwGaibu::TJwwEntArc* arc_ = nullptr;
    ArcSpan span_;
    std::optional<EllipseArcLength> ellipse_; // a non-circular arc's, once a point is asked for
    mutable std::optional<long double> length_;
    long double lastT_ = 0; // the ellipse's search: the parameter and distance last found
    long double lastS_ = 0;
};

} // namespace app
