// Lines and arcs that meet end to start, joined into paths without branches.
#pragma once

#include "app/division/FormatConstants.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace app {

// One entity of a path, run forwards (its own start to end) or backwards.
struct ChainPiece {
    EntityKind kind = EntityKind::Line; // a line or an arc
    int32_t index = 0; // in EntLine or EntArc
    bool reversed = false;
};

struct Chain {
    std::vector<ChainPiece> pieces; // in path order; the first entity in file order runs forwards
    bool closed = false;            // the last piece ends where the first one starts
    ChainPiece first;               // the path's first entity in file order (its place in the output)
};

// Every divisible line and every divisible arc that is not a whole ellipse, each in
// exactly one chain
// (an entity that meets nothing is a chain of its own). Ends meet when they lie within
// 1e-10 in both coordinates and their layer groups have the same scale; a point where
// three or more such ends meet joins none of them.
// Chains come in the file order of their first entities (the entity index; entities
// missing from it follow, lines before arcs, in array order).
// `takes`, when given, says which of them may be chained at all (the others are left out).
std::vector<Chain> BuildChains(const JwwGaibu::TJGdata& JG,
                               const std::function<bool(EntityKind, int32_t)>& takes = {});

} // namespace app
