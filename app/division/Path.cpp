#include "app/division/Path.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {

Path::Path(std::vector<Curve> pieces, bool closed) : pieces_(std::move(pieces)), closed_(closed) {}

std::span<const Curve> Path::Pieces() const
{
    return one_ ? std::span<const Curve>(&*one_, 1) : std::span<const Curve>(pieces_);
}

long double Path::Length() const
{
    long double total = 0;
    for (const Curve& c : Pieces())
        total += c.Length();
    return total;
}

Path::Spot Path::At(long double s)
{
    const size_t n = Pieces().size();
    while (current_ + 1 < n && s >= offset_ + Piece(current_).Length()) {
        offset_ += Piece(current_).Length();
        ++current_;
    }
    Spot spot;
    const long double along = std::max(s - offset_, 0.0L);
    Piece(current_).PointAt(along, spot.x, spot.y);
    spot.piece = current_;
    // At a joint within the rounding of the coordinates: what the distances add up to may
    // land a point at the end of one piece a hair into the next.
    spot.joint = current_ > 0 && along <= 1e-9L * (1 + std::fabs(spot.x) + std::fabs(spot.y));
    return spot;
}

Direction Path::DirectionAt(const Spot& spot) const
{
    return Pieces()[spot.joint ? spot.piece - 1 : spot.piece].DirectionAt(spot.x, spot.y);
}

} // namespace app
