/*
 * Works out what the division adds around its points: where a pitch's first point falls, how many
 * equal parts a maximum spacing needs, the tick drawn across a point, and a grid sieve that drops
 * repeated spots. It also gives the curve's direction at a point and a point's distance from lines
 * and arcs. ChainDirections uses those distances to find which piece of a chain a point lies on,
 * moving only forward from the last piece found, so a chain's points must arrive in path order.
 * DrawingSize gives the extent that a tick length is checked against. The arithmetic runs in long
 * double and turns back to double only in the results.
 */
#include "app/division/DivisionMarks.h"
#include "app/division/FormatConstants.h"

#include "app/division/Curves.h"

#include "platform/ExtendedMath.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app {

long double PitchFirstDistance(long double length, double pitch, int64_t n, PitchFrom from)
{
    // Worked numbers for length 10, pitch 3, n 3: End gives 10 - 9 = 1, so points at 1, 4, 7 and
    // the last lies one pitch before the end; Centre gives (10 - 6) / 2 = 2, so points at 2, 5, 8
    // with 2 left at each end. Start and Nearest both fall through to the plain pitch.
    switch (from) {
    case PitchFrom::End:
        return length - static_cast<long double>(n) * pitch;
    case PitchFrom::Centre:
        return (length - static_cast<long double>(n - 1) * pitch) / 2;
    case PitchFrom::Start:
        break;
    }
    return pitch;
}

int64_t MaxSpacingParts(long double length, double spacing)
{
    // Subtracting the tolerance lets a length a hair over a multiple keep that multiple's count;
    // length 10 at spacing 3 gives 3.33, so 4 parts.
    const long double parts = length / spacing - kPitchEndTolerance;
    // The negated test also catches NaN and infinity: NaN gives 1 part, a huge or infinite
    // quotient gives the limit; a negative quotient reaches the max below and gives 1.
    if (!(parts < static_cast<long double>(kPitchCountLimit)))
        return std::isnan(parts) ? 1 : kPitchCountLimit;
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(parts)));
}

DivisionOptions EqualPartsFor(const DivisionOptions& o, long double length, bool closed, int64_t& limited)
{
    const int64_t parts = MaxSpacingParts(length, o.maxSpacing);
    // A closed path's ends coincide, so every part adds a point; 4 parts give 4 points on a circle
    // but 3 between the ends of a line.
    limited = closed ? parts : parts - 1;
    DivisionOptions e = o;
    e.mode = DivisionMode::EqualParts;
    // The clamp keeps the count within int32_t, while `limited` keeps the unclamped figure so that
    // the per-entity limit still refuses it.
    e.count = static_cast<int32_t>(std::min<int64_t>(parts, kMaxPointsPerEntity + 2));
    return e;
}

Tick TickAcross(double x, double y, double dx, double dy, double length)
{
    // The normal to the left of the direction, half the length each way.
    const long double h = static_cast<long double>(length) / 2;
    // The normal (-dy, dx) is scaled by half the length; direction (1, 0), length 2 at the origin
    // gives a tick from (0, 1) to (0, -1).
    const long double nx = -static_cast<long double>(dy) * h;
    const long double ny = static_cast<long double>(dx) * h;
    Tick t;
    t.x1 = x + nx;
    t.y1 = y + ny;
    t.x2 = x - nx;
    t.y2 = y - ny;
    return t;
}

size_t SpotSieve::CellHash::operator()(const std::pair<double, double>& c) const
{
    const size_t hx = std::hash<double>{}(c.first);
    // Mixes both coordinate hashes into one value; the map still tells cells apart by comparing
    // the pairs themselves.
    return hx ^ (std::hash<double>{}(c.second) + 0x9e3779b97f4a7c15ULL + (hx << 6) + (hx >> 2));
}

bool SpotSieve::Admit(double x, double y)
{
    // A spot within kSameSpot of this one can only sit in this cell or a neighbouring one, which
    // is why nine cells are searched.
    const double cx = std::floor(x / kSameSpot);
    const double cy = std::floor(y / kSameSpot);
    for (const double i : {cx - 1, cx, cx + 1}) {
        for (const double j : {cy - 1, cy, cy + 1}) {
            const auto cell = cells_.find({i, j});
            if (cell == cells_.end())
                continue;
            for (const auto& [px, py] : cell->second)
                if (std::fabs(px - x) <= kSameSpot && std::fabs(py - y) <= kSameSpot)
                    return false;
        }
    }
    // Only admitted spots are stored, so a spot that was turned away never blocks a later one.
    cells_[{cx, cy}].emplace_back(x, y);
    return true;
}

namespace {

// Tilts turn as the host turns them: degrees by its 15-digit pi.
constexpr long double kDegree = kHostPi / 180;

Direction Unit(long double dx, long double dy)
{
    const long double length = platform::Sqrt(dx * dx + dy * dy);
    // A zero length, or one that overflowed or is undefined, gives the default direction (1, 0).
    if (!(length > 0) || !std::isfinite(length))
        return {};
    return {static_cast<double>(dx / length), static_cast<double>(dy / length)};
}

// (x, y) in the arc's own frame: centre at 0, first axis along x, divided by the semi-axes,
// so that the point of parameter t is (cos t, sin t).
void OnUnitCircle(const JwwGaibu::TJwwEntArc& a, double x, double y, long double& u, long double& v)
{
    // Turning by the negative tilt brings the point back into the unrotated frame of the arc.
    const long double t = -static_cast<long double>(a.ka) * kDegree;
    const long double px = static_cast<long double>(x) - a.cx, py = static_cast<long double>(y) - a.cy;
    const long double lx = platform::Cos(t) * px - platform::Sin(t) * py;
    const long double ly = platform::Sin(t) * px + platform::Cos(t) * py;
    u = lx / a.cr;
    v = ly / (static_cast<long double>(a.cr) * a.he);
}

} // namespace

Direction DirectionOn(const JwwGaibu::TJwwEntLine& l, double, double)
{
    return Unit(static_cast<long double>(l.x2) - l.x1, static_cast<long double>(l.y2) - l.y1);
}

Direction DirectionOn(const JwwGaibu::TJwwEntCircle& c, double x, double y)
{
    // Perpendicular to the radius, turning counter-clockwise: at (cx + r, cy) this is (0, r),
    // which becomes (0, 1).
    return Unit(-(static_cast<long double>(y) - c.cy), static_cast<long double>(x) - c.cx);
}

Direction DirectionOn(const JwwGaibu::TJwwEntArc& a, double x, double y)
{
    if (a.he == 0 || a.cr == 0) // flattened to its axis
        return Unit(platform::Cos(a.ka * kDegree), platform::Sin(a.ka * kDegree));
    long double u = 0, v = 0;
    OnUnitCircle(a, x, y, u, v);
    // The point's angle on the unit circle is its parameter t on the ellipse.
    const long double t = platform::ArcTan2(v, u);
    // d/dt (cr cos t, cr he sin t), turned by the tilt.
    const long double tx = -platform::Sin(t) * a.cr, ty = platform::Cos(t) * a.cr * a.he;
    const long double k = a.ka * kDegree;
    return Unit(platform::Cos(k) * tx - platform::Sin(k) * ty, platform::Sin(k) * tx + platform::Cos(k) * ty);
}

double DistanceTo(const JwwGaibu::TJwwEntLine& l, double x, double y)
{
    const long double ex = static_cast<long double>(l.x2) - l.x1, ey = static_cast<long double>(l.y2) - l.y1;
    const long double px = static_cast<long double>(x) - l.x1, py = static_cast<long double>(y) - l.y1;
    const long double length2 = ex * ex + ey * ey;
    // The projection is clamped to the segment, so beyond an end the distance is measured to that
    // end; a zero-length line measures to its first point.
    const long double f = length2 > 0 ? std::clamp((px * ex + py * ey) / length2, 0.0L, 1.0L) : 0.0L;
    return static_cast<double>(platform::Sqrt((px - f * ex) * (px - f * ex) + (py - f * ey) * (py - f * ey)));
}

double DistanceTo(const JwwGaibu::TJwwEntArc& a, double x, double y)
{
    // An infinite distance means a flattened arc is never chosen as the nearest piece of a chain.
    if (a.he == 0 || a.cr == 0)
        return INFINITY;
    long double u = 0, v = 0;
    OnUnitCircle(a, x, y, u, v);
    // Off the ellipse by the radial factor, in drawing units of the smaller semi-axis.
    const long double off = std::fabs(platform::Sqrt(u * u + v * v) - 1)
                            * std::min(std::fabs(static_cast<long double>(a.cr)),
                                       std::fabs(static_cast<long double>(a.cr) * a.he));
    // With no valid span, or a whole ellipse, only the radial offset counts.
    const ArcSpan span = SpanOf(a);
    if (!span.valid || span.whole)
        return static_cast<double>(off);
    // Outside the span: as far as the nearer end.
    const long double turn = kFullTurn;
    long double t = platform::ArcTan2(v, u) - span.start;
    // This wraps the angle into [0, turn): a span starting at 350 degrees and a point at 10
    // degrees give 20 degrees.
    t -= std::floor(t / turn) * turn;
    // The small slack at both ends keeps a point lying exactly on an end inside the span.
    if (t <= span.sweep + 1e-12L || t >= turn - 1e-12L)
        return static_cast<double>(off);
    double sx = 0, sy = 0, ex = 0, ey = 0;
    ArcPointAt(a, span.start, sx, sy);
    ArcPointAt(a, span.start + span.sweep, ex, ey);
    return std::min(std::hypot(x - sx, y - sy), std::hypot(x - ex, y - ey));
}

double ChainDirections::DistanceToPiece(size_t piece, double x, double y) const
{
    const ChainPiece& p = chain_.pieces[piece];
    return p.kind == EntityKind::Line ? DistanceTo(JG_.EntLine[static_cast<size_t>(p.index)], x, y)
                       : DistanceTo(JG_.EntArc[static_cast<size_t>(p.index)], x, y);
}

Direction ChainDirections::At(double x, double y)
{
    // On a piece within the rounding of the coordinates that the division computed.
    const double near = 1e-9 * (1 + std::fabs(x) + std::fabs(y));
    size_t best = current_;
    double bestDistance = INFINITY;
    // The search never goes back before the current piece. The first piece within `near` wins, so
    // a joint belongs to the piece ending there; failing that, the closest piece is used.
    for (size_t i = current_; i < chain_.pieces.size(); ++i) {
        const double d = DistanceToPiece(i, x, y);
        if (d <= near) {
            best = i;
            break;
        }
        if (d < bestDistance)
            best = i, bestDistance = d;
    }
    // Remembered so that the next point's search starts here.
    current_ = best;
    const ChainPiece& p = chain_.pieces[best];
    return p.kind == EntityKind::Line ? DirectionOn(JG_.EntLine[static_cast<size_t>(p.index)], x, y)
                       : DirectionOn(JG_.EntArc[static_cast<size_t>(p.index)], x, y);
}

double DrawingSize(const JwwGaibu::TJGdata& JG)
{
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    const auto take = [&](double x, double y, double r) {
        // Values that are not finite are left out, so one broken entity does not stretch the box.
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r))
            return;
        left = std::min(left, x - r);
        right = std::max(right, x + r);
        bottom = std::min(bottom, y - r);
        top = std::max(top, y + r);
    };
    for (int32_t i = 0; i < JG.EntLineN; ++i) {
        const auto& l = JG.EntLine[static_cast<size_t>(i)];
        take(l.x1, l.y1, 0);
        take(l.x2, l.y2, 0);
    }
    // Circles and arcs by their whole circle around the centre: a box that holds them.
    for (int32_t i = 0; i < JG.EntCircN; ++i) {
        const auto& c = JG.EntCirc[static_cast<size_t>(i)];
        take(c.cx, c.cy, std::fabs(c.cr));
    }
    for (int32_t i = 0; i < JG.EntArcN; ++i) {
        const auto& a = JG.EntArc[static_cast<size_t>(i)];
        // Multiplying by |he| when it is above 1 makes the radius cover the larger semi-axis, so
        // the box holds the ellipse at any tilt.
        take(a.cx, a.cy, std::fabs(a.cr) * std::max(1.0, std::fabs(a.he)));
    }
    // With nothing finite taken, left stays +inf and right stays -inf, the test fails, and the
    // size is 0.
    if (!(right >= left))
        return 0;
    return std::max(right - left, top - bottom);
}

} // namespace app
