// The point and mark commands.
#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <limits>

using JwwGaibu::TJGdata;

namespace {

// t_MemN counts the buffered lines; an empty buffer yields an empty string.
std::u16string LastLine(const TJGdata& jg)
{
    return jg.t_MemN > 0 ? jg.t_Mem[static_cast<size_t>(jg.t_MemN) - 1] : u"";
}

// Coordinates print with up to 15 significant digits, -0 as 0, and exponents with an upper-case E
// and no plus sign or padding, so 1e15 gives 1E15.
TEST(PointCommands, PointLines)
{
    const struct {
        double x, y;
        const char16_t* line;
    } cases[] = {
        {0, 0, u"pt 0 0"},
        {-0.0, 2.5, u"pt 0 2.5"},
        {1500, -0.5, u"pt 1500 -0.5"},
        {1.0 / 3, 2.0 / 3, u"pt 0.333333333333333 0.666666666666667"},
        {1e15, 1e-5, u"pt 1E15 1E-5"},
    };
    for (const auto& c : cases) {
        TJGdata jg;
        jg.S_Ten(c.x, c.y);
        EXPECT_EQ(LastLine(jg), c.line);
        EXPECT_EQ(jg.t_MemN, 1);
    }
}

// S_Mark writes pt followed by five numbers, and identical calls each add a line.
TEST(PointCommands, EveryCallSendsALine)
{
    TJGdata jg;
    jg.S_Ten(3, 4);
    jg.S_Ten(3, 4);
    jg.S_Mark(3, 4, 1, 0, 1);
    jg.S_Mark(3, 4, 1, 0, 1);
    ASSERT_EQ(jg.t_MemN, 4);
    EXPECT_EQ(jg.t_Mem[0], jg.t_Mem[1]);
    EXPECT_EQ(jg.t_Mem[2], jg.t_Mem[3]);
    EXPECT_EQ(jg.t_Mem[2], u"pt 3 4 1 0 1");
}

// A code outside -7..11 becomes -3, as with 12, -8 and the lowest int32_t. A scale within 1e-10 of
// zero, including the literal 1e-10, becomes 1, while -2 is kept. Angles pass unchanged, such as
// -90 and 725.5.
TEST(PointCommands, MarkCodeAndScaleAreReplacedWhenUnusable)
{
    const struct {
        double bai, ang;
        int32_t cod;
        const char16_t* line;
    } cases[] = {
        {2, 30, 11, u"pt 1 2 2 30 11"},
        {2, 30, -7, u"pt 1 2 2 30 -7"},
        {2, 30, 12, u"pt 1 2 2 30 -3"},
        {2, 30, -8, u"pt 1 2 2 30 -3"},
        {2, 30, std::numeric_limits<int32_t>::min(), u"pt 1 2 2 30 -3"},
        {0, 0, 0, u"pt 1 2 1 0 0"},
        {1e-11, 0, 0, u"pt 1 2 1 0 0"},
        // A scale written as 1e-10 is at the tolerance: it vanishes.
        {1e-10, 0, 0, u"pt 1 2 1 0 0"},
        {1.0000000001e-10, 0, 0, u"pt 1 2 1.0000000001E-10 0 0"},
        {-9.9999999999e-11, 0, 0, u"pt 1 2 1 0 0"},
        {2e-10, 0, 0, u"pt 1 2 2E-10 0 0"},
        {-2, 0, 0, u"pt 1 2 -2 0 0"},
        {1, -90, 0, u"pt 1 2 1 -90 0"},
        {1, 725.5, 0, u"pt 1 2 1 725.5 0"},
    };
    for (const auto& c : cases) {
        TJGdata jg;
        jg.S_Mark(1, 2, c.bai, c.ang, c.cod);
        EXPECT_EQ(LastLine(jg), c.line);
    }
}

} // namespace
