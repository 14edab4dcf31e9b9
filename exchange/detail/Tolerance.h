// The two geometric rules of the format, kept side by side because they are different:
// - the tolerance the writer and the builders refuse degenerate entities with. Differences
//   are formed in extended precision and compared with the double 1e-10 (a hair above
//   1e-10): a value written as 1e-10 is at the tolerance, as IsSame counts it too;
// - the reader's solid-corner rule, finer and inclusive (SameSolidCorner below).
#pragma once

#include "MyFunc.h"

#include <cmath>
#include <string>

namespace JwwGaibu::detail {

inline constexpr long double kTolerance = 1e-10;

// Two points coincide when both coordinates differ by less than the tolerance (strict).
inline bool Coincide(double x1, double y1, double x2, double y2)
{
    return std::fabs(static_cast<long double>(x2) - x1) < kTolerance &&
           std::fabs(static_cast<long double>(y2) - y1) < kTolerance;
}

// The reader's rule, not the writer's tolerance: the host writes degenerate solids with
// repeated corners, and two corners of a solid record that differ by 1e-12 or less in both
// coordinates (inclusive) are read as one corner.
inline constexpr long double kSameSolidCorner = 1e-12L;

inline bool SameSolidCorner(double x1, double y1, double x2, double y2)
{
    return std::fabs(static_cast<long double>(x2) - x1) <= kSameSolidCorner &&
           std::fabs(static_cast<long double>(y2) - y1) <= kSameSolidCorner;
}

// A value vanishes at the tolerance itself (inclusive).
inline bool Vanishes(double v)
{
    return std::fabs(static_cast<long double>(v)) <= kTolerance;
}

// A radius of the tolerance or less, negative ones included, draws nothing.
inline bool RadiusZero(double r)
{
    return static_cast<long double>(r) <= kTolerance;
}

// A ring needs a real inner radius clearly inside the outer one.
inline bool RingDegenerate(double r, double ri)
{
    return RadiusZero(r) || RadiusZero(ri) ||
           !(static_cast<long double>(ri) < static_cast<long double>(r) - kTolerance);
}

// A text that holds nothing but blanks and control characters is not drawn.
inline bool IsBlank(const std::u16string& s)
{
    return MyFunc::DelSpace(s).empty();
}

// The text of a dimension without its own: the line's length rounded half up to ten
// decimals in extended precision, stored as a double, written by DToStr.
inline std::u16string DimensionLengthText(double x1, double y1, double x2, double y2)
{
    const long double length = MyFunc::GetLength(x1, y1, x2, y2);
    const double rounded = std::trunc(length / kTolerance + 0.5L) * kTolerance;
    return MyFunc::DToStr(rounded);
}

} // namespace JwwGaibu::detail
