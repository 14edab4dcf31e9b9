// Scenarios of the table about what must never happen whatever goes on around the
// program: a newer exchange file overwritten, a dialog off every screen.
#pragma once

#include "Scenarios.h"

#include <vector>

namespace vemo_e2e {

std::vector<Scenario> ReliabilityScenarios();

} // namespace vemo_e2e
