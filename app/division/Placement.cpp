/*
 * Turns options and a path into a Placement: its kind, the number of inner points, the first
 * index, and the length or offset they are measured by. Place then walks that Placement. Pitch
 * counts and maximum-spacing parts both subtract kPitchEndTolerance and saturate at
 * kPitchCountLimit.
 */
#include "app/division/Placement.h"

#include "app/division/FormatConstants.h"

#include <algorithm>
#include <cmath>

namespace app {

int64_t PitchCount(long double length, double pitch, bool closed)
{
    // The end, in pitches, pulled back by the tolerance: points strictly before it count.
    const long double end = length / pitch - kPitchEndTolerance;
    // The negated test also catches NaN and infinity: NaN gives no points, and anything too large
    // gives the limit.
    if (!(end < static_cast<long double>(kPitchCountLimit)))
        return std::isnan(end) ? 0 : kPitchCountLimit;
    if (!(end > 0))
        return 0;
    // For example, length 10 and pitch 3 give end ≈ 3.33 and below = 4 (k = 0..3). An open path
    // drops k = 0, leaving points at 3, 6 and 9.
    const auto below = static_cast<int64_t>(std::ceil(end)); // k < end for k = 0 .. below - 1
    return closed ? below : below - 1;
}

long double PitchFirstDistance(long double length, double pitch, int64_t n, PitchFrom from)
{
    switch (from) {
    case PitchFrom::End:
        return length - static_cast<long double>(n) * pitch;
    case PitchFrom::Centre:
        // For example, length 10, pitch 3 and n = 3 put the first point at (10 - 6) / 2 = 2, so
        // the points fall at 2, 5 and 8.
        return (length - static_cast<long double>(n - 1) * pitch) / 2;
    case PitchFrom::Start:
    case PitchFrom::Nearest: // (turned into Start or End before: PitchStart.h)
        break;
    }
    return pitch;
}

int64_t MaxSpacingParts(long double length, double spacing)
{
    const long double parts = length / spacing - kPitchEndTolerance;
    if (!(parts < static_cast<long double>(kPitchCountLimit)))
        return std::isnan(parts) ? 1 : kPitchCountLimit;
    // For example, length 10 and spacing 4 give 2.5, which rounds up to 3 parts. A zero length
    // still yields one part.
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(parts)));
}

Placement PlaceOn(const Path& path, const DivisionOptions& o)
{
    Placement p;
    const bool closed = path.Closed();
    p.ends = o.ends && !closed;
    DivisionMode mode = o.mode;
    p.count = o.count;
    if (mode == DivisionMode::EqualParts && o.fraction != 0) {
        // Every k / fraction with k up to the whole part lies before the end: a closed path
        // has its start too.
        p.kind = Placement::Inner::Fraction;
        p.fraction = o.fraction;
        p.length = path.Length();
        p.first = closed ? 0 : 1;
        // An open path takes k = 1 .. count; a closed path takes k = 0 .. count, which adds one
        // point for its start.
        p.inner = closed ? p.count + 1 : p.count;
        p.fromEnd = !closed && o.from == PitchFrom::End;
        return p;
    }
    if (mode == DivisionMode::MaxSpacing) {
        const int64_t parts = MaxSpacingParts(path.Length(), o.maxSpacing);
        p.limited = closed ? parts : parts - 1;
        // limited keeps the uncapped number of inner points, so the per-entity limit still sees an
        // oversized spacing and refuses it.
        p.count = static_cast<int32_t>(std::min<int64_t>(parts, kMaxPointsPerEntity + 2));
        mode = DivisionMode::EqualParts;
    }
    if (mode == DivisionMode::EqualParts) {
        p.inner = closed ? p.count : p.count - 1;
        if (o.mode == DivisionMode::EqualParts && o.equalAngle && path.IsOneCurve()
            && path.Pieces().front().HasEqualAngleParts()) {
            p.kind = Placement::Inner::EqualAngles;
            return p;
        }
        if (path.IsOneCurve() && path.Pieces().front().HasClassicParts(o.arcLength))
            return p; // lengths play no part: none is computed
        p.kind = Placement::Inner::EqualParts;
        p.length = path.Length();
        // A curve on its own that falls outside classic parts starts at k = 1 even when closed;
        // only a closed chain starts at 0.
        p.first = closed && !path.IsOneCurve() ? 0 : 1;
        return p;
    }
    p.kind = Placement::Inner::Pitch;
    p.pitch = o.pitch;
    const long double length = path.Length();
    p.inner = p.limited = PitchCount(length, o.pitch, closed);
    if (closed || o.from == PitchFrom::Start || o.from == PitchFrom::Nearest)
        p.first = closed ? 0 : 1;
    else
        p.offset = PitchFirstDistance(length, o.pitch, p.inner, o.from);
    return p;
}

} // namespace app
