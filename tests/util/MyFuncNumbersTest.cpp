// The number texts of the exchange format: exact text in, exact value out and back.
#include "MyFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace MyFunc;

namespace {

// An empty fixture that only gives the number tests a shared suite name; each test builds its own
// table of cases and shares no state.
class Numbers : public ::testing::Test {};

TEST_F(Numbers, StrToIReadsDecimalAndHexadecimalText)
{
    // Leading spaces are skipped, but any other leftover character (a trailing space, tab, point
    // or exponent) gives 0. Hex text is read as 32 raw bits, so "$FFFFFFFF" is -1 and "$80000000"
    // is INT32_MIN, while "$100000000" has a 33rd bit and gives 0. Decimal text out of range also
    // gives 0 rather than being clamped.
    const struct { std::u16string text; int32_t value; } cases[] = {
        {u"", 0}, {u"  42", 42}, {u"42 ", 0}, {u"+42", 42}, {u"-42", -42},
        {u"$1F", 31}, {u"x1f", 31}, {u"X1F", 31}, {u"0x1F", 31}, {u"0X1f", 31},
        {u"-$10", -16}, {u"$FFFFFFFF", -1}, {u"$80000000", INT32_MIN}, {u"-$80000000", INT32_MIN},
        {u"$100000000", 0}, {u"$000000001", 1}, {u"$", 0}, {u"0x", 0}, {u"$G", 0},
        {u"2147483647", 2147483647}, {u"2147483648", 0}, {u"-2147483648", INT32_MIN},
        {u"-2147483649", 0}, {u"99999999999999999999", 0}, {u"007", 7}, {u"0", 0},
        {u"1.5", 0}, {u"1e3", 0}, {u"-", 0}, {u"+", 0}, {u" ", 0}, {u"+-1", 0}, {u"\t1", 0},
        {u"1 2", 0}, {u"\uFF11", 0}, // a full-width digit is not a digit
    };
    // PrintToString is used because a std::u16string cannot be streamed into the failure message
    // directly.
    for (const auto& c : cases)
        EXPECT_EQ(StrToI(c.text), c.value) << ::testing::PrintToString(c.text);
}

TEST_F(Numbers, IToStrWritesPlainDecimal)
{
    const struct { int32_t value; std::u16string text; } cases[] = {
        {0, u"0"}, {7, u"7"}, {-42, u"-42"}, {1000000, u"1000000"},
        {INT32_MAX, u"2147483647"}, {INT32_MIN, u"-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IToStr(c.value), c.text);
        // The round trip includes INT32_MIN, whose magnitude does not fit in int32_t.
        EXPECT_EQ(StrToI(IToStr(c.value)), c.value);
    }
}

TEST_F(Numbers, StrToDReadsTheExchangeFormsOnly)
{
    // Only a sign, digits, a point and an exponent are read. Hex, INF, NAN and commas give 0, and
    // so does a result beyond the range of double. A subnormal such as 1e-320 keeps its value,
    // while 1e-400 underflows to 0.
    const struct { std::u16string text; double value; } cases[] = {
        {u"", 0}, {u" 1.5", 1.5}, {u"1.5 ", 0}, {u"-.5", -0.5}, {u"5.", 5}, {u".5", 0.5},
        {u"1e3", 1000}, {u"1E+3", 1000}, {u"2.5e-1", 0.25}, {u"+7", 7}, {u"  -3.25E2", -325},
        {u".", 0}, {u"E5", 0}, {u"e", 0}, {u"1e", 0}, {u"1e+", 0}, {u"1,5", 0}, {u"1 000", 0},
        {u"$10", 0}, {u"0x10", 0}, {u"INF", 0}, {u"NAN", 0}, {u"-", 0}, {u"+ 1", 0}, {u"\t1", 0},
        {u"1..5", 0}, {u"1e5.0", 0},
        {u"0.1", 0.1}, {u"123456.789", 123456.789}, {u"-1.5E-10", -1.5e-10}, {u"1e-5", 1e-5},
        {u"6.28318530717958", 6.28318530717958}, {u"4.71238898038468", 4.71238898038468},
        {u"1e308", 1e308}, {u"1.7976931348623157e308", 1.7976931348623157e308},
        {u"1e-320", 1e-320}, {u"4.9406564584124654e-324", 4.9406564584124654e-324},
        {u"1e-400", 0}, {u"0e999999999999", 0},
        // Digits far beyond 64 bits still scale once to the right value.
        {u"100000000000000000000000000000e-29", 1}, {u"0.000000000000000000000000000001e30", 1},
        // Beyond the range of double: no usable number.
        {u"1e400", 0}, {u"-1e309", 0}, {u"1.8e308", 0}, {u"1e99999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToD(c.text), c.value) << ::testing::PrintToString(c.text);
}

TEST_F(Numbers, StrToDOfAVeryLongDigitStringIsAValueOrZero)
{
    // 6000 nines overflow; the 6000 zeros after the point underflow the same way, to 0.
    EXPECT_EQ(StrToD(std::u16string(6000, u'9')), 0); // overflows even extended precision
    EXPECT_EQ(StrToD(u"0." + std::u16string(6000, u'0') + u"1"), 0);
    // The 400 zeros and e-400 cancel only if the digits are scaled once at the end; converting to
    // double before applying the exponent would overflow first.
    EXPECT_EQ(StrToD(u"1" + std::u16string(400, u'0') + u"e-400"), 1);
}

TEST_F(Numbers, DToStrWritesFifteenSignificantDigits)
{
    // Fifteen significant digits, with halves rounded away from zero. Exponent form is used below
    // 0.0001 and from 1E15 upward. For 0.0009999999999999999, rounding to 15 digits carries up to
    // 1.00000000000000E-3, which is then printed as "0.001".
    const struct { double value; std::u16string text; } cases[] = {
        {2.5, u"2.5"}, {1500, u"1500"}, {100, u"100"}, {-0.5, u"-0.5"}, {1, u"1"}, {-1, u"-1"},
        {0.1 + 0.2, u"0.3"}, {1.0 / 3, u"0.333333333333333"}, {2.0 / 3, u"0.666666666666667"},
        {0.0001, u"0.0001"}, {0.00015, u"0.00015"}, {0.00001, u"1E-5"}, {1e-7, u"1E-7"},
        {-1.5e-10, u"-1.5E-10"}, {123456789012345, u"123456789012345"}, {1e15, u"1E15"},
        {1234567890123456, u"1.23456789012346E15"}, {12345678901234.25, u"12345678901234.3"},
        {100000000000000.5, u"100000000000001"}, {99999999999999.98, u"100000000000000"},
        {-12345678901234.25, u"-12345678901234.3"}, // halves go away from zero on both sides
        {0.0, u"0"}, {-0.0, u"0"},
        {4.7123889803846835, u"4.71238898038468"}, {4.71238898038469, u"4.71238898038469"},
        {0.001, u"0.001"}, {0.000999999999999999, u"0.000999999999999999"},
        {0.0009999999999999999, u"0.001"}, // rounding carries into the exponent
        {999999999999999.9, u"1E15"}, {1e16, u"1E16"}, {1.5e300, u"1.5E300"},
        {1e21, u"1E21"}, {1e100, u"1E100"}, {1e-100, u"1E-100"}, {123.456, u"123.456"},
        {std::numeric_limits<double>::max(), u"1.79769313486232E308"},
        {std::numeric_limits<double>::min(), u"2.2250738585072E-308"},
        {std::numeric_limits<double>::denorm_min(), u"4.94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), u"INF"},
        {-std::numeric_limits<double>::infinity(), u"-INF"},
        {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DToStr(c.value), c.text) << "value " << c.value;
}

TEST_F(Numbers, DToStrTextReadsBackToTheSameFifteenDigits)
{
    // What the tool writes, the host (and this reader) reads to within the 15 digits.
    const double values[] = {0.1, 1.0 / 7, 12345.678901234, 6.02214076e23, 1.602176634e-19, -273.15, 1e-300};
    for (double v : values) {
        const double back = StrToD(DToStr(v));
        // The relative tolerance of 1e-14 matches what 15 digits can keep.
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
        // The stricter check: writing the read-back value again gives the identical text.
        EXPECT_EQ(DToStr(back), DToStr(v));
    }
}

TEST_F(Numbers, RGBColPacksWithoutMasking)
{
    // Packing is r + g*256 + b*65536 in 32 bits. So {1, 256, 0} gives 1 + 65536 = 65537, b = 32768
    // gives 2^31, which wraps to INT32_MIN, and b = 65536 gives 2^32, which wraps to 0.
    const struct { int32_t r, g, b, value; } cases[] = {
        {255, 0, 0, 255}, {0, 255, 0, 65280}, {0, 0, 255, 16711680}, {1, 256, 0, 65537},
        {255, 255, 255, 16777215}, {0, 0, 256, 16777216}, {0, 0, 32768, INT32_MIN}, {0, 0, 65536, 0},
        {-1, 0, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RGBCol(c.r, c.g, c.b), c.value) << c.r << ' ' << c.g << ' ' << c.b;
}

} // namespace
