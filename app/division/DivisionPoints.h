// The division points themselves, apart from the command they are sent with.
#pragma once

#include "app/division/DivisionOptions.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace app {

// Calls point(x, y) for every division point of JG's lines, then circles, then arcs, in
// the order SendDivisionPoints sends them. Lets tests and benchmarks see the exact
// doubles that the point commands then format.
void ForEachDivisionPoint(const JwwGaibu::TJGdata& JG, int32_t count,
                          const std::function<void(double x, double y)>& point);

// What the options would give on JG, found without sending anything: for a preview, and
// to refuse before anything is written.
struct DivisionPlan {
    int64_t points = 0; // every point that would be sent (when not refused)
    std::optional<DivisionRefusal> refusal; // the first entity with too many points
};
DivisionPlan PlanDivision(const JwwGaibu::TJGdata& JG, const DivisionOptions& options);

// As above with options (valid by CheckDivisionOptions). Order: lines, circles,
// arcs, each in array order; a chain takes the place of its first entity in file order.
// When an entity would get too many points, no point is reported and the refusal is
// returned.
std::optional<DivisionRefusal> ForEachDivisionPoint(
    const JwwGaibu::TJGdata& JG, const DivisionOptions& options,
    const std::function<void(double x, double y)>& point);

} // namespace app
