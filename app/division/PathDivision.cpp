/*
 * Divides a chain of lines and arcs as one curve: each chain piece becomes a Piece that maps a
 * distance from its own start to a point, following its reversed flag. CountPoints and Divide both
 * sum the pieces' lengths. A maximum spacing is first turned into equal-parts options by
 * EqualPartsFor, and both functions recurse with those. Divide asks for distances in increasing
 * order, because its cursor and each elliptic piece's search only move forward.
 */
#include "app/division/PathDivision.h"

#include "app/division/Curves.h"
#include "app/division/DivisionMarks.h"
#include "app/division/EllipseArcLength.h"

#include "MyFunc.h"

#include <cmath>
#include <optional>
#include <vector>

namespace app {

namespace {

// One piece of the path, ready to give the point at a distance from its own start.
class Piece {
public:
    Piece(const JwwGaibu::TJGdata& JG, const ChainPiece& piece) : reversed_(piece.reversed)
    {
        if (piece.kind == EntityKind::Line) {
            line_ = &JG.EntLine[static_cast<size_t>(piece.index)];
            length_ = LineLength(*line_);
        } else {
            arc_ = &JG.EntArc[static_cast<size_t>(piece.index)];
            span_ = SpanOf(*arc_);
            length_ = ArcLength(*arc_, span_);
            // A circular arc needs no ellipse helper, because its parameter follows directly from
            // distance over radius.
            if (!IsCircular(*arc_))
                ellipse_.emplace(arc_->cr, arc_->he);
            // The search for the next point continues from the last one found.
            lastT_ = reversed_ ? span_.start + span_.sweep : span_.start;
        }
    }

    long double Length() const { return length_; }

    // u: distance from the piece's start in the path's direction, increasing call by call.
    void PointAt(long double u, double& x, double& y)
    {
        if (line_) {
            // A distance at or past the length is clamped to the far end, so rounding cannot
            // overshoot the line.
            const long double f = u >= length_ ? 1 : u / length_;
            const long double x0 = reversed_ ? line_->x2 : line_->x1, x1 = reversed_ ? line_->x1 : line_->x2;
            const long double y0 = reversed_ ? line_->y2 : line_->y1, y1 = reversed_ ? line_->y1 : line_->y2;
            x = x0 + f * (x1 - x0);
            y = y0 + f * (y1 - y0);
            return;
        }
        const int direction = reversed_ ? -1 : 1;
        const long double from = reversed_ ? span_.start + span_.sweep : span_.start;
        long double t = 0;
        if (u >= length_) {
            t = reversed_ ? span_.start : span_.start + span_.sweep;
        } else if (!ellipse_) {
            // On a circle the parameter moves by u / |cr| from the starting end. For example, cr =
            // 10 and u = 5 give 0.5, and the step goes backwards when reversed.
            t = from + direction * u / std::fabs(static_cast<long double>(arc_->cr));
        } else {
            // Only the step u - lastU_ beyond the last parameter is searched, so calls on the same
            // piece must come with increasing u.
            t = reversed_ ? ellipse_->ParameterBefore(lastT_, u - lastU_)
                          : ellipse_->ParameterAfter(lastT_, u - lastU_);
            lastT_ = t;
            lastU_ = u;
        }
        ArcPointAt(*arc_, t, x, y);
    }

private:
    bool reversed_ = false;
    const JwwGaibu::TJwwEntLine* line_ = nullptr;
    const JwwGaibu::TJwwEntArc* arc_ = nullptr;
    ArcSpan span_;
    std::optional<EllipseArcLength> ellipse_;
    long double length_ = 0;
    long double lastT_ = 0;
    long double lastU_ = 0;
};

long double TotalLength(const std::vector<Piece>& pieces)
{
    long double total = 0;
    for (const Piece& p : pieces)
        total += p.Length();
    return total;
}

std::vector<Piece> PiecesOf(const JwwGaibu::TJGdata& JG, const Chain& chain)
{
    std::vector<Piece> pieces;
    for (const ChainPiece& p : chain.pieces)
        pieces.emplace_back(JG, p);
    return pieces;
}

} // namespace

int64_t CountPoints(const JwwGaibu::TJGdata& JG, const Chain& chain, const DivisionOptions& o,
                    int64_t& pitchPoints)
{
    // pitchPoints is handed to EqualPartsFor, and the pitch part of the recursive count goes to
    // ignored.
    if (o.mode == DivisionMode::MaxSpacing) {
        int64_t ignored = 0;
        const long double total = TotalLength(PiecesOf(JG, chain));
        return CountPoints(JG, chain, EqualPartsFor(o, total, chain.closed, pitchPoints), ignored);
    }
    pitchPoints = 0;
    // Only an open chain gets two extra end points, because a closed chain's start and end are one
    // point.
    const int64_t ends = o.ends && !chain.closed ? 2 : 0;
    if (o.mode == DivisionMode::EqualParts)
        return (chain.closed ? o.count : o.count - 1) + ends;
    pitchPoints = PitchCount(TotalLength(PiecesOf(JG, chain)), o.pitch, chain.closed);
    return pitchPoints + ends;
}

void Divide(const JwwGaibu::TJGdata& JG, const Chain& chain, const DivisionOptions& o,
            const PointSink& point)
{
    std::vector<Piece> pieces = PiecesOf(JG, chain);
    const long double total = TotalLength(pieces);
    if (o.mode == DivisionMode::MaxSpacing) {
        int64_t ignored = 0;
        return Divide(JG, chain, EqualPartsFor(o, total, chain.closed, ignored), point);
    }
    size_t current = 0;
    long double offset = 0; // path distance at the start of pieces[current]
    // Distances come in increasing order: the walk along the pieces only moves on. A
    // distance exactly at a joint belongs to the piece it starts, so it is written once.
    const auto at = [&](long double s) {
        while (current + 1 < pieces.size() && s >= offset + pieces[current].Length()) {
            offset += pieces[current].Length();
            ++current;
        }
        double x = 0.0;
        double y = 0.0;
        // A distance that rounding leaves slightly short of offset is clamped to the piece's
        // start.
        pieces[current].PointAt(std::max(s - offset, 0.0L), x, y);
        point(x, y);
    };
    const bool ends = o.ends && !chain.closed;
    if (ends)
        at(0);
    if (o.mode == DivisionMode::Pitch) {
        ForEachPitchDistance(total, o, chain.closed, at);
    } else {
        // A closed chain starts at k = 0, so its start is a point. An open chain skips k = 0 and
        // stops before count, leaving its ends to the ends option.
        for (int32_t k = chain.closed ? 0 : 1; k < o.count; ++k)
            at(total * k / o.count);
    }
    if (ends)
        at(total);
}

} // namespace app
