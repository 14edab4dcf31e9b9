// Division points of a chain of several lines and arcs, divided as one curve.
#pragma once

#include "app/division/Chains.h"
#include "app/division/DivisionOptions.h"
#include "app/division/EntityDivision.h"

#include "JwwGaibu.h"

namespace app {

// As CountPoints for one entity: all points, and the part the pitch limit applies to.
int64_t CountPoints(const JwwGaibu::TJGdata& JG, const Chain& chain, const DivisionOptions& o,
                    int64_t& pitchPoints);

// The points along the path by its total length, arcs by their true arc length: equal
// parts give count - 1 inner points (a closed path count points from its start, like a
// circle), a pitch its points from the start; with ends an open path's two ends too.
void Divide(const JwwGaibu::TJGdata& JG, const Chain& chain, const DivisionOptions& o,
            const PointSink& point);

} // namespace app
