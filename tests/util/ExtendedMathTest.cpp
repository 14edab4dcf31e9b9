// Extended-precision sine and cosine agree in both builds, also next to multiples of pi / 2
// where the x87 instructions lose digits.
#include "ExtendedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(ExtendedMath, SineAndCosineRoundToTheCorrectDouble)
{
    // Reference values computed to 80 digits from the exact binary arguments.
    const struct { double x, sin, cos; } cases[] = {
        {kPi, 1.2246467991473532e-16, -1.0},
        {-kPi, -1.2246467991473532e-16, -1.0},
        {kPi / 2, 1.0, 6.123233995736766e-17},
        {2 * kPi, -2.4492935982947064e-16, 1.0},
        {3 * kPi / 2, -1.0, -1.8369701987210297e-16},
        {3.14159265358979, 3.2310891488651735e-15, -1.0}, // the host's 15-digit pi
        {1.0, 0.8414709848078965, 0.5403023058681398},
        {100.0, -0.5063656411097588, 0.8623188722876839},
        {0.0, 0.0, 1.0},
        {1e6, -0.34999350217129294, 0.9367521275331447},
        {1e8 * kPi, -3.9082928156687315e-8, 0.9999999999999992}, // far out, next to a multiple of pi
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<double>(ExtendedMath::Sin(c.x)), c.sin) << "sin " << c.x;
        EXPECT_EQ(static_cast<double>(ExtendedMath::Cos(c.x)), c.cos) << "cos " << c.x;
    }
}

TEST(ExtendedMath, HugeAndSpecialArguments)
{
    // Beyond 1e9 radians the C library's own reduction applies; no angle of a drawing gets there.
    EXPECT_LE(std::fabs(ExtendedMath::Sin(1e12L)), 1.0L);
    EXPECT_TRUE(std::isnan(ExtendedMath::Sin(NAN)));
    EXPECT_TRUE(std::isnan(ExtendedMath::Cos(INFINITY)));
}

TEST(ExtendedMath, SquareRootAndArcTangent)
{
    EXPECT_EQ(ExtendedMath::Sqrt(25.0L), 5.0L);
    EXPECT_EQ(static_cast<double>(ExtendedMath::Sqrt(2.0L)), std::sqrt(2.0));
    EXPECT_EQ(static_cast<double>(ExtendedMath::ArcTan2(1.0L, 0.0L)), kPi / 2);
    EXPECT_EQ(static_cast<double>(ExtendedMath::ArcTan2(0.0L, -1.0L)), kPi);
    EXPECT_EQ(static_cast<double>(ExtendedMath::ArcTan2(-1.0L, -1.0L)), -3 * kPi / 4);
}

} // namespace
