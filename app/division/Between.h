// The division of the gap between two entities: between two lines the lines k/N of the way
// from one to the other, between two circles or arcs the circles or arcs whose centre,
// radii, ratio, tilt and angles go the same way, k = 1 ... N - 1. The count (or the fewest
// parts no wider than the maximum spacing) divides the gap, not each entity. A fractional
// count N (4.5) gives them k/N of the way from the first entity, k = 1 ... ceil(N) - 1,
// the last part, at the other entity, shorter.
#pragma once

#include "app/division/Division.h"
#include "app/division/DivisionOptions.h"
#include "app/division/Marks.h"

#include "JwwGaibu.h"

#include <optional>
#include <string>

namespace app {

// Why the options cannot divide a gap (a pitch, ticks, two points at once); nullopt when
// they can or are not the gap's.
std::optional<std::u16string> CheckBetweenOptions(const DivisionOptions& options);

// The two entities are the clicked ones (the entities that "hhp" 1 and 2 mark) when the
// file has them, else the selection's only two lines or only two circles and arcs. The
// plan counts the new entities, or refuses with what to select or click.
DivisionPlan PlanBetween(const JwwGaibu::TJGdata& JG, const DivisionOptions& options);

// Sends the plan's lines, circles and arcs to the sink (nothing when it was refused); the
// result counts them.
DivisionResult CarryOutBetween(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, const MarkSink& sink);

} // namespace app
