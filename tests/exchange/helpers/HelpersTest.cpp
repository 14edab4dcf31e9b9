// The helpers command authors use beside the model: the exchange file's place, UTF-8,
// label numbers, the command line and the texts of file errors.
#include "JwwGaibu.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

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
        found = found || entry.path().stem() == "exchange_test";
    EXPECT_TRUE(found) << file;
}


// Where the arguments arrive as bytes: UTF-8 decoded, anything else refused with the
// argument shown as it is. (On Windows they come from the system's wide command line; the
// package test runs an example there with a Japanese folder.)
#ifndef _WIN32
TEST(Arguments, DecodeUtf8AndRefuseWhatIsNot)
{
    const auto args = [](std::vector<std::string> bytes) {
        bytes.insert(bytes.begin(), "command");
        std::vector<char*> argv;
        for (std::string& b : bytes)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        return JwwGaibu::Arguments(static_cast<int>(bytes.size()), argv.data());
    };
    EXPECT_EQ(args({}), std::vector<std::u16string>{});
    EXPECT_EQ(args({"/tmp/\xE5\xA4\x96\xE9\x83\xA8\xE5\xA4\x89\xE5\xBD\xA2", "", "a b", "\xF0\x9F\x98\x80"}),
              (std::vector<std::u16string>{u"/tmp/外部変形", u"", u"a b", u"\U0001F600"}));

    struct Case {
        std::vector<std::string> argv;
        int32_t index;
        const char16_t* shown;
    };
    const Case refused[] = {
        {{"\xFF"}, 1, u"\\xFF"},
        {{"ok", "/tmp/\xE5\xA4\x96\xFF\xE9\x83\xA8"}, 2, u"/tmp/外\\xFF部"}, // Latin-1 bytes in a Japanese path
        {{"ab\xE5\xA4"}, 1, u"ab\\xE5\\xA4"},              // cut off in the middle of a character
        {{"\xC0\xAF"}, 1, u"\\xC0\\xAF"},                   // "/" in an overlong form
        {{"\xED\xA0\x80"}, 1, u"\\xED\\xA0\\x80"},          // an encoded surrogate
        {{"\xFF", "\xFE"}, 1, u"\\xFF"},                    // the first one is told
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.index);
        try {
            args(c.argv);
            ADD_FAILURE() << "accepted";
        } catch (const JwwGaibu::TArgumentError& e) {
            EXPECT_EQ(e.Index(), c.index);
            EXPECT_EQ(e.Shown(), c.shown);
            EXPECT_EQ(std::string(e.what()),
                      "argument " + std::to_string(c.index) + " is not valid UTF-8: " + JwwGaibu::ToUtf8(c.shown));
        }
    }
}
#endif

TEST(FileErrorText, EveryErrorHasItsOwnTextInBothLanguages)
{
    using JwwGaibu::TFileError;
    using JwwGaibu::TLanguage;
    EXPECT_EQ(JwwGaibu::FileErrorText(TFileError::DiskFull, TLanguage::English), u"the disk is full");
    EXPECT_EQ(JwwGaibu::FileErrorText(TFileError::DiskFull, TLanguage::Japanese), u"ディスクがいっぱいです");
    EXPECT_EQ(JwwGaibu::FileErrorText(TFileError::NotFound, TLanguage::Japanese),
              u"ファイルまたはフォルダーが見つかりません");

    std::set<std::u16string> seen;
    for (int e = static_cast<int>(TFileError::None); e <= static_cast<int>(TFileError::Other); ++e)
        for (const TLanguage language : {TLanguage::Japanese, TLanguage::English}) {
            const std::u16string text = JwwGaibu::FileErrorText(static_cast<TFileError>(e), language);
            EXPECT_FALSE(text.empty()) << e;
            EXPECT_TRUE(seen.insert(text).second) << "the same text twice: " << JwwGaibu::ToUtf8(text);
        }
    // A value from a newer library or a bad cast: the generic text, never a crash.
    for (const int unknown : {-1, 10, 255})
        for (const TLanguage language : {TLanguage::Japanese, TLanguage::English})
            EXPECT_EQ(JwwGaibu::FileErrorText(static_cast<TFileError>(unknown), language),
                      JwwGaibu::FileErrorText(TFileError::Other, language));
}

} // namespace
