// Plane geometry with the exchange format's own approximations of pi.
#include "MyFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace MyFunc;

namespace {

TEST(Geometry, GetAngleIsInZeroToTwoPi)
{
    EXPECT_EQ(GetAngle(1, 0), 0);
    EXPECT_EQ(GetAngle(0, 1), 1.5707963267948966);
    EXPECT_EQ(GetAngle(-1, 0), 3.141592653589793);
    EXPECT_EQ(GetAngle(1, 1), 0.7853981633974483);
    // 2 x 3.14159265358979 is added to negative directions: not the double nearest 3 pi / 2.
    EXPECT_EQ(GetAngle(0, -1), 4.7123889803846835);
    EXPECT_EQ(DToStr(GetAngle(0, -1)), u"4.71238898038468");
}

TEST(Geometry, GetAngleSnapsTinyVectorsAndDirectionsToZero)
{
    EXPECT_EQ(GetAngle(0, 0), 0);
    EXPECT_EQ(GetAngle(1e-15, 1e-15), 0);
    EXPECT_EQ(GetAngle(-9e-15, -9e-15), 0);
    EXPECT_EQ(GetAngle(1, -1e-11), 0);  // just below the axis
    EXPECT_EQ(GetAngle(1, 1e-11), 0);   // just above it
    EXPECT_GT(GetAngle(1, 1e-9), 0);
    EXPECT_EQ(GetAngle(-1e-13, 0), 3.141592653589793); // above the tiny-vector bound
    const double belowPi = GetAngle(-1, -1e-9);
    EXPECT_GT(belowPi, 3.141592653589793);
    EXPECT_LT(belowPi, 3.1415926546);
    EXPECT_LT(GetAngle(1, -1e-9), 6.28318530717958);
}

TEST(Geometry, RotPointTurnsCounterClockwiseInDegrees)
{
    double rx = 0, ry = 0;
    RotPoint(3.25, -7.5, 1, 2, 0, rx, ry);
    EXPECT_EQ(rx, 3.25);
    EXPECT_EQ(ry, -7.5);

    RotPoint(2, 1, 1, 1, 90, rx, ry);
    EXPECT_NEAR(rx, 1, 1e-14);
    EXPECT_NEAR(ry, 2, 1e-14);
    RotPoint(2, 1, 1, 1, -90, rx, ry);
    EXPECT_NEAR(rx, 1, 1e-14);
    EXPECT_NEAR(ry, 0, 1e-14);
    RotPoint(10, 0, 0, 0, 180, rx, ry);
    EXPECT_NEAR(rx, -10, 1e-13);
    EXPECT_NEAR(ry, 0, 1e-13);
    EXPECT_NE(ry, 0); // the 15-digit pi leaves a trace, as in the host's own results
}

TEST(Geometry, GetLengthAndIsSame)
{
    EXPECT_EQ(GetLength(0, 0, 3, 4), 5);
    EXPECT_EQ(GetLength(1, 1, 1, 1), 0);
    EXPECT_EQ(GetLength(-1, -1, 2, 3), 5);
    EXPECT_EQ(GetLength(0, 0, 1e200, 1e200), 1.4142135623730951e200); // no overflow in the square

    EXPECT_TRUE(IsSame(0, 1e-10));
    EXPECT_TRUE(IsSame(1e-10, 0));
    EXPECT_FALSE(IsSame(0, 2e-10));
    EXPECT_TRUE(IsSame(5, 5));
    EXPECT_TRUE(IsSame(1, 1 + 1e-11));
    EXPECT_FALSE(IsSame(1, 1 + 1e-9));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(IsSame(nan, nan));
    EXPECT_FALSE(IsSame(nan, 0));
}

} // namespace
