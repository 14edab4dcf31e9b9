// How lines, circles, arcs, points and marks take their geometry: described once for the
// reader and the builders (the solids' in SolidFields.h).
#pragma once

#include "JwwGaibu.h"

namespace JwwGaibu::detail {

// A line of a polyline group (curve > 0) or a line alone (0).
inline void FillLine(TJwwEntLine& l, int32_t curve, double x1, double y1, double x2, double y2)
{
    l.CrvNo = curve;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
}

inline void FillCircle(TJwwEntCircle& c, double cx, double cy, double cr)
{
    c.cx = cx;
    c.cy = cy;
    c.cr = cr;
}

// Centre, radius, start and end angle, flatness, tilt: the order of "ci" with seven values.
inline void FillArc(TJwwEntArc& a, double cx, double cy, double cr, double sa, double ea,
                    double he, double ka)
{
    a.cx = cx;
    a.cy = cy;
    a.cr = cr;
    a.sa = sa;
    a.ea = ea;
    a.he = he;
    a.ka = ka;
}

// Points and marks are drawn in the point colour in force, not the line colour.
inline void FillPoint(TJwwEntPnt& p, int32_t colour, double px, double py)
{
    p.att.Col = colour;
    p.px = px;
    p.py = py;
}

inline void FillMark(TJwwEntMark& m, int32_t colour, double px, double py, double bai,
                     double ang, int32_t cod)
{
    m.att.Col = colour;
    m.px = px;
    m.py = py;
    m.bai = bai;
    m.ang = ang;
    m.cod = cod;
}

} // namespace JwwGaibu::detail
