// The host's code page, one table in both builds: the bytes here are the Windows build's,
// predicted on Linux; under Wine the table is checked against the system's code page 932.
#include "platform/Cp932.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(Cp932, BytesAsWindowsWritesThemWithoutBestFit)
{
    const struct {
        const char* name;
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {"outside the code page: ?, never a look-alike", u"\u301C\u2212\u00E9\u00A5\u00A2\u2014", "??????"},
        {"their look-alikes in it", u"\uFF5E\uFF0D\u2015\uFFE5", "\x81\x60\x81\x7C\x81\x5C\x81\x8F"},
        {"ASCII, half-width katakana", u"a\\~\uFF71\uFF9F", "a\\~\xB1\xDF"},
        {"a character with two codes takes the one Windows writes", u"\u2252\uFFE2\u2160\u2170\u2460",
         "\x81\xE0\x81\xCA\x87\x54\xFA\x40\x87\x40"},
        {"IBM's extension, the user's area, the single bytes mapped privately",
         u"\u9AD9\uE000\u0080\uF8F0\uF8F3", "\xFB\xFC\xF0\x40\x80\xA0\xFF"},
        {"half a surrogate pair each", u"\U0001F600", "??"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::EncodeAnsi(c.text), c.bytes);
    }
}

TEST(Cp932, DecodesAsWindowsAndInvalidBytesAsReplacement)
{
    EXPECT_EQ(platform::DecodeAnsi("\x81\x60\x87\x40\xFA\x40\xED\x40\x88\x9F\xB1\x80\xA0\xFD"),
              u"\uFF5E\u2460\u2170\u7E8A\u4E9C\uFF71\u0080\uF8F0\uF8F1");
    // A lead byte without a trail that completes a character: U+FFFD, the next byte on its own.
    EXPECT_EQ(platform::DecodeAnsi("\x85\x40"), u"\uFFFD@");
    EXPECT_EQ(platform::DecodeAnsi("\x81\n\x81"), u"\uFFFD\n\uFFFD");
    EXPECT_EQ(platform::DecodeAnsi("\x81\x7F\x81\x40"), u"\uFFFD\x7F\u3000");
    // Every character of the code page reads back as itself.
    for (const char16_t c : std::u16string(u"\u3000\u9ED1\u7E8A\uFA11\uE757\uFF9F"))
        EXPECT_EQ(platform::DecodeAnsi(platform::EncodeAnsi(std::u16string(1, c))), std::u16string(1, c));
}

#ifdef _WIN32
// The table is the system's code page 932: every pair decodes as MultiByteToWideChar
// decodes it, every code unit encodes as WideCharToMultiByte without best fit encodes it.
TEST(Cp932, IsTheSystemsCodePage932)
{
    int pairs = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char bytes[2] = {char(lead), char(trail)};
            wchar_t system[4];
            const int n = MultiByteToWideChar(932, 0, bytes, 2, system, 4);
            const std::u16string ours = platform::DecodeAnsi(std::string_view(bytes, 2));
            // The system reads a pair it lacks as U+30FB; the library as U+FFFD and the trail.
            const bool lacked = n == 1 && system[0] == 0x30FB && !(lead == 0x81 && trail == 0x45);
            if (lacked) {
                EXPECT_EQ(ours[0], u'\uFFFD') << std::hex << lead << trail;
                continue;
            }
            ASSERT_EQ(n, 1) << std::hex << lead << trail;
            EXPECT_EQ(ours, std::u16string(1, char16_t(system[0]))) << std::hex << lead << trail;
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 9604);
    for (unsigned c = 0x80; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const wchar_t wide = wchar_t(c);
        char system[4];
        BOOL defaulted = FALSE;
        const int n = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &wide, 1, system, 4, nullptr, &defaulted);
        ASSERT_GT(n, 0);
        EXPECT_EQ(platform::EncodeAnsi(std::u16string(1, char16_t(c))), std::string(system, size_t(n)))
            << std::hex << c;
    }
}
#endif

} // namespace
