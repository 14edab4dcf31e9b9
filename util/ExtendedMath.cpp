#include "ExtendedMath.h"

#include <cmath>

namespace ExtendedMath {
namespace {

// pi / 2 in four parts (Cody and Waite): the first three have 32 significant bits, so a
// quadrant count below 2^32 times any of them is exact, and the last holds the next 64.
constexpr long double kHalfPi1 = 0x1.921fb544p0L;
constexpr long double kHalfPi2 = 0x1.0b4611a6p-34L;
constexpr long double kHalfPi3 = 0x1.3198a2ep-69L;
constexpr long double kHalfPi4 = 0x1.b839a252049c1114p-104L;
constexpr long double kTwoOverPi = 0x1.45f306dc9c882a54p-1L;
constexpr long double kReduceLimit = 1e9; // quadrant counts stay below 2^30

// x = quadrant * pi / 2 + r with |r| <= pi / 4 (a hair more near the bounds).
// Within that range the library's sine and cosine need no reduction of their own.
bool Reduce(long double x, long double& r, int& quadrant)
{
    if (!(std::fabs(x) < kReduceLimit))
        return false; // huge or not a number: left to the library
    const long double q = std::rint(x * kTwoOverPi); // round to nearest, as nearbyint; inlined
    r = x - q * kHalfPi1; // exact: q * kHalfPi1 is exact and close to x
    r -= q * kHalfPi2;
    r -= q * kHalfPi3;
    r -= q * kHalfPi4;
    quadrant = static_cast<int>(static_cast<long long>(q) & 3);
    return true;
}

// sin(x + shift * pi / 2) for a shift of 0 or 1: cos(x) is the sine one quadrant on.
long double ShiftedSin(long double x, int shift)
{
    long double r = 0;
    int quadrant = 0;
    if (!Reduce(x, r, quadrant))
        return shift ? std::cos(x) : std::sin(x);
    switch ((quadrant + shift) & 3) {
    case 0: return std::sin(r);
    case 1: return std::cos(r);
    case 2: return -std::sin(r);
    default: return -std::cos(r);
    }
}

} // namespace

long double Sin(long double x) { return ShiftedSin(x, 0); }

long double Cos(long double x) { return ShiftedSin(x, 1); }

long double Sqrt(long double x) { return std::sqrt(x); }

long double ArcTan2(long double y, long double x) { return std::atan2(y, x); }

} // namespace ExtendedMath
