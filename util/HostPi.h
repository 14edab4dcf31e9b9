// The host's 15-digit pi. The host converts angles with it, so the points it receives
// depend on these very digits: every conversion of a stored angle uses these constants.
#pragma once

namespace MyFunc {

inline constexpr long double kHostPi = 3.14159265358979L;
inline constexpr long double kHostRadiansPerDegree = kHostPi / 180.0L;
inline constexpr long double kHostFullTurn = 2 * kHostPi; // exact: doubling adds no rounding

} // namespace MyFunc
