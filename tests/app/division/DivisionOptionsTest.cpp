// The one validator of the options: the modes' lengths and counts in their ranges.
#include "app/division/DivisionOptions.h"
#include "app/options/OptionTexts.h"

#include "DivisionTerms.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using vemo_test::Count;
using vemo_test::Pitch;

TEST(DivisionOptionsTest, BadOptionsAreNamed)
{
    // The result reads true for bad options: counts of 2 and 10000 are accepted, the two edges of
    // the allowed range.
    EXPECT_FALSE(app::CheckDivisionOptions(Count(2)));
    EXPECT_FALSE(app::CheckDivisionOptions(Count(10000)));
    // Just outside the range on each side, 1 and 10001, both are refused.
    EXPECT_TRUE(app::CheckDivisionOptions(Count(1)));
    EXPECT_TRUE(app::CheckDivisionOptions(Count(10001)));
    // A tiny but positive finite pitch is accepted; zero, negatives, both infinities and NaN are
    // refused below.
    EXPECT_FALSE(app::CheckDivisionOptions(Pitch(1e-300)));
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {0.0, -1.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_TRUE(app::CheckDivisionOptions(Pitch(bad))) << bad;
}

} // namespace
