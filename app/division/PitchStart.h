// Which end of an open path a pitch (or a fractional count) is measured from, by a rule the
// user can see on the drawing: a line or an open chain from its left end (the lower end
// of a vertical one), an arc from its start angle as the host draws it, or the end nearest
// the point the user picked (slot 1 of the file's clicked points). Closed paths keep their
// start.
#pragma once

#include "app/division/DivisionOptions.h"
#include "app/division/Path.h"

#include "JwwGaibu.h"

#include <optional>

namespace app {

struct BasePoint {
    double x = 0, y = 0;
};

// The point the user picked for the command: slot 1 of the clicked points, if the file
// has it with finite numbers.
std::optional<BasePoint> BasePointOf(const JwwGaibu::TJGdata& JG);

// The options with which PlaceOn places them on this path: a pitch's start, end or nearest
// end, and a fractional count's start (or the end nearest the base point, when there is
// one), turned into Start or End in the path's own direction. A centred pitch, whole
// counts, a maximum spacing and closed paths are left as they are.
DivisionOptions MeasuredFrom(DivisionOptions options, const Path& path, const std::optional<BasePoint>& base);

} // namespace app
