// The Linux build's iconv wrapper on its own.
#include "platform/Iconv_linux.h"

#include <gtest/gtest.h>

namespace {

using platform::detail::AsBytes;
using platform::detail::Iconv;

TEST(Iconv, AStatefulTargetEndsInItsInitialState)
{
    // ISO-2022-JP switches to JIS X 0208 for the kana and must switch back at the end.
    EXPECT_EQ(Iconv("ISO-2022-JP", "UTF-16LE", AsBytes(u"aあ"), 2, std::nullopt), "a\x1b$B$\"\x1b(B");
    EXPECT_EQ(Iconv("ISO-2022-JP", "UTF-16LE", AsBytes(u"あ한"), 2, "?"), "\x1b$B$\"\x1b(B?");
}

// Paths are converted without iconv, so they work where the conversion modules are missing.
TEST(NativePath, UtfSixteenAndUtfEightBothWays)
{
    using platform::detail::NativePath;
    using platform::detail::PathFromNative;
    const struct {
        std::u16string path;
        std::string native;
    } cases[] = {
        {u"", ""},
        {u"/tmp/a b", "/tmp/a b"},
        {u"/図面/é", "/\xE5\x9B\xB3\xE9\x9D\xA2/\xC3\xA9"},
        {u"\U0001F600\u07FF\u0800\uFFFD", "\xF0\x9F\x98\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NativePath(c.path), c.native);
        EXPECT_EQ(PathFromNative(c.native), c.path);
    }
    EXPECT_EQ(NativePath(std::u16string(u"a\0b", 3)), std::nullopt);
    EXPECT_EQ(NativePath(std::u16string{u'a', char16_t(0xD800)}), std::nullopt);
    EXPECT_EQ(NativePath(std::u16string{char16_t(0xDC00), u'a'}), std::nullopt);
    // Bytes that are not UTF-8: a cut-off sequence, an overlong form, a surrogate, a stray trail.
    EXPECT_EQ(PathFromNative("a\xE5\x9B"), u"a\uFFFD\uFFFD");
    EXPECT_EQ(PathFromNative("\xC0\xAF"), u"\uFFFD\uFFFD");
    EXPECT_EQ(PathFromNative("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(PathFromNative("\x80z"), u"\uFFFDz");
}

} // namespace
