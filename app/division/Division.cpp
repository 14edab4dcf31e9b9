#include "app/division/Division.h"
#include "app/division/DivisionPoints.h"

#include "app/division/Chains.h"
#include "app/division/Curves.h"
#include "app/division/DivisionMarks.h"
#include "app/division/EntityDivision.h"
#include "app/division/PathDivision.h"
#include "app/division/RealSize.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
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

// The unit's points through `point`, in order along it.
void DivideUnit(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, const DivisionUnit& u,
                const PointSink& point)
{
    DivisionOptions o = plan.options;
    o.pitch = u.pitch;
    o.maxSpacing = plan.options.maxSpacing / u.scale;
    const auto i = static_cast<size_t>(u.index);
    if (u.chain >= 0)
        Divide(JG, plan.chains[static_cast<size_t>(u.chain)], o, point);
    else if (u.kind == EntityKind::Line)
        Divide(JG.EntLine[i], o, point);
    else if (u.kind == EntityKind::Circle)
        Divide(JG.EntCirc[i], o, point);
    else
        Divide(JG.EntArc[i], o, point);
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
    DivisionPlan plan;
    plan.options = o;
    if (o.chains)
        plan.chains = BuildChains(JG); // only divisible entities: a chain is never skipped
    const ChainMarks marks = MarkChains(JG, plan.chains);

    // Adds the unit; false when it is refused, which ends the plan.
    const auto add = [&](EntityKind kind, int32_t index, int mark, auto&& entity) {
        if (mark == kInsideChain)
            return true;
        if (mark < 0 && !IsDivisible(entity)) {
            ++plan.skipped;
            return true;
        }
        DivisionUnit unit{kind, index, mark, 0, 1.0, o.pitch};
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
            unit.pitch = o.pitch / unit.scale;
            if (JG.Zusun && std::find(plan.scales.begin(), plan.scales.end(), unit.scale) == plan.scales.end())
                plan.scales.push_back(unit.scale);
        }
        DivisionOptions unitOptions = o;
        unitOptions.pitch = unit.pitch;
        unitOptions.maxSpacing = o.maxSpacing / unit.scale;
        int64_t pitchPoints = 0;
        if (mark >= 0)
            unit.points = CountPoints(JG, plan.chains[static_cast<size_t>(mark)], unitOptions, pitchPoints);
        else
            unit.points = CountPoints(entity, unitOptions, pitchPoints);
        if (pitchPoints > kMaxPointsPerEntity) {
            plan.refusal = DivisionRefusal{kind, index, pitchPoints, mark >= 0};
            return false;
        }
        plan.points += unit.points;
        plan.units.push_back(unit);
        return true;
    };
    bool going = true;
    for (int32_t i = 0; going && i < JG.EntLineN; ++i)
        going = add(EntityKind::Line, i, marks.line[static_cast<size_t>(i)], JG.EntLine[static_cast<size_t>(i)]);
    for (int32_t i = 0; going && i < JG.EntCircN; ++i)
        going = add(EntityKind::Circle, i, kOnItsOwn, JG.EntCirc[static_cast<size_t>(i)]);
    for (int32_t i = 0; going && i < JG.EntArcN; ++i)
        going = add(EntityKind::Arc, i, marks.arc[static_cast<size_t>(i)], JG.EntArc[static_cast<size_t>(i)]);
    if (plan.refusal) {
        plan.points = 0;
        plan.units.clear();
        plan.scales.clear();
    }
    return plan;
}

namespace {

// The direction of the curve at each point of a unit, for the marks drawn across it.
class UnitDirections {
public:
    UnitDirections(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, const DivisionUnit& u)
        : JG_(JG), unit_(u)
    {
        if (u.chain >= 0)
            chain_.emplace(JG, plan.chains[static_cast<size_t>(u.chain)]);
    }

    Direction At(double x, double y)
    {
        const auto i = static_cast<size_t>(unit_.index);
        if (chain_)
            return chain_->At(x, y);
        if (unit_.kind == EntityKind::Line)
            return DirectionOn(JG_.EntLine[i], x, y);
        if (unit_.kind == EntityKind::Circle)
            return DirectionOn(JG_.EntCirc[i], x, y);
        return DirectionOn(JG_.EntArc[i], x, y);
    }

private:
    const JwwGaibu::TJGdata& JG_;
    const DivisionUnit& unit_;
    std::optional<ChainDirections> chain_;
};

// Carries out the plan unit by unit; with `directed` each mark has its curve's direction.
template <typename Sink>
DivisionResult CarryOut(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, bool directed, Sink sink)
{
    DivisionResult result;
    result.skipped = plan.skipped;
    if (plan.refusal)
        return result;
    // Each unit's points are held until the unit is whole: a unit with a point that is not
    // finite gives none. The entities that reach here are divisible, so this is the last
    // guard, not the way they are found.
    std::vector<DivisionMark> held;
    for (const DivisionUnit& unit : plan.units) {
        held.clear();
        std::optional<UnitDirections> directions;
        if (directed)
            directions.emplace(JG, plan, unit);
        DivideUnit(JG, plan, unit, [&](double x, double y) {
            DivisionMark m{x, y};
            m.scale = unit.scale;
            if (directions) {
                const Direction d = directions->At(x, y);
                m.dx = d.dx;
                m.dy = d.dy;
            }
            held.push_back(m);
        });
        const bool finite = std::all_of(held.begin(), held.end(), [](const DivisionMark& m) {
            return std::isfinite(m.x) && std::isfinite(m.y);
        });
        if (!finite) {
            result.skipped += EntitiesOf(plan, unit);
            continue;
        }
        for (const DivisionMark& m : held)
            sink(m);
        result.points += static_cast<int64_t>(held.size());
    }
    return result;
}

} // namespace

DivisionResult CarryOutDivision(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan,
                                const PointSink& point)
{
    return CarryOut(JG, plan, false, [&point](const DivisionMark& m) { point(m.x, m.y); });
}

DivisionResult CarryOutMarks(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan,
                             const std::function<void(const DivisionMark& mark)>& mark)
{
    return CarryOut(JG, plan, plan.options.tick > 0, mark);
}

std::optional<DivisionRefusal> ForEachDivisionMark(
    const JwwGaibu::TJGdata& JG, const DivisionOptions& o,
    const std::function<void(const DivisionMark& mark)>& mark)
{
    const DivisionPlan plan = PlanDivision(JG, o);
    CarryOut(JG, plan, true, mark);
    return plan.refusal;
}

MarkWriter::MarkWriter(const DivisionOptions& options, std::function<void(double x, double y)> point,
                       std::function<void(double x1, double y1, double x2, double y2)> line)
    : options_(options), point_(std::move(point)), line_(std::move(line)),
      sieve_(options.unique ? std::make_unique<SpotSieve>() : nullptr)
{
}

void MarkWriter::Write(const DivisionMark& mark)
{
    if (sieve_ && !sieve_->Admit(mark.x, mark.y))
        return;
    ++written_;
    if (options_.tick > 0) {
        const Tick t = TickAcross(mark.x, mark.y, mark.dx, mark.dy, options_.tick / mark.scale);
        line_(t.x1, t.y1, t.x2, t.y2);
    } else {
        point_(mark.x, mark.y);
    }
}

std::optional<DivisionRefusal> ForEachDivisionPoint(const JwwGaibu::TJGdata& JG,
                                                    const DivisionOptions& o,
                                                    const PointSink& point)
{
    // Planned first: a refusal comes before any point.
    const DivisionPlan plan = PlanDivision(JG, o);
    CarryOutDivision(JG, plan, point);
    return plan.refusal;
}

void ForEachDivisionPoint(const JwwGaibu::TJGdata& JG, int32_t count, const PointSink& point)
{
    ForEachDivisionPoint(JG, EqualParts(count), point);
}

DivisionResult SendPlannedPoints(JwwGaibu::TJGdata& JG, const DivisionPlan& plan)
{
    const DivisionOptions& o = plan.options;
    if (o.tick == 0 && !o.unique) // the classic points, with nothing in between
        return CarryOutDivision(JG, plan, [&JG](double x, double y) { JG.S_Ten(x, y); });
    MarkWriter writer(
        o, [&JG](double x, double y) { JG.S_Ten(x, y); },
        [&JG](double x1, double y1, double x2, double y2) { JG.S_Line(x1, y1, x2, y2); });
    DivisionResult result = CarryOut(JG, plan, o.tick > 0, [&writer](const DivisionMark& m) { writer.Write(m); });
    result.points = writer.Written();
    return result;
}

std::optional<DivisionRefusal> SendDivisionPoints(JwwGaibu::TJGdata& JG, const DivisionOptions& options)
{
    const DivisionPlan plan = PlanDivision(JG, options);
    SendPlannedPoints(JG, plan);
    return plan.refusal;
}

void SendDivisionPoints(JwwGaibu::TJGdata& JG, int32_t count)
{
    SendDivisionPoints(JG, EqualParts(count));
}

} // namespace app
