// The helpers command authors use beside the model: the exchange file's place, UTF-8 and
// label numbers.
#include "JwwGaibu.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(FixedText, RoundsHalvesAwayFromZeroAtTheDigitsDToStrKeeps)
{
    struct Case {
        double value;
        int32_t decimals;
        const char16_t* text;
    };
    const Case cases[] = {
        {2.675, 2, u"2.68"},          // 2.67499999... as a double, 2.675 as DToStr writes it
        {-2.675, 2, u"-2.68"},
        {10, 1, u"10.0"},
        {0, 3, u"0.000"},
        {-0.0004, 3, u"0.000"},       // no "-0"
        {0.0005, 3, u"0.001"},
        {999.995, 2, u"1000.00"},     // the carry runs through every digit
        {123.456, 0, u"123"},
        {0.5, 0, u"1"},
        {1e-20, 2, u"0.00"},
        {1.5e20, 1, u"150000000000000000000.0"},
        {1.0 / 3, 20, u"0.333333333333333"}, // 15 decimals at most
        {14.142135623731, -1, u"14"},
        {1234.5678, 3, u"1234.568"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JwwGaibu::FixedText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(Utf8, ConvertsBothWaysAndReplacesWhatIsNotText)
{
    const std::string utf8 = "\xE9\x95\xB7\xE3\x81\x95 = 5 \xF0\x9F\x98\x80";
    const std::u16string text = u"\u9577\u3055 = 5 \U0001F600";
    EXPECT_EQ(JwwGaibu::FromUtf8(utf8), text);
    EXPECT_EQ(JwwGaibu::ToUtf8(text), utf8);
    EXPECT_EQ(JwwGaibu::FromUtf8("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(JwwGaibu::ToUtf8(std::u16string{u'a', u'\xD800'}), "a\xEF\xBF\xBD");
    EXPECT_EQ(JwwGaibu::FromUtf8(""), u"");
}

TEST(ExchangeFilePath, IsBesideTheRunningProgramWhateverTheCurrentFolder)
{
    vemo_test::ScratchDir elsewhere;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.path());
    const std::filesystem::path file(JwwGaibu::ExchangeFilePath());
    std::filesystem::current_path(before);

    EXPECT_EQ(file.filename(), "JWC_TEMP.TXT");
    EXPECT_TRUE(file.is_absolute());
    // This test program lies in that folder.
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        found = found || entry.path().stem() == "exchange_helpers_test";
    EXPECT_TRUE(found) << file;
}

} // namespace
