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

} // namespace
