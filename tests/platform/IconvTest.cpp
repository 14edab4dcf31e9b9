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
    // Bytes that are not UTF-8 (a cut-off sequence, an overlong form, a surrogate, a stray
    // trail, CP932 from a Japanese Windows): each byte a lone surrogate, and back.
    const struct {
        std::string native;
        std::u16string path;
    } bytes[] = {
        {"a\xE5\x9B", u"a\xDCE5\xDC9B"},
        {"\xC0\xAF", u"\xDCC0\xDCAF"},
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
        {"\x80z", u"\xDC80z"},
        {"/tmp/\x90\x7D\x96\xCA/\xE5\x9B\xB3", u"/tmp/\xDC90\x7D\xDC96\xDCCA/\u56F3"},
    };
    for (const auto& c : bytes) {
        EXPECT_EQ(PathFromNative(c.native), c.path);
        EXPECT_EQ(NativePath(c.path), c.native);
    }
}

} // namespace
