// How each solid kind takes its colour and geometry: described once for the reader, the
// builders and re-emission.
#pragma once

#include "JwwGaibu.h"

#include <type_traits>
#include <utility>

namespace JwwGaibu::detail {

struct Corner {
    double x, y;
};

// The corners of "sl" solids are numbered in order; each kind adds its last corner to the
// corners of the kind before it.
template <typename Solid>
inline void FillSolid2(Solid& s, int32_t colour, Corner p1, Corner p2)
{
    s.Color = colour;
    s.x1 = p1.x;
    s.y1 = p1.y;
    s.x2 = p2.x;
    s.y2 = p2.y;
}

template <typename Solid>
inline void FillSolid3(Solid& s, int32_t colour, Corner p1, Corner p2, Corner p3)
{
    FillSolid2(s, colour, p1, p2);
    s.x3 = p3.x;
    s.y3 = p3.y;
}

inline void FillSolid4(TJwwEntSld4& s, int32_t colour, Corner p1, Corner p2, Corner p3, Corner p4)
{
    FillSolid3(s, colour, p1, p2, p3);
    s.x4 = p4.x;
    s.y4 = p4.y;
}

// The solids of the circle family share one record: "sc", "se", "so" and "sg" give the
// centre, radius, flatness, tilt and the two angles, then a last value of their own: the
// closing code of "sc" / "se" (TJwwEntSldC), the inner radius of "so" / "sg" (TJwwEntSldD).
inline int32_t& LastValue(TJwwEntSldC& s)
{
    return s.fl;
}
inline double& LastValue(TJwwEntSldD& s)
{
    return s.ri;
}
inline int32_t LastValue(const TJwwEntSldC& s)
{
    return s.fl;
}
inline double LastValue(const TJwwEntSldD& s)
{
    return s.ri;
}
template <typename Solid>
using LastValueOf = std::remove_reference_t<decltype(LastValue(std::declval<Solid&>()))>;

template <typename Solid>
inline void FillArcSolid(Solid& s, int32_t colour, double cx, double cy, double cr, double he,
                         double ka, double sa, double da, LastValueOf<Solid> last)
{
    s.Color = colour;
    s.cx = cx;
    s.cy = cy;
    s.cr = cr;
    s.he = he;
    s.ka = ka;
    s.sa = sa;
    s.da = da;
    LastValue(s) = last;
}

} // namespace JwwGaibu::detail
