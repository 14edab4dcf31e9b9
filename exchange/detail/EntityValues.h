// The entity values the commands and the builders accept: both refuse or replace them by
// the same rules, so what is sent and what is stored cannot drift apart.
#pragma once

#include "exchange/detail/Tolerance.h"

#include <array>
#include <cstdint>
#include <string>

namespace JwwGaibu::detail {

// Mark codes outside -7..11 draw the host's default mark -3.
inline int32_t MarkCode(int32_t cod)
{
    return (cod < -7 || cod > 11) ? -3 : cod;
}

// A mark without a scale is drawn at scale 1.
inline double MarkScale(double bai)
{
    return Vanishes(bai) ? 1.0 : bai;
}

// A text or dimension text without a direction (both components vanish) is not drawn.
inline bool NoDirection(double x2, double y2)
{
    return Vanishes(x2) && Vanishes(y2);
}

// A three-corner solid with any two corners coinciding is not drawn.
inline bool TriangleDegenerate(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return Coincide(x1, y1, x2, y2) || Coincide(x2, y2, x3, y3) || Coincide(x3, y3, x1, y1);
}

// The codes that may end an "sc" circular solid, and an "se" one.
inline bool CircularSolidCode(int32_t cod)
{
    return cod == 0 || cod == 5 || cod == 100 || cod == -1;
}
inline bool EllipticSolidCode(int32_t cod)
{
    return cod == 0 || cod == 100;
}

// The refusals of each entity kind: the command (S_) sends nothing and the builder (A_)
// appends nothing for exactly these values. Solids with three or four corners:
// TriangleDegenerate and FourCornersStand.
inline bool LineRefused(double x1, double y1, double x2, double y2)
{
    return Coincide(x1, y1, x2, y2); // lines and two-corner solids
}
inline bool CircleRefused(double r)
{
    return RadiusZero(r);
}
// The arc command refuses an arc without a second axis: the host would get a flat
// ellipse. The arc builder refuses only a vanishing radius and stores a vanishing ratio as
// 1 (ArcRatioBuilt): a model record whose ratio was left at zero is a circular arc.
inline bool ArcRefused(double r, double h)
{
    return RadiusZero(r) || Vanishes(h);
}
inline bool ArcBuildRefused(double r)
{
    return RadiusZero(r);
}
inline double ArcRatioBuilt(double h)
{
    return Vanishes(h) ? 1.0 : h;
}
inline bool TextRefused(double x2, double y2, const std::u16string& m)
{
    return NoDirection(x2, y2) || IsBlank(m);
}
inline bool DimRefused(double lx1, double ly1, double lx2, double ly2, double tx2, double ty2)
{
    return Coincide(lx1, ly1, lx2, ly2) || NoDirection(tx2, ty2);
}
inline bool CircularSolidRefused(double r, double h, int32_t cod) // "sc"
{
    return RadiusZero(r) || Vanishes(h) || !CircularSolidCode(cod);
}
inline bool EllipticSolidRefused(double r, double h, int32_t cod) // "se"
{
    return RadiusZero(r) || Vanishes(h) || !EllipticSolidCode(cod);
}
inline bool RingSolidRefused(double r, double h, double ri) // "so", "sg"
{
    return RingDegenerate(r, ri) || Vanishes(h);
}

// What is left of a four-corner solid: a doubled corner leaves a triangle of the three
// corners listed, a doubled diagonal nothing. The first doubled pair in the order
// 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 decides.
struct QuadCorners {
    int count = 4;                    // 0, 3 or 4 corners remain
    std::array<int, 3> triangle{};    // 0-based corners when count is 3
};

inline QuadCorners ReduceQuad(const std::array<double, 4>& x, const std::array<double, 4>& y)
{
    struct Rule {
        int a, b;
        QuadCorners result;
    };
    static constexpr Rule kRules[] = {
        {0, 1, {3, {0, 2, 3}}}, {0, 2, {0, {}}}, {0, 3, {3, {0, 1, 2}}},
        {1, 2, {3, {0, 1, 3}}}, {1, 3, {0, {}}}, {2, 3, {3, {0, 1, 2}}},
    };
    for (const Rule& rule : kRules)
        if (Coincide(x[rule.a], y[rule.a], x[rule.b], y[rule.b]))
            return rule.result;
    return {};
}

// A four-corner solid as the command and the builder take it: true when all four corners
// stand; a triangle that is left goes to `triangle(x1, y1, x2, y2, x3, y3)`.
template <typename Triangle>
inline bool FourCornersStand(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, Triangle&& triangle)
{
    const std::array<double, 4> x{x1, x2, x3, x4};
    const std::array<double, 4> y{y1, y2, y3, y4};
    const QuadCorners left = ReduceQuad(x, y);
    if (left.count == 3) {
        const auto [a, b, c] = left.triangle;
        triangle(x[a], y[a], x[b], y[b], x[c], y[c]);
    }
    return left.count == 4;
}

} // namespace JwwGaibu::detail
