// A path of curves, walked by arc length: a chain of lines and arcs, or a single entity
// as a path of one.
#pragma once

#include "app/division/Curve.h"

#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace app {

class Path {
public:
    // A chain's pieces, in its order and directions (at least two); closed when the last
    // ends where the first starts.
    Path(std::vector<Curve> pieces, bool closed);
    // One entity on its own, its record's curve made in place (no heap block, no copy:
    // the classic division makes a path for every entity).
    template <typename Record>
        requires std::is_constructible_v<Curve, const Record&>
    explicit Path(const Record& record) : one_(std::in_place, record), closed_(one_->Closed())
    {
    }

    std::span<const Curve> Pieces() const;
    // A path of one is an entity on its own: it keeps the classic division's own parts.
    bool IsOneCurve() const { return one_.has_value(); }
    bool Closed() const { return closed_; }
    // The sum of the pieces' lengths, in path order.
    long double Length() const;

    // The point at distance s along the path, and the piece it is on. Distances come in
    // increasing order: the walk only moves on. A distance at a joint belongs to the piece
    // it starts (so a point there is written once); `joint` tells that it lies there.
    struct Spot {
        double x = 0, y = 0;
        size_t piece = 0;
        bool joint = false;
    };
    Spot At(long double s);

    // The direction of the path's curve at a point of it: at a joint, the piece ending there.
    Direction DirectionAt(const Spot& spot) const;

private:
    Curve& Piece(size_t i) { return one_ ? *one_ : pieces_[i]; }
    std::optional<Curve> one_;
    std::vector<Curve> pieces_;
    bool closed_ = false; // (after one_: made from it)
    size_t current_ = 0;
    long double offset_ = 0; // path distance at the start of pieces_[current_]
};

} // namespace app
