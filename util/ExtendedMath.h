// Sine, cosine, square root and arc tangent on extended-precision values, the same in
// every build. The x87 FSIN and FCOS instructions, which some C libraries (mingw-w64's)
// use for sinl and cosl, reduce the argument with a 66-bit pi: sin(pi) comes out as
// 1.2246063538e-16 instead of 1.2246467991e-16, and division points on the axes move.
// Sin and Cos reduce exactly themselves for arguments up to 1e9 radians. Plain arithmetic,
// the same on every OS: the helper unit's geometry and the division's curves use it.
#pragma once

namespace ExtendedMath {

long double Sin(long double x);
long double Cos(long double x);
long double Sqrt(long double x);
long double ArcTan2(long double y, long double x); // in (-pi, pi], quadrant of (x, y)

} // namespace ExtendedMath
