// The division of the segment between the two points the user clicked (the file's "hp" 1
// and 2): the mode's count, pitch or maximum spacing on it, with points or ticks, whatever
// the selection holds.
#pragma once

#include "app/division/Division.h"
#include "app/division/DivisionOptions.h"
#include "app/division/Marks.h"

#include "JwwGaibu.h"

namespace app {

// The plan of the one segment, its lengths converted by the host's current layer group
// (where the marks go), or a refusal that says what to click.
DivisionPlan PlanTwoPoints(const JwwGaibu::TJGdata& JG, const DivisionOptions& options);

// Writes the plan's marks (none when it was refused) as the division writes an entity's.
DivisionResult CarryOutTwoPoints(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, const MarkSink& sink);

} // namespace app
