// The division points themselves, apart from the command they are sent with: the division
// planned once (its units, their point counts, the chains, what it skips or refuses) and
// carried out from that plan.
#pragma once

#include "app/division/Chains.h"
#include "app/division/DivisionMarks.h"
#include "app/division/DivisionOptions.h"
#include "app/division/EntityDivision.h"
#include "app/division/FormatConstants.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace app {

// One thing the division divides as a whole: an entity on its own, or a chain of several
// lines and arcs (at the place of its first entity in file order).
struct DivisionUnit {
    EntityKind kind = EntityKind::Line; // of the entity (a chain: of its first entity)
    int32_t index = 0;                  // in that kind's array
    int32_t chain = -1;                 // in DivisionPlan::chains, -1 for an entity on its own
    int64_t points = 0;                 // how many it gets
    // What a real-size length is divided by on this unit (its layer group's scale in a
    // file in paper millimetres, else 1), and so the pitch in the file's units.
    double scale = 1.0;
    double pitch = 0.0;
};

// What the options give on a model, found without sending anything: for a preview, to
// refuse before anything is written, and then to carry out. The pitch of the options is a
// real-size length, converted per unit (RealSize.h).
struct DivisionPlan {
    DivisionOptions options;
    std::vector<DivisionUnit> units; // in output order: lines, circles, arcs, each in array order
    std::vector<Chain> chains;       // built once, when the options join entities
    int64_t points = 0;              // every point that would be sent (0 when refused)
    int64_t skipped = 0;             // entities not divided: a value or a point not finite
    // The scales that convert the pitch, in the order of the units first using them: empty
    // unless a pitch is converted (pitch mode, a file in paper millimetres).
    std::vector<double> scales;
    std::optional<DivisionRefusal> refusal; // the first unit with too many points
};
DivisionPlan PlanDivision(const JwwGaibu::TJGdata& JG, const DivisionOptions& options);

// What carrying out a plan gave.
struct DivisionResult {
    int64_t points = 0;  // points reported
    int64_t skipped = 0; // entities that gave none because a value was not finite
};

// Calls point(x, y) for every point of the plan (none when it was refused), unit by unit.
// A unit gives all its points or, should one of them not be finite, none (its entities
// then count as skipped): no infinite or undefined coordinate ever reaches the sink.
DivisionResult CarryOutDivision(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan,
                                const PointSink& point);

// Calls point(x, y) for every division point of JG's lines, then circles, then arcs, in
// the order SendDivisionPoints sends them. Lets tests and benchmarks see the exact
// doubles that the point commands then format.
void ForEachDivisionPoint(const JwwGaibu::TJGdata& JG, int32_t count, const PointSink& point);

// As above with options (valid by CheckDivisionOptions): planned, then carried out. When
// an entity would get too many points, no point is reported and the refusal is returned.
std::optional<DivisionRefusal> ForEachDivisionPoint(const JwwGaibu::TJGdata& JG,
                                                    const DivisionOptions& options,
                                                    const PointSink& point);

// A division point with the direction of its curve there (see DirectionOn).
struct DivisionMark {
    double x = 0, y = 0;
    double dx = 1, dy = 0;
    double scale = 1; // what a real-size length is divided by there (DivisionUnit::scale)
};

// As ForEachDivisionPoint with options, each point with its direction: what a tick is
// drawn across.
std::optional<DivisionRefusal> ForEachDivisionMark(
    const JwwGaibu::TJGdata& JG, const DivisionOptions& options,
    const std::function<void(const DivisionMark& mark)>& mark);

// As CarryOutDivision, each point with its direction where the plan draws ticks.
DivisionResult CarryOutMarks(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan,
                             const std::function<void(const DivisionMark& mark)>& mark);

// What the options write at each division point: a point command, or the tick across the
// curve (a line command), each spot once when the options ask for it. Calls point or line
// for what is written; tells how many it wrote.
class MarkWriter {
public:
    MarkWriter(const DivisionOptions& options,
               std::function<void(double x, double y)> point,
               std::function<void(double x1, double y1, double x2, double y2)> line);
    void Write(const DivisionMark& mark);
    int64_t Written() const { return written_; }

private:
    DivisionOptions options_;
    std::function<void(double x, double y)> point_;
    std::function<void(double x1, double y1, double x2, double y2)> line_;
    std::unique_ptr<SpotSieve> sieve_;
    int64_t written_ = 0;
};

} // namespace app
