// How each solid kind takes its colour and geometry: described once for the reader and
// the builders.
#pragma once

#include "JwwGaibu.h"

namespace JwwGaibu::detail {

struct Corner {
    double x, y;
};

inline void FillSolid2(TJwwEntSld2& s, int32_t colour, Corner p1, Corner p2)
{
    s.Color = colour;
    s.x1 = p1.x;
    s.y1 = p1.y;
    s.x2 = p2.x;
    s.y2 = p2.y;
}

inline void FillSolid3(TJwwEntSld3& s, int32_t colour, Corner p1, Corner p2, Corner p3)
{
    s.Color = colour;
    s.x1 = p1.x;
    s.y1 = p1.y;
    s.x2 = p2.x;
    s.y2 = p2.y;
    s.x3 = p3.x;
    s.y3 = p3.y;
}

inline void FillSolid4(TJwwEntSld4& s, int32_t colour, Corner p1, Corner p2, Corner p3, Corner p4)
{
    s.Color = colour;
    s.x1 = p1.x;
    s.y1 = p1.y;
    s.x2 = p2.x;
    s.y2 = p2.y;
    s.x3 = p3.x;
    s.y3 = p3.y;
    s.x4 = p4.x;
    s.y4 = p4.y;
}

// "sc" / "se": centre, radius, flatness, tilt, the two angles, then the closing code.
inline void FillCircular(TJwwEntSldC& s, int32_t colour, double cx, double cy, double cr, double he,
                         double ka, double sa, double da, int32_t fl)
{
    s.Color = colour;
    s.cx = cx;
    s.cy = cy;
    s.cr = cr;
    s.he = he;
    s.ka = ka;
    s.sa = sa;
    s.da = da;
    s.fl = fl;
}

// "so" / "sg": as the circular solid, with the inner radius last.
inline void FillRing(TJwwEntSldD& s, int32_t colour, double cx, double cy, double cr, double he,
                     double ka, double sa, double da, double ri)
{
    s.Color = colour;
    s.cx = cx;
    s.cy = cy;
    s.cr = cr;
    s.he = he;
    s.ka = ka;
    s.sa = sa;
    s.da = da;
    s.ri = ri;
}

} // namespace JwwGaibu::detail
