// The tick drawn across the curve at a division point, and what its length is measured
// against.
#pragma once

#include "JwwGaibu.h"

namespace app {

// A line of `length` centred on (x, y), across the direction (dx, dy) (a unit vector):
// from the left of the direction to its right.
struct Tick {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Tick TickAcross(double x, double y, double dx, double dy, double length);

// The larger side of the box around the drawing's lines, circles and arcs (0 when it has
// none, or none with finite values): what a tick length is measured against.
double DrawingSize(const JwwGaibu::TJGdata& JG);

} // namespace app
