// The build really computes with a 64-bit significand: the number texts depend on it.
#include "MyFunc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ExtendedPrecision, LongDoubleHasSixtyFourBitsAtRunTime)
{
    volatile long double one = 1.0L;
    volatile long double tiny = std::ldexp(1.0L, -63);
    EXPECT_NE(one + tiny, one);
    volatile long double tinier = std::ldexp(1.0L, -64);
    EXPECT_EQ(one + tinier, one); // and not more: rounding to nearest at 64 bits
}

TEST(ExtendedPrecision, ConversionsDependOnIt)
{
    // 12345678901234.25 x 10^4 is exact only with 64 bits; in double the 5 becomes a 4.
    EXPECT_EQ(MyFunc::DToStr(12345678901234.25), u"12345678901234.3");
    EXPECT_EQ(MyFunc::DToStr(100000000000000.5), u"100000000000001");
    // The 18-digit integer is rounded once more after scaling: an exact value of
    // ...6499.49 becomes ...6499.5 in 64 bits, then ...6500, and the 15th digit goes up.
    EXPECT_EQ(MyFunc::DToStr(0x1.95797df52610ep+84), u"3.06367929247617E25");
    EXPECT_EQ(MyFunc::DToStr(0x1.aff872c9da54bp-908), u"7.79790719907461E-274");
    // Accumulated digit by digit in double this text would read as 98479699021827488.
    EXPECT_EQ(MyFunc::StrToD(u"98479699021827475"), 98479699021827472.0);
}

} // namespace
