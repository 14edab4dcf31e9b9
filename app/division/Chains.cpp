#include "app/division/Chains.h"

#include "app/division/EntityGeometry.h"
#include "app/division/RealSize.h"

#include "MyFunc.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace app {

namespace {

constexpr auto kLine = EntityKind::Line;
constexpr auto kArc = EntityKind::Arc;

struct End {
    double x = 0, y = 0;
    size_t entity = 0; // position in file order
};

struct Entity {
    ChainPiece piece;
    double scale = 1.0; // its layer group's: entities of different scales never meet
    End ends[2]; // start, end
    // The entity and end that each of this entity's ends is joined to.
    std::optional<std::pair<size_t, int>> link[2];
};

// Lines and open arcs in file order.
std::vector<Entity> EntitiesInFileOrder(const JwwGaibu::TJGdata& JG,
                                        const std::function<bool(EntityKind, int32_t)>& takes)
{
    std::vector<bool> lineSeen(static_cast<size_t>(std::max(JG.EntLineN, 0)));
    std::vector<bool> arcSeen(static_cast<size_t>(std::max(JG.EntArcN, 0)));
    std::vector<ChainPiece> order;
    for (int32_t i = 0; i < JG.EntN && static_cast<size_t>(i) < JG.EntNo.size(); ++i) {
        const auto& entry = JG.EntNo[static_cast<size_t>(i)];
        if (entry.yn == kLine && entry.no >= 0 && entry.no < JG.EntLineN && !lineSeen[static_cast<size_t>(entry.no)]) {
            lineSeen[static_cast<size_t>(entry.no)] = true;
            order.push_back({kLine, entry.no, false});
        } else if (entry.yn == kArc && entry.no >= 0 && entry.no < JG.EntArcN && !arcSeen[static_cast<size_t>(entry.no)]) {
            arcSeen[static_cast<size_t>(entry.no)] = true;
            order.push_back({kArc, entry.no, false});
        }
    }
    for (int32_t i = 0; i < JG.EntLineN; ++i)
        if (!lineSeen[static_cast<size_t>(i)])
            order.push_back({kLine, i, false});
    for (int32_t i = 0; i < JG.EntArcN; ++i)
        if (!arcSeen[static_cast<size_t>(i)])
            order.push_back({kArc, i, false});

    std::vector<Entity> entities;
    for (const ChainPiece& piece : order) {
        if (takes && !takes(piece.kind, piece.index))
            continue;
        Entity e;
        e.piece = piece;
        // An entity that is not divided has no ends to join, and none that could be NaN
        // in the sort below.
        if (piece.kind == kLine) {
            const auto& l = JG.EntLine[static_cast<size_t>(piece.index)];
            if (!IsDivisible(l))
                continue;
            e.scale = GroupScale(JG, l.att.LGrp);
            e.ends[0] = {l.x1, l.y1, 0};
            e.ends[1] = {l.x2, l.y2, 0};
        } else {
            const auto& a = JG.EntArc[static_cast<size_t>(piece.index)];
            const ArcSpan span = SpanOf(a);
            if (!IsDivisible(a) || span.whole)
                continue; // never chained: divided on its own, or not at all
            e.scale = GroupScale(JG, a.att.LGrp);
            ArcPointAt(a, span.start, e.ends[0].x, e.ends[0].y);
            ArcPointAt(a, span.start + span.sweep, e.ends[1].x, e.ends[1].y);
        }
        e.ends[0].entity = e.ends[1].entity = entities.size();
        entities.push_back(e);
    }
    return entities;
}

// Joins ends that meet exactly one other end, which meets no other either.
void Link(std::vector<Entity>& entities)
{
    struct Ref {
        size_t entity;
        int end;
        double x, y;
    };
    std::vector<Ref> refs;
    for (size_t i = 0; i < entities.size(); ++i)
        for (int end = 0; end < 2; ++end)
            refs.push_back({i, end, entities[i].ends[end].x, entities[i].ends[end].y});
    // Every end is finite (divisible entities only): a strict weak order.
    std::sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) { return a.x < b.x; });

    // For every end: how many ends of other entities meet it, and the last one found.
    std::vector<int> meets(refs.size() * 2);
    std::vector<std::pair<size_t, int>> other(refs.size() * 2);
    const auto slot = [](size_t entity, int end) { return entity * 2 + static_cast<size_t>(end); };
    for (size_t i = 0; i < refs.size(); ++i) {
        // Sorted by x: only the ends within 1e-10 in x further on can meet this one.
        for (size_t j = i + 1; j < refs.size() && refs[j].x - refs[i].x <= kEndsMeet; ++j) {
            if (refs[i].entity == refs[j].entity || !MyFunc::IsSame(refs[i].x, refs[j].x) ||
                !MyFunc::IsSame(refs[i].y, refs[j].y) ||
                entities[refs[i].entity].scale != entities[refs[j].entity].scale)
                continue;
            ++meets[slot(refs[i].entity, refs[i].end)];
            ++meets[slot(refs[j].entity, refs[j].end)];
            other[slot(refs[i].entity, refs[i].end)] = {refs[j].entity, refs[j].end};
            other[slot(refs[j].entity, refs[j].end)] = {refs[i].entity, refs[i].end};
        }
    }
    for (size_t e = 0; e < entities.size(); ++e)
        for (int end = 0; end < 2; ++end) {
            if (meets[slot(e, end)] != 1)
                continue;
            const auto [o, oEnd] = other[slot(e, end)];
            if (meets[slot(o, oEnd)] == 1)
                entities[e].link[end] = std::make_pair(o, oEnd);
        }
}

} // namespace

std::vector<Chain> BuildChains(const JwwGaibu::TJGdata& JG, const std::function<bool(EntityKind, int32_t)>& takes)
{
    std::vector<Entity> entities = EntitiesInFileOrder(JG, takes);
    Link(entities);

    std::vector<bool> used(entities.size());
    std::vector<Chain> chains;
    for (size_t f = 0; f < entities.size(); ++f) {
        if (used[f])
            continue;
        Chain chain;
        chain.first = entities[f].piece;
        used[f] = true;

        // Walks from an end of `from` along the links; each entity met runs away from
        // the end it was entered by. Stops at a free end or back at the first entity.
        const auto walk = [&](int startEnd, std::vector<ChainPiece>& pieces) {
            auto link = entities[f].link[startEnd];
            while (link) {
                const auto [e, enteredEnd] = *link;
                if (e == f) {
                    chain.closed = true;
                    return;
                }
                if (used[e])
                    return;
                used[e] = true;
                ChainPiece piece = entities[e].piece;
                // Walking forwards we enter a forward piece by its start; backwards by its end.
                piece.reversed = (startEnd == 1) ? enteredEnd == 1 : enteredEnd == 0;
                pieces.push_back(piece);
                link = entities[e].link[1 - enteredEnd];
            }
        };
        std::vector<ChainPiece> forward;
        walk(1, forward);
        std::vector<ChainPiece> backward;
        if (!chain.closed)
            walk(0, backward);
        chain.pieces.assign(backward.rbegin(), backward.rend());
        chain.pieces.push_back(entities[f].piece);
        chain.pieces.insert(chain.pieces.end(), forward.begin(), forward.end());
        chains.push_back(std::move(chain));
    }
    return chains;
}

} // namespace app
