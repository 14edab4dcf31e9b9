#include "app/division/Division.h"
#include "app/division/DivisionPoints.h"

#include "app/division/Chains.h"
#include "app/division/EntityDivision.h"
#include "app/division/PathDivision.h"

#include <algorithm>
#include <vector>

namespace app {

namespace {

constexpr int32_t kLine = 1;
constexpr int32_t kCircle = 2;
constexpr int32_t kArc = 3;

// Visits the units of the division in output order: every entity on its own, or with
// chains a chain at the place of its first entity in file order (the other entities of
// a chain are skipped). visit(kind, index, chain or nullptr) returns false to stop.
template <typename Visit>
void ForEachUnit(const JwwGaibu::TJGdata& JG, const DivisionOptions& o, Visit visit)
{
    std::vector<Chain> chains;
    // Per line and arc: -1 when it is divided on its own, the chain's number where it
    // starts a chain of several entities, -2 when it belongs to one but does not start it.
    std::vector<int> lineChain(static_cast<size_t>(std::max(JG.EntLineN, 0)), -1);
    std::vector<int> arcChain(static_cast<size_t>(std::max(JG.EntArcN, 0)), -1);
    if (o.chains) {
        chains = BuildChains(JG);
        for (size_t c = 0; c < chains.size(); ++c) {
            if (chains[c].pieces.size() < 2)
                continue;
            for (const ChainPiece& p : chains[c].pieces)
                (p.kind == kLine ? lineChain : arcChain)[static_cast<size_t>(p.index)] = -2;
            const ChainPiece& f = chains[c].first;
            (f.kind == kLine ? lineChain : arcChain)[static_cast<size_t>(f.index)] = static_cast<int>(c);
        }
    }
    const auto unit = [&](int32_t kind, int32_t i, const std::vector<int>& marks) {
        const int mark = marks[static_cast<size_t>(i)];
        if (mark == -2)
            return true;
        return visit(kind, i, mark >= 0 ? &chains[static_cast<size_t>(mark)] : nullptr);
    };
    for (int32_t i = 0; i < JG.EntLineN; ++i)
        if (!unit(kLine, i, lineChain))
            return;
    for (int32_t i = 0; i < JG.EntCircN; ++i)
        if (!visit(kCircle, i, nullptr))
            return;
    for (int32_t i = 0; i < JG.EntArcN; ++i)
        if (!unit(kArc, i, arcChain))
            return;
}

} // namespace

DivisionPlan PlanDivision(const JwwGaibu::TJGdata& JG, const DivisionOptions& o)
{
    DivisionPlan plan;
    ForEachUnit(JG, o, [&](int32_t kind, int32_t i, const Chain* chain) {
        int64_t pitchPoints = 0;
        int64_t points = 0;
        const auto index = static_cast<size_t>(i);
        if (chain)
            points = CountPoints(JG, *chain, o, pitchPoints);
        else if (kind == kLine)
            points = CountPoints(JG.EntLine[index], o, pitchPoints);
        else if (kind == kCircle)
            points = CountPoints(JG.EntCirc[index], o, pitchPoints);
        else
            points = CountPoints(JG.EntArc[index], o, pitchPoints);
        if (pitchPoints > kMaxPointsPerEntity) {
            plan.refusal = DivisionRefusal{kind, i, pitchPoints, chain != nullptr};
            return false;
        }
        plan.points += points;
        return true;
    });
    if (plan.refusal)
        plan.points = 0;
    return plan;
}

std::optional<DivisionRefusal> ForEachDivisionPoint(
    const JwwGaibu::TJGdata& JG, const DivisionOptions& o,
    const std::function<void(double x, double y)>& point)
{
    // Counting first: a refusal must come before any point.
    if (o.mode == DivisionMode::Pitch) {
        const DivisionPlan plan = PlanDivision(JG, o);
        if (plan.refusal)
            return plan.refusal;
    }
    ForEachUnit(JG, o, [&](int32_t kind, int32_t i, const Chain* chain) {
        const auto index = static_cast<size_t>(i);
        if (chain)
            Divide(JG, *chain, o, point);
        else if (kind == kLine)
            Divide(JG.EntLine[index], o, point);
        else if (kind == kCircle)
            Divide(JG.EntCirc[index], o, point);
        else
            Divide(JG.EntArc[index], o, point);
        return true;
    });
    return std::nullopt;
}

void ForEachDivisionPoint(const JwwGaibu::TJGdata& JG, int32_t count,
                          const std::function<void(double x, double y)>& point)
{
    ForEachDivisionPoint(JG, EqualParts(count), point);
}

std::optional<DivisionRefusal> SendDivisionPoints(JwwGaibu::TJGdata& JG,
                                                       const DivisionOptions& options)
{
    return ForEachDivisionPoint(JG, options, [&JG](double x, double y) { JG.S_Ten(x, y); });
}

void SendDivisionPoints(JwwGaibu::TJGdata& JG, int32_t count)
{
    SendDivisionPoints(JG, EqualParts(count));
}

} // namespace app
