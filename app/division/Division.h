// The tool's job: division points of every line, circle and arc of the exchange model.
// The division is planned once (its units, their point counts, the chains, what it skips
// or refuses) and carried out from that plan; the classic step does both.
#pragma once

#include "app/division/Chains.h"
#include "app/division/DivisionOptions.h"
#include "app/division/Marks.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace app {

// Sends one point command per division point, dividing every line, then every circle,
// then every arc of JG into count equal parts (2 <= count <= 10000).
void SendDivisionPoints(JwwGaibu::TJGdata& JG, int32_t count);

// One thing the division divides as a whole: an entity on its own, or a chain of several
// lines and arcs (at the place of its first entity in file order).
struct DivisionUnit {
    EntityKind kind = EntityKind::Line; // of the entity (a chain: of its first entity)
    int32_t index = 0;                  // in that kind's array
    int32_t chain = -1;                 // in DivisionPlan::chains, -1 for an entity on its own
    int64_t points = 0;                 // how many it gets
    // What a real-size length is divided by on this unit (its layer group's scale in a
    // file in paper millimetres, else 1): see InFileUnits.
    double scale = 1.0;
};

// What the options (valid by CheckDivisionOptions) give on a model, found without sending
// anything: for a preview, to refuse before anything is written, and then to carry out.
// EqualParts(count) gives exactly the classic division.
struct DivisionPlan {
    DivisionOptions options;
    std::vector<DivisionUnit> units; // in output order: lines, circles, arcs, each in array order
    std::vector<Chain> chains;       // built once, when the options join entities
    int64_t points = 0;              // every point that would be sent (0 when refused)
    int64_t skipped = 0;             // entities not divided: a value or a point not finite
    // The scales that convert the real-size lengths, in the order of the units first using
    // them: empty unless a length is converted (a file in paper millimetres).
    std::vector<double> scales;
    std::optional<DivisionRefusal> refusal; // the first unit with too many points, or a bad scale
};
DivisionPlan PlanDivision(const JwwGaibu::TJGdata& JG, const DivisionOptions& options);

// What carrying out a plan gave.
struct DivisionResult {
    int64_t points = 0;  // marks written (points or ticks)
    int64_t skipped = 0; // entities that gave none because a value was not finite
};

// Writes the plan's marks (none when it was refused) to the sink, unit by unit, in the
// order the classic division sends its points: points, or with the options' ticks the
// tick lines, each spot once when the options ask for it. A unit gives all its marks or,
// should a number of one not be finite, none (its entities then count as skipped): no
// infinite or undefined coordinate ever reaches the sink.
DivisionResult CarryOutDivision(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, const MarkSink& sink);

class Path;
// The path a unit of the plan is divided along: its entity, or its chain's pieces in the
// chain's order (Path::Spot::piece is the position in Chain::pieces). For the split.
Path PathOfUnit(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, const DivisionUnit& unit);

} // namespace app
