// Arc length along an ellipse and its inverse, against the perimeter by the
// arithmetic-geometric mean.
#include "app/division/EllipseArcLength.h"

#include "DivisionTerms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vemo_test;

TEST(EllipseArcLengthTest, PerimeterAndInverseToTwelveDigits)
{
    for (const double ratio : {1.0, 0.5, 0.05, 0.001, 3.0}) {
        SCOPED_TRACE(ratio);
        const double r = 7;
        const app::EllipseArcLength e(r, ratio);
        const long double twoPi = 2 * std::numbers::pi_v<long double>;
        const long double perimeter = PerimeterByAgm(r * std::max(1.0, ratio), r * std::min(1.0, ratio));
        EXPECT_NEAR(e.Length(0, twoPi) / perimeter, 1.0L, 1e-12L);
        // A quarter from the major axis' end: a quarter of the perimeter by symmetry.
        EXPECT_NEAR(e.Length(0, twoPi / 4) / (perimeter / 4), 1.0L, 1e-12L);
        EXPECT_NEAR(e.Length(1.0L, 1.0L + twoPi) / perimeter, 1.0L, 1e-12L);
        for (const long double t : {0.001L, 0.3L, 1.5L, 3.0L, 6.0L}) {
            EXPECT_NEAR(e.ParameterAfter(0.25L, e.Length(0.25L, 0.25L + t)), 0.25L + t, 1e-12L);
            EXPECT_NEAR(e.ParameterBefore(0.25L, e.Length(0.25L - t, 0.25L)), 0.25L - t, 1e-12L);
        }
    }
}

TEST(EllipseArcLengthTest, DegenerateEllipsesEndInTime)
{
    // Flat to nothing: the ellipse is a segment run four times its half length; the speed
    // has a kink where the halving has to stop at the depth limit, on one side only.
    const long double twoPi = 2 * std::numbers::pi_v<long double>;
    EXPECT_NEAR(app::EllipseArcLength(3, 0).Length(0, twoPi) / 12, 1.0L, 1e-12L);
    EXPECT_NEAR(app::EllipseArcLength(3, 1e-9).Length(0, twoPi) / PerimeterByAgm(3, 3e-9), 1.0L, 1e-12L);
    EXPECT_NEAR(app::EllipseArcLength(3, 0).ParameterAfter(0, 6), std::numbers::pi_v<long double>, 1e-9L);
    EXPECT_EQ(app::EllipseArcLength(0, 0.5).Length(0, 1), 0);
    // A start parameter beyond any quarter-turn resolution (a damaged file) still ends.
    EXPECT_GE(app::EllipseArcLength(3, 0.5).Length(1e25L, 1e25L + 1e7L), 0);
}

} // namespace
