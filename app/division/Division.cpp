#include "app/division/Division.h"

#include "app/division/Between.h"
#include "app/division/JoinedPaths.h"
#include "app/division/Path.h"
#include "app/division/PitchStart.h"
#include "app/division/Placement.h"
#include "app/division/RealSize.h"
#include "app/division/TwoPoints.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace app {

namespace {

// Per line and per arc, how the division takes it: on its own, as the start of a chain
// (the chain's number), or as a later piece of a chain (left out where it comes).
constexpr int kOnItsOwn = -1;
constexpr int kInsideChain = -2;

struct ChainMarks {
    std::vector<int> line, arc;
};

ChainMarks MarkChains(const JwwGaibu::TJGdata& JG, const std::vector<Chain>& chains)
{
    ChainMarks marks{std::vector<int>(static_cast<size_t>(std::max(JG.EntLineN, 0)), kOnItsOwn),
                     std::vector<int>(static_cast<size_t>(std::max(JG.EntArcN, 0)), kOnItsOwn)};
    const auto mark = [&](const ChainPiece& p) -> int& {
        return (p.kind == EntityKind::Line ? marks.line : marks.arc)[static_cast<size_t>(p.index)];
    };
    for (size_t c = 0; c < chains.size(); ++c) {
        if (chains[c].pieces.size() < 2)
            continue;
        for (const ChainPiece& p : chains[c].pieces)
            mark(p) = kInsideChain;
        mark(chains[c].first) = static_cast<int>(c);
    }
    return marks;
}

Path PathOf(const JwwGaibu::TJGdata& JG, const std::vector<Chain>& chains, const DivisionUnit& u)
{
    const auto i = static_cast<size_t>(u.index);
    if (u.chain >= 0) {
        const Chain& chain = chains[static_cast<size_t>(u.chain)];
        std::vector<Curve> pieces;
        pieces.reserve(chain.pieces.size());
        for (const ChainPiece& p : chain.pieces) {
            const auto j = static_cast<size_t>(p.index);
            const Curve curve = p.kind == EntityKind::Line ? Curve(JG.EntLine[j]) : Curve(JG.EntArc[j]);
            pieces.push_back(p.reversed ? curve.Reversed() : curve);
        }
        return Path(std::move(pieces), chain.closed);
    }
    if (u.kind == EntityKind::Line)
        return Path(JG.EntLine[i]);
    if (u.kind == EntityKind::Circle)
        return Path(JG.EntCirc[i]);
    return Path(JG.EntArc[i]);
}

int32_t GroupOf(const JwwGaibu::TJGdata& JG, EntityKind kind, int32_t index)
{
    const auto i = static_cast<size_t>(index);
    return kind == EntityKind::Line     ? JG.EntLine[i].att.LGrp
           : kind == EntityKind::Circle ? JG.EntCirc[i].att.LGrp
                                        : JG.EntArc[i].att.LGrp;
}

int64_t EntitiesOf(const DivisionPlan& plan, const DivisionUnit& u)
{
    return u.chain >= 0 ? static_cast<int64_t>(plan.chains[static_cast<size_t>(u.chain)].pieces.size()) : 1;
}

} // namespace

DivisionPlan PlanDivision(const JwwGaibu::TJGdata& JG, const DivisionOptions& o)
{
    if (o.between)
        return PlanBetween(JG, o);
    if (o.twoPoints)
        return PlanTwoPoints(JG, o);
    DivisionPlan plan;
    plan.options = o;
    const std::optional<BasePoint> base = BasePointOf(JG);
    if (o.mode == DivisionMode::Pitch && o.from == PitchFrom::Nearest && !base) {
        plan.refusal = DivisionRefusal{.reason = DivisionRefusal::Reason::NoBasePoint};
        return plan;
    }
    plan.chains = JoinedPaths(JG, o); // only divisible entities: a chain is never skipped
    const ChainMarks marks = MarkChains(JG, plan.chains);

    // Adds the unit; false when it is refused, which ends the plan.
    const auto add = [&](EntityKind kind, int32_t index, int mark) {
        if (mark == kInsideChain || !Divides(o, kind))
            return true;
        DivisionUnit unit{kind, index, mark, 0, 1.0};
        const Path path = PathOf(JG, plan.chains, unit);
        if (mark < 0 && !path.Pieces().front().Divisible()) {
            ++plan.skipped;
            return true;
        }
        // A chain's pieces share one scale (the chains join no others): its first entity's.
        // Every length of the options is a real-size one: the pitch, the spacing, the tick.
        if (o.mode != DivisionMode::EqualParts || o.tick > 0) {
            const int32_t group = GroupOf(JG, kind, index);
            unit.scale = LengthScale(JG, group);
            if (!IsUsableScale(unit.scale)) {
                plan.refusal = DivisionRefusal{kind, index, 0, mark >= 0, DivisionRefusal::Reason::BadScale,
                                               group, unit.scale};
                return false;
            }
            if (JG.Zusun && std::find(plan.scales.begin(), plan.scales.end(), unit.scale) == plan.scales.end())
                plan.scales.push_back(unit.scale);
        }
        const Placement placement = PlaceOn(path, MeasuredFrom(InFileUnits(o, unit.scale), path, base));
        if (placement.limited > kMaxPointsPerEntity) {
            plan.refusal = DivisionRefusal{kind, index, placement.limited, mark >= 0};
            return false;
        }
        unit.points = placement.Points();
        plan.points += unit.points;
        plan.units.push_back(unit);
        return true;
    };
    bool going = true;
    for (int32_t i = 0; going && i < JG.EntLineN; ++i)
        going = add(EntityKind::Line, i, marks.line[static_cast<size_t>(i)]);
    for (int32_t i = 0; going && i < JG.EntCircN; ++i)
        going = add(EntityKind::Circle, i, kOnItsOwn);
    for (int32_t i = 0; going && i < JG.EntArcN; ++i)
        going = add(EntityKind::Arc, i, marks.arc[static_cast<size_t>(i)]);
    if (plan.refusal) {
        plan.points = 0;
        plan.units.clear();
        plan.scales.clear();
    }
    return plan;
}

DivisionResult CarryOutDivision(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, const MarkSink& sink)
{
    if (plan.options.between)
        return CarryOutBetween(JG, plan, sink);
    if (plan.options.twoPoints)
        return CarryOutTwoPoints(JG, plan, sink);
    DivisionResult result;
    result.skipped = plan.skipped;
    if (plan.refusal)
        return result;
    const bool ticks = plan.options.tick > 0;
    MarkWriter writer(plan.options.unique, sink);
    // Each unit's marks are held until the unit is whole: a unit with a number that is not
    // finite gives none. The entities that reach here are divisible, so for their points
    // this is the last guard, not the way they are found; a tick's ends can still overflow
    // (a huge coordinate, a tick converted by a tiny scale).
    std::vector<Mark> held;
    const std::optional<BasePoint> base = BasePointOf(JG);
    for (const DivisionUnit& unit : plan.units) {
        held.clear();
        const DivisionOptions o = InFileUnits(plan.options, unit.scale);
        Path path = PathOf(JG, plan.chains, unit);
        Place(path, PlaceOn(path, MeasuredFrom(o, path, base)), [&](const Path::Spot& spot) {
            Mark m{spot.x, spot.y, std::nullopt};
            if (ticks) {
                const Direction d = path.DirectionAt(spot);
                m.tick = TickAcross(spot.x, spot.y, d.dx, d.dy, o.tick);
            }
            held.push_back(m);
        });
        if (!std::all_of(held.begin(), held.end(), [](const Mark& m) { return m.Finite(); })) {
            result.skipped += EntitiesOf(plan, unit);
            continue;
        }
        for (const Mark& m : held)
            writer.Write(m);
    }
    result.points = writer.Written();
    return result;
}

Path PathOfUnit(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, const DivisionUnit& unit)
{
    return PathOf(JG, plan.chains, unit);
}

void SendDivisionPoints(JwwGaibu::TJGdata& JG, int32_t count)
{
    const MarkSink sink{[&JG](double x, double y) { JG.S_Ten(x, y); }, nullptr};
    CarryOutDivision(JG, PlanDivision(JG, EqualParts(count)), sink);
}

} // namespace app
