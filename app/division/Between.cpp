#include "app/division/Between.h"

#include "app/division/EntityGeometry.h"
#include "app/division/Placement.h"
#include "app/division/RealSize.h"

#include "ExtendedMath.h"
#include "MyFunc.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>
#include <vector>

namespace app {

namespace {

using JwwGaibu::TJGdata;
using JwwGaibu::TJwwEntArc;
using JwwGaibu::TJwwEntAttr;

const std::u16string kSelectTwo =
    u"2 つの間を分割するには、2 本の線か 2 つの円・円弧を選ぶか、指示してください";

struct PairedEntity {
    EntityKind kind = EntityKind::Line;
    int32_t index = 0;
    bool operator==(const PairedEntity&) const = default;
};

const TJwwEntAttr& AttOf(const TJGdata& JG, const PairedEntity& e)
{
    const auto i = static_cast<size_t>(e.index);
    return e.kind == EntityKind::Line ? JG.EntLine[i].att : e.kind == EntityKind::Circle ? JG.EntCirc[i].att
                                                                                         : JG.EntArc[i].att;
}

std::u16string Counted(const TJGdata& JG)
{
    return u" (いま線 " + MyFunc::IToStr(JG.EntLineN) + u"・円 " + MyFunc::IToStr(JG.EntCircN) + u"・円弧 " +
           MyFunc::IToStr(JG.EntArcN) + u")";
}

bool Missed(const TJGdata& JG, size_t slot)
{
    return JG.IPoints.size() > slot && JG.IPoints[slot].flg && JG.IPoints[slot].sta == 1;
}

bool Caught(const TJGdata& JG, size_t slot)
{
    return JG.IPoints.size() > slot && JG.IPoints[slot].flg && JG.IPoints[slot].sta >= 2;
}

// The two entities, or what to select or click instead, the first being the one the gap
// is measured from (a fractional count's parts). The clicks are used when the file marks
// an entity for either or says that one caught nothing ("hp1-"): the first is the one
// clicked first (hhp 1). An "hhp" the reader did not keep leaves no mark, and the
// selection decides: the first is the earlier of the two lines in the file; of two circles
// or arcs, a circle before an arc, else the earlier in the file.
std::variant<std::pair<PairedEntity, PairedEntity>, std::u16string> FindPair(const TJGdata& JG)
{
    std::vector<PairedEntity> first, second;
    const auto look = [&](EntityKind kind, int32_t n, auto&& att) {
        for (int32_t i = 0; i < n; ++i) {
            const int32_t pick = att(static_cast<size_t>(i)).IPNo;
            if (pick == 1)
                first.push_back({kind, i});
            else if (pick == 2)
                second.push_back({kind, i});
        }
    };
    look(EntityKind::Line, JG.EntLineN, [&](size_t i) -> const TJwwEntAttr& { return JG.EntLine[i].att; });
    look(EntityKind::Circle, JG.EntCircN, [&](size_t i) -> const TJwwEntAttr& { return JG.EntCirc[i].att; });
    look(EntityKind::Arc, JG.EntArcN, [&](size_t i) -> const TJwwEntAttr& { return JG.EntArc[i].att; });
    if (!first.empty() || !second.empty() || Missed(JG, 1) || Missed(JG, 2)) {
        if (first.size() == 1 && second.size() == 1)
            return std::pair{first[0], second[0]};
        // One entity caught by both clicks keeps the later mark only.
        if (first.size() + second.size() == 1 && Caught(JG, 1) && Caught(JG, 2))
            return std::u16string(u"2 回とも同じ図形を指示しました。1 回目と 2 回目で別の線か円・円弧を指示してください");
        return std::u16string(u"指示した点に線も円・円弧もありません。1 回目と 2 回目で線か円・円弧を 1 つずつ指示してください");
    }
    const int32_t round = JG.EntCircN + JG.EntArcN;
    if (JG.EntLineN + round == 2) { // two lines, or a line and a circle refused as such
        std::vector<PairedEntity> both;
        for (int32_t i = 0; i < JG.EntLineN; ++i)
            both.push_back({EntityKind::Line, i});
        for (int32_t i = 0; i < JG.EntCircN; ++i)
            both.push_back({EntityKind::Circle, i});
        for (int32_t i = 0; i < JG.EntArcN; ++i)
            both.push_back({EntityKind::Arc, i});
        return std::pair{both[0], both[1]};
    }
    return kSelectTwo + u"。ちょうど 2 本の線か、ちょうど 2 つの円・円弧だけを範囲選択してください" + Counted(JG);
}

// A point in extended precision: every sum and difference of two doubles is exact in it.
struct Point {
    long double x = 0, y = 0;
};

long double Distance(Point a, Point b)
{
    const long double dx = b.x - a.x, dy = b.y - a.y;
    return ExtendedMath::Sqrt(dx * dx + dy * dy);
}

long double Between(long double a, long double b, long double f)
{
    return a + (b - a) * f;
}

// A circle or an arc as the gap interpolates it: angles in degrees, the sweep in (0, 360].
struct Round {
    long double cx = 0, cy = 0, r = 0, he = 1, ka = 0, sa = 0, sweep = 360;
    bool circle = false; // a circle record (a whole circle, no angles)
    bool whole = false;  // a whole circle or ellipse
};

Round RoundOf(const TJGdata& JG, const PairedEntity& e)
{
    const auto i = static_cast<size_t>(e.index);
    if (e.kind == EntityKind::Circle) {
        const auto& c = JG.EntCirc[i];
        return {c.cx, c.cy, c.cr, 1, 0, 0, 360, true, true};
    }
    const TJwwEntArc& a = JG.EntArc[i];
    const ArcSpan span = SpanOf(a);
    return {a.cx, a.cy, a.cr, a.he, a.ka, span.whole ? 0.0L : a.sa, span.sweepDegrees, false, span.whole};
}

// The shorter turn from a to b in degrees, in (-180, 180].
long double Turn(long double a, long double b)
{
    long double d = std::fmod(b - a, 360.0L);
    if (d > 180)
        d -= 360;
    else if (d <= -180)
        d += 360;
    return d;
}

TJwwEntArc ArcRecord(const Round& r)
{
    TJwwEntArc a;
    a.cx = static_cast<double>(r.cx);
    a.cy = static_cast<double>(r.cy);
    a.cr = static_cast<double>(r.r);
    a.he = static_cast<double>(r.he);
    a.ka = static_cast<double>(r.ka);
    a.sa = static_cast<double>(r.sa);
    a.ea = static_cast<double>(r.sa + r.sweep);
    return a;
}

// One new entity: a line (x1 y1 x2 y2), a circle (cx cy r) or an arc (cx cy r sa ea he ka).
struct NewEntity {
    EntityKind kind = EntityKind::Line;
    double v[7] = {};
};

// The lines between two lines: each line's ends in a fixed order (the lesser x, then y,
// first), so that a line drawn the other way round is the same line; then the pairing of
// ends with the shorter sum of the two connecting segments, which never cross (two that
// cross are longer together than the other two: the triangle inequality at the crossing).
struct LineGap {
    Point a1, b1, a2, b2; // a1 goes to a2, b1 to b2
};

LineGap LineGapOf(const JwwGaibu::TJwwEntLine& one, const JwwGaibu::TJwwEntLine& other)
{
    const auto ordered = [](const JwwGaibu::TJwwEntLine& l) {
        Point p{l.x1, l.y1}, q{l.x2, l.y2};
        if (q.x < p.x || (q.x == p.x && q.y < p.y))
            std::swap(p, q);
        return std::pair{p, q};
    };
    const auto [a1, b1] = ordered(one);
    auto [a2, b2] = ordered(other);
    if (Distance(a1, b2) + Distance(b1, a2) < Distance(a1, a2) + Distance(b1, b2))
        std::swap(a2, b2);
    return {a1, b1, a2, b2};
}

bool SameSpot(Point a, Point b)
{
    return std::fabs(a.x - b.x) <= kSameSpot && std::fabs(a.y - b.y) <= kSameSpot;
}

struct Gap {
    std::pair<PairedEntity, PairedEntity> pair;
    std::optional<LineGap> lines;
    Round one, other;
    long double width = 0; // the largest distance between corresponding points
};

// The corresponding point of a round at fraction f of its sweep.
Point RoundPoint(const Round& r, long double f)
{
    TJwwEntArc a = ArcRecord(r);
    double x = 0, y = 0;
    ArcPointAt(a, (r.sa + r.sweep * f) / 180 * kHostPi, x, y);
    return {x, y};
}

bool Finite(const TJGdata& JG, const PairedEntity& e)
{
    const auto i = static_cast<size_t>(e.index);
    // A line's ends are all it needs (its length is never taken in a double); a circle's or
    // an arc's points must be finite, as the division's.
    if (e.kind == EntityKind::Line) {
        const auto& l = JG.EntLine[i];
        return std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2);
    }
    return e.kind == EntityKind::Circle ? IsDivisible(JG.EntCirc[i])
                                          : IsDivisible(JG.EntArc[i]);
}

std::variant<Gap, std::u16string> GapOf(const TJGdata& JG)
{
    auto found = FindPair(JG);
    if (auto* message = std::get_if<std::u16string>(&found))
        return *message;
    Gap gap;
    gap.pair = std::get<0>(found);
    const auto& [one, other] = gap.pair;
    if (one == other)
        return std::u16string(u"同じ図形が 2 つ選ばれています。別の 2 本の線か 2 つの円・円弧を選んでください");
    if ((one.kind == EntityKind::Line) != (other.kind == EntityKind::Line))
        return std::u16string(u"線と円・円弧の間は分割できません。2 本の線か、2 つの円・円弧を選んでください");
    if (!Finite(JG, one) || !Finite(JG, other))
        return std::u16string(u"選んだ図形の数値が読めません。ほかの 2 本の線か 2 つの円・円弧を選んでください");
    if (one.kind == EntityKind::Line) {
        gap.lines = LineGapOf(JG.EntLine[static_cast<size_t>(one.index)], JG.EntLine[static_cast<size_t>(other.index)]);
        const LineGap& g = *gap.lines;
        if (SameSpot(g.a1, g.a2) && SameSpot(g.b1, g.b2))
            return std::u16string(u"2 本の線が重なっています。離れた 2 本の線を選んでください");
        gap.width = std::max(Distance(g.a1, g.a2), Distance(g.b1, g.b2));
        return gap;
    }
    gap.one = RoundOf(JG, one);
    gap.other = RoundOf(JG, other);
    if (gap.one.circle != gap.other.circle && !(gap.one.whole && gap.other.whole))
        return std::u16string(u"円と円弧の間は分割できません。2 つの円か、2 つの円弧を選んでください");
    if (std::fabs(gap.one.r) <= kSameSpot && std::fabs(gap.other.r) <= kSameSpot)
        return std::u16string(u"2 つの円の半径が 0 です。半径のある円か円弧を選んでください");
    if (gap.one.circle && gap.other.circle) {
        // Corresponding points at the same angle: the gap is widest where the centres'
        // offset and the radii's difference add up.
        gap.width = Distance({gap.one.cx, gap.one.cy}, {gap.other.cx, gap.other.cy})
                    + std::fabs(gap.other.r - gap.one.r);
    } else {
        // The ends and seven points between them, at the same fraction of each sweep.
        for (int k = 0; k <= 8; ++k)
            gap.width = std::max(gap.width, Distance(RoundPoint(gap.one, k / 8.0L), RoundPoint(gap.other, k / 8.0L)));
    }
    if (gap.width <= kSameSpot)
        return std::u16string(u"2 つの図形が重なっています。離れた 2 つの円・円弧を選んでください");
    return gap;
}

// The new entities k / parts of the way from the first entity, k = 1 ... last (parts - 1
// for whole parts; for a fractional count the whole part, the last part at the other
// entity shorter). Arcs: each arc's start angle and sweep (brought into (0, 360]) are
// taken apart; the start and the tilt turn the shorter way round from one to the other (so
// 350° to 10° passes 0°, not 180°), the sweep, ratio, radius and centre go straight. A
// whole ellipse keeps 0° to 360°.
std::vector<NewEntity> NewEntities(const Gap& gap, long double parts, int64_t last)
{
    std::vector<NewEntity> made;
    made.reserve(static_cast<size_t>(std::max<int64_t>(last, 0)));
    for (int64_t k = 1; k <= last; ++k) {
        const long double f = static_cast<long double>(k) / parts;
        NewEntity e;
        if (gap.lines) {
            const LineGap& g = *gap.lines;
            e.kind = EntityKind::Line;
            e.v[0] = static_cast<double>(Between(g.a1.x, g.a2.x, f));
            e.v[1] = static_cast<double>(Between(g.a1.y, g.a2.y, f));
            e.v[2] = static_cast<double>(Between(g.b1.x, g.b2.x, f));
            e.v[3] = static_cast<double>(Between(g.b1.y, g.b2.y, f));
        } else {
            const Round &a = gap.one, &b = gap.other;
            e.kind = a.circle && b.circle ? EntityKind::Circle : EntityKind::Arc;
            e.v[0] = static_cast<double>(Between(a.cx, b.cx, f));
            e.v[1] = static_cast<double>(Between(a.cy, b.cy, f));
            e.v[2] = static_cast<double>(Between(a.r, b.r, f));
            if (e.kind == EntityKind::Arc) {
                const bool whole = a.whole && b.whole;
                const long double sa = whole ? 0 : a.sa + Turn(a.sa, b.sa) * f;
                const long double sweep = whole ? 360 : Between(a.sweep, b.sweep, f);
                e.v[3] = static_cast<double>(sa);
                e.v[4] = static_cast<double>(sa + sweep);
                e.v[5] = static_cast<double>(Between(a.he, b.he, f));
                e.v[6] = static_cast<double>(a.ka + Turn(a.ka, b.ka) * f);
            }
        }
        made.push_back(e);
    }
    return made;
}

bool AllFinite(const NewEntity& e)
{
    return std::all_of(std::begin(e.v), std::end(e.v), [](double v) { return std::isfinite(v); });
}

DivisionRefusal Refusal(std::u16string message)
{
    DivisionRefusal r;
    r.reason = DivisionRefusal::Reason::Selection;
    r.message = std::move(message);
    return r;
}

char16_t GroupLetter(int32_t g)
{
    return static_cast<char16_t>(g < 10 ? u'0' + g : u'A' + g - 10);
}

struct Worked {
    DivisionPlan plan;
    std::vector<NewEntity> made;
};

Worked Work(const TJGdata& JG, const DivisionOptions& o)
{
    Worked w;
    w.plan.options = o;
    auto found = GapOf(JG);
    if (auto* message = std::get_if<std::u16string>(&found)) {
        w.plan.refusal = Refusal(*message);
        return w;
    }
    const Gap& gap = std::get<Gap>(found);
    const int32_t g1 = AttOf(JG, gap.pair.first).LGrp, g2 = AttOf(JG, gap.pair.second).LGrp;
    // In paper millimetres a line of a 1:100 group and one of a 1:50 group do not share a
    // size: what lies between them has none either.
    if (JG.Zusun && GroupScale(JG, g1) != GroupScale(JG, g2)) {
        w.plan.refusal = Refusal(u"2 つの図形のレイヤグループ " + std::u16string(1, GroupLetter(g1)) + u" (" +
                                 ScaleText(GroupScale(JG, g1)) + u") と " + std::u16string(1, GroupLetter(g2)) +
                                 u" (" + ScaleText(GroupScale(JG, g2)) +
                                 u") は縮尺が違います。同じ縮尺のレイヤグループにある 2 つの図形を選んでください");
        return w;
    }
    int64_t parts = o.count;
    if (o.mode == DivisionMode::MaxSpacing) {
        const double scale = LengthScale(JG, g1);
        if (!IsUsableScale(scale)) {
            w.plan.refusal = DivisionRefusal{gap.pair.first.kind, gap.pair.first.index, 0, false,
                                             DivisionRefusal::Reason::BadScale, g1, scale};
            return w;
        }
        if (JG.Zusun)
            w.plan.scales.push_back(scale);
        parts = MaxSpacingParts(gap.width, InFileUnits(o, scale).maxSpacing);
        if (parts - 1 > kMaxPointsPerEntity) {
            w.plan.refusal = Refusal(u"最大間隔が小さすぎます: 2 つの間に図形が 10000 を超えます。"
                                     u"最大間隔を大きくしてください");
            w.plan.scales.clear();
            return w;
        }
    }
    // A fractional count (4.5) measures its parts from the first entity, the one clicked
    // first or else the selection's first (FindPair); the rest is left at the other.
    const bool fraction = o.mode == DivisionMode::EqualParts && o.fraction != 0;
    w.made = fraction ? NewEntities(gap, o.fraction, o.count)
                      : NewEntities(gap, static_cast<long double>(parts), parts - 1);
    if (!std::all_of(w.made.begin(), w.made.end(), [](const NewEntity& e) { return AllFinite(e); })) {
        w.plan.refusal = Refusal(u"2 つの図形の座標が大きすぎて、間の図形を書けません");
        w.made.clear();
        w.plan.scales.clear();
        return w;
    }
    w.plan.points = static_cast<int64_t>(w.made.size());
    return w;
}

// An arc as short lines, for a sink that draws no arcs (64 to a whole turn).
void ArcAsLines(const NewEntity& e, const MarkSink& sink)
{
    TJwwEntArc a;
    a.cx = e.v[0];
    a.cy = e.v[1];
    a.cr = e.v[2];
    a.he = e.kind == EntityKind::Circle ? 1 : e.v[5];
    a.ka = e.kind == EntityKind::Circle ? 0 : e.v[6];
    const long double sa = e.kind == EntityKind::Circle ? 0 : e.v[3];
    const long double sweep = e.kind == EntityKind::Circle ? 360 : static_cast<long double>(e.v[4]) - e.v[3];
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 360 * 64)));
    double px = 0, py = 0;
    for (int i = 0; i <= steps; ++i) {
        double x = 0, y = 0;
        ArcPointAt(a, (sa + sweep * i / steps) / 180 * kHostPi, x, y);
        if (i > 0)
            sink.line(px, py, x, y);
        px = x;
        py = y;
    }
}

} // namespace

std::optional<std::u16string> CheckBetweenOptions(const DivisionOptions& o)
{
    if (o.between && o.twoPoints)
        return u"「2 つの間を分割」と「指示した 2 点の間を分割」は一緒に使えません";
    if ((o.between || o.twoPoints) && o.split)
        return u"「線・円・弧を点で切断する」は、2 つの間や 2 点の間の分割と一緒に使えません";
    if (o.between && o.mode == DivisionMode::Pitch)
        return u"2 つの間を分割するときは、分割数か最大間隔を指定してください";
    if (o.between && o.tick > 0)
        return u"2 つの間を分割するときは、目盛り線を引けません";
    return std::nullopt;
}

DivisionPlan PlanBetween(const TJGdata& JG, const DivisionOptions& options)
{
    return Work(JG, options).plan;
}

DivisionResult CarryOutBetween(const TJGdata& JG, const DivisionPlan& plan, const MarkSink& sink)
{
    DivisionResult result;
    if (plan.refusal)
        return result;
    const Worked w = Work(JG, plan.options);
    for (const NewEntity& e : w.made) {
        if (e.kind == EntityKind::Line)
            sink.line(e.v[0], e.v[1], e.v[2], e.v[3]);
        else if (e.kind == EntityKind::Circle && sink.circle)
            sink.circle(e.v[0], e.v[1], e.v[2]);
        else if (e.kind == EntityKind::Arc && sink.arc)
            sink.arc(e.v[0], e.v[1], e.v[2], e.v[3], e.v[4], e.v[5], e.v[6]);
        else
            ArcAsLines(e, sink);
    }
    result.points = static_cast<int64_t>(w.made.size());
    return result;
}

} // namespace app
