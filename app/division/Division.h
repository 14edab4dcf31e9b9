// The tool's job: division points of every line, circle and arc of the exchange model.
#pragma once

#include "app/division/DivisionOptions.h"
#include "app/division/DivisionPoints.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <optional>

namespace app {

// Sends one point command per division point, dividing every line, then every circle,
// then every arc of JG into count equal parts (2 <= count <= 10000).
void SendDivisionPoints(JwwGaibu::TJGdata& JG, int32_t count);

// The same with options (valid by CheckDivisionOptions); EqualParts(count) gives
// exactly the classic division. When an entity would get too many points nothing is
// sent and the refusal is returned.
std::optional<DivisionRefusal> SendDivisionPoints(JwwGaibu::TJGdata& JG,
                                                  const DivisionOptions& options);

// Sends the points of a plan (none when it was refused), as CarryOutDivision reports them.
DivisionResult SendPlannedPoints(JwwGaibu::TJGdata& JG, const DivisionPlan& plan);

} // namespace app
