/*
 * Turns the host's clicked points 1 and 2 into a line entity and divides it as a line is divided.
 * Work builds the segment, reads the current layer group's scale when lengths are needed, and
 * places the points. It refuses with a message when a click is missing, unreadable or coincident,
 * or when the points would pass the limit. PlanTwoPoints returns that plan. CarryOutTwoPoints
 * repeats the same work from the plan's options, gathers every mark first, and writes them only
 * when all are finite.
 */
#include "app/division/TwoPoints.h"

#include "app/division/Path.h"
#include "app/division/Placement.h"
#include "app/division/RealSize.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace app {

namespace {

using JwwGaibu::TJGdata;

// Every refusal built here is of Reason::Selection, and its message says what to click.
DivisionRefusal Refusal(std::u16string message)
{
    DivisionRefusal r;
    r.reason = DivisionRefusal::Reason::Selection;
    r.message = std::move(message);
    return r;
}

// The segment from click 1 to click 2, or what to click instead.
std::variant<JwwGaibu::TJwwEntLine, std::u16string> Segment(const TJGdata& JG)
{
    // A slot counts only when IPoints reaches it and its flag is set, so a short IPoints reads as
    // not clicked.
    const auto clicked = [&](size_t slot) { return JG.IPoints.size() > slot && JG.IPoints[slot].flg; };
    if (!clicked(1) || !clicked(2))
        return std::u16string(u"2 点の間を分割するには、1 点目と 2 点目を指示してください");
    const JwwGaibu::TJwwIndPoint &p = JG.IPoints[1], &q = JG.IPoints[2];
    JwwGaibu::TJwwEntLine line;
    // The segment takes the current layer group, the same group whose scale is read below.
    line.att.LGrp = JG.CurLGrp;
    line.x1 = p.x;
    line.y1 = p.y;
    line.x2 = q.x;
    line.y2 = q.y;
    if (!IsDivisible(line))
        return std::u16string(u"指示した点の座標が読めません。1 点目と 2 点目を指示し直してください");
    // Both differences within kSameSpot means a segment with nothing to divide.
    if (std::fabs(q.x - p.x) <= kSameSpot && std::fabs(q.y - p.y) <= kSameSpot)
        return std::u16string(u"1 点目と 2 点目が同じ位置です。離れた 2 点を指示してください");
    return line;
}

// Shared by both callers: the plan, the segment when one was found, and the scale to file units (1
// unless looked up).
struct Worked {
    DivisionPlan plan;
    std::optional<JwwGaibu::TJwwEntLine> line;
    double scale = 1;
};

Worked Work(const TJGdata& JG, const DivisionOptions& o)
{
    Worked w;
    w.plan.options = o;
    auto found = Segment(JG);
    if (auto* message = std::get_if<std::u16string>(&found)) {
        w.plan.refusal = Refusal(*message);
        return w;
    }
    w.line = std::get<JwwGaibu::TJwwEntLine>(found);
    // Only equal parts without ticks need no length, so only that case skips the scale lookup and
    // cannot be refused for a bad scale.
    if (o.mode != DivisionMode::EqualParts || o.tick > 0) {
        w.scale = LengthScale(JG, JG.CurLGrp);
        if (!IsUsableScale(w.scale)) {
            w.plan.refusal = DivisionRefusal{EntityKind::Line, 0, 0, false, DivisionRefusal::Reason::BadScale,
                                             JG.CurLGrp, w.scale};
            return w;
        }
        if (JG.Zusun)
            w.plan.scales.push_back(w.scale);
    }
    // The path runs from click 1, and a fractional count's parts are measured from it as
    // they lie (not by the left-end rule of an entity, PitchStart.h): the clicks say the way.
    const Path path(*w.line);
    const Placement placement = PlaceOn(path, InFileUnits(o, w.scale));
    if (placement.limited > kMaxPointsPerEntity) {
        w.plan.refusal = Refusal(u"ピッチが小さすぎます: 2 点の間に分割点が 10000 を超えます。ピッチを大きくしてください");
        // Cleared so that a refused plan reports no scale.
        w.plan.scales.clear();
        return w;
    }
    w.plan.points = placement.Points();
    return w;
}

} // namespace

DivisionPlan PlanTwoPoints(const TJGdata& JG, const DivisionOptions& options)
{
    return Work(JG, options).plan;
}

DivisionResult CarryOutTwoPoints(const TJGdata& JG, const DivisionPlan& plan, const MarkSink& sink)
{
    DivisionResult result;
    if (plan.refusal)
        return result;
    // The plan carries only options, so the segment and scale are worked out again from JG.
    const Worked w = Work(JG, plan.options);
    if (!w.line)
        return result;
    const DivisionOptions o = InFileUnits(plan.options, w.scale);
    Path path(*w.line);
    std::vector<Mark> held;
    // Marks are held rather than written at once, so that one non-finite mark leaves nothing
    // written.
    Place(path, PlaceOn(path, o), [&](const Path::Spot& spot) {
        Mark m{spot.x, spot.y, std::nullopt};
        if (o.tick > 0) {
            const Direction d = path.DirectionAt(spot);
            m.tick = TickAcross(spot.x, spot.y, d.dx, d.dy, o.tick);
        }
        held.push_back(m);
    });
    // A tick's ends can still overflow by a huge coordinate: then nothing, as on an entity.
    if (!std::all_of(held.begin(), held.end(), [](const Mark& m) { return m.Finite(); })) {
        // The whole segment counts as the one skipped entity.
        result.skipped = 1;
        return result;
    }
    MarkWriter writer(o.unique, sink);
    for (const Mark& m : held)
        writer.Write(m);
    // The writer's own count, which need not equal held.size().
    result.points = writer.Written();
    return result;
}

} // namespace app
