// String helpers: 0-based positions on UTF-16 code units.
#include "MyFunc.h"

#include <gtest/gtest.h>

using namespace MyFunc;

namespace {

// Lies outside the Basic Multilingual Plane, so UTF-16 stores it as a high surrogate followed by a
// low one; the position and SurrogateKind tests below rely on that order.
const std::u16string kEmoji = u"\U0001F600"; // two code units

// Length counts code units, not characters: each kanji of u"分割数" is one unit, while the emoji adds
// two, so "a" plus the emoji is 3.
TEST(Strings, LengthAndSingleUnitsCountCodeUnits)
{
    EXPECT_EQ(StrLen(u""), 0);
    EXPECT_EQ(StrLen(u"lg"), 2);
    EXPECT_EQ(StrLen(u"分割数"), 3);
    EXPECT_EQ(StrLen(u"a" + kEmoji), 3);
    EXPECT_EQ(StrAt(u"abc", 0), u"a");
    EXPECT_EQ(StrAt(u"abc", 2), u"c");
    // StrAt returns a one-unit string even when it splits a surrogate pair; nothing checks
    // pairing.
    EXPECT_EQ(StrAt(kEmoji, 1), std::u16string(1, kEmoji[1])); // half of a pair
}

TEST(Strings, StrPosTakesTheSoughtTextFirst)
{
    // The empty sub gives -1 even within an empty s. Matching is case-sensitive ("A" is not in
    // "abc"), and the first match wins ("c" in "abcabc" is 2).
    const struct { std::u16string sub, s; int32_t pos; } cases[] = {
        {u"lg", u"lgn", 0}, {u"x", u"abc", -1}, {u"", u"abc", -1}, {u"a", u"", -1}, {u"", u"", -1},
        {u"c", u"abcabc", 2}, {u"A", u"abc", -1}, {u"abcd", u"abc", -1}, {u"層", u"レイヤ層", 3},
        {kEmoji, u"ab" + kEmoji, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrPos(c.sub, c.s), c.pos) << ::testing::PrintToString(c.sub) << " in "
                                             << ::testing::PrintToString(c.s);
}

TEST(Strings, StrFromAndStrMidClampTheirPositions)
{
    EXPECT_EQ(StrFrom(u"abcdef", 4), u"ef");
    EXPECT_EQ(StrFrom(u"abc", -1), u"abc");
    EXPECT_EQ(StrFrom(u"abc", 3), u"");
    EXPECT_EQ(StrFrom(u"abc", 99), u"");
    EXPECT_EQ(StrFrom(u"", 0), u"");
    EXPECT_EQ(StrFrom(u"abc", INT32_MIN), u"abc");

    // A negative start is moved to 0 without shortening n, so (-2, 3) gives "abc"; a count past
    // the end, including INT32_MAX, stops at the end; n of 0 or below gives "".
    const struct { std::u16string s; int32_t i, n; std::u16string part; } cases[] = {
        {u"abcdef", 2, 3, u"cde"}, {u"abcdef", -2, 3, u"abc"}, {u"abcdef", 4, 10, u"ef"},
        {u"abc", 5, 1, u""}, {u"abc", 0, -1, u""}, {u"abc", 0, 0, u""}, {u"abc", 3, 1, u""},
        {u"abc", 0, INT32_MAX, u"abc"}, {u"abc", INT32_MIN, 2, u"ab"}, {u"", 0, 1, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrMid(c.s, c.i, c.n), c.part) << ::testing::PrintToString(c.s) << ' ' << c.i << ' ' << c.n;
}

TEST(Strings, DelSpaceRemovesBlanksAndControlCharactersOnly)
{
    // Tab, CR, LF and other units up to U+0020 go, as does the ideographic space U+3000.
    EXPECT_EQ(DelSpace(u"a b\u3000c\t"), u"abc");
    EXPECT_EQ(DelSpace(u"\r\n\x01\x1F x"), u"x");
    // DEL, the no-break space and the em space lie above U+0020 and are not U+3000, so they stay.
    EXPECT_EQ(DelSpace(u"\x7F\u00A0\u2003!"), u"\x7F\u00A0\u2003!"); // other blanks stay
    EXPECT_EQ(DelSpace(u"  \u3000 "), u"");
    EXPECT_EQ(DelSpace(u"<ＭＳ ゴシック>"), u"<ＭＳゴシック>");
}

TEST(Strings, IsHankakuComparesWholeStrings)
{
    // The single units just outside each range (U+007F, U+001F, U+FF60, U+FFA0) read false, as do
    // the empty string and full-width katakana.
    const struct { std::u16string s; bool hankaku; } cases[] = {
        {u"A", true}, {u" ", true}, {u"~", true}, {u"\uFF71", true}, {u"\uFF61", true}, {u"\uFF9F", true},
        {u"\u3042", false}, {u"\u007F", false}, {u"\u001F", false}, {u"\uFF60", false}, {u"\uFFA0", false},
        {u"", false}, {u"ア", false},
        // Longer strings compare lexicographically: "}" followed by anything is below "~".
        {u"}x", true}, {u"~a", false}, {u"\uFF9Ea", true}, {u"\uFF9Fa", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsHankaku(c.s), c.hankaku) << ::testing::PrintToString(c.s);
}

TEST(Strings, SurrogateKindLooksAtTheFirstCodeUnit)
{
    // Only the first unit counts: the emoji starts high (1), its second unit alone is low (2), and
    // a leading "a" gives 0.
    EXPECT_EQ(SurrogateKind(kEmoji), 1);
    EXPECT_EQ(SurrogateKind(kEmoji.substr(1)), 2);
    EXPECT_EQ(SurrogateKind(u"a" + kEmoji), 0);
    // Each pair brackets an edge of the ranges D800–DBFF and DC00–DFFF.
    const struct { char16_t unit; int32_t kind; } bounds[] = {
        {0xD7FF, 0}, {0xD800, 1}, {0xDBFF, 1}, {0xDC00, 2}, {0xDFFF, 2}, {0xE000, 0},
    };
    for (const auto& b : bounds)
        EXPECT_EQ(SurrogateKind(std::u16string(1, b.unit)), b.kind) << std::hex << int(b.unit);
}

} // namespace
