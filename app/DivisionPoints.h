// The division points themselves, apart from the command they are sent with.
#pragma once

#include "JwwGaibu.h"

#include <cstdint>
#include <functional>

// Calls point(x, y) for every division point of JG's lines, then circles, then arcs, in
// the order SendDivisionPoints sends them. Lets tests and benchmarks see the exact
// doubles that the point commands then format.
void ForEachDivisionPoint(const JwwGaibu::TJGdata& JG, int32_t count,
                          const std::function<void(double x, double y)>& point);
