// Saving the command buffer over the exchange file, and reading it back.
#include "JwwGaibu.h"
#include "TestFiles.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using JwwGaibu::TJGdata;
using vemo_test::ReadBytes;
using vemo_test::ScratchDir;
using vemo_test::ToProgramPath;

namespace {

const std::string kBom = "\xEF\xBB\xBF";

struct SaveCase {
    const char* name;
    bool utf8;
    std::vector<std::u16string> lines;
    std::string bytes;
};

TEST(Save, WritesTheBufferInTheEncodingItWasReadIn)
{
    // "日本" in CP932 is 93 FA 96 7B; "①" is 87 40.
    const SaveCase cases[] = {
        {"empty buffer, ANSI", false, {}, "hq\r\n"},
        {"empty buffer, UTF-8", true, {}, kBom + "hq\r\n"},
        {"lines, ANSI", false, {u"bz", u"pt 1 2"}, "bz\r\npt 1 2\r\n"},
        {"lines, UTF-8", true, {u"bz", u"pt 1 2"}, kBom + "bz\r\npt 1 2\r\n"},
        {"Japanese, ANSI", false, {u"h#\u65E5\u672C\u2460"}, "h#\x93\xFA\x96\x7B\x87\x40\r\n"},
        {"Japanese, UTF-8", true, {u"h#\u65E5\u672C"}, kBom + "h#\xE6\x97\xA5\xE6\x9C\xAC\r\n"},
        // A free text after a placement line ending in a quote is an ordinary line too.
        {"text lines verbatim", false,
         {u"ch 0 0 1 0 \"", u"say \"hi\"", u"", u"  x  "},
         "ch 0 0 1 0 \"\r\nsay \"hi\"\r\n\r\n  x  \r\n"},
    };
    ScratchDir dir;
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        jg.MojiCode = c.utf8;
        for (const auto& line : c.lines)
            jg.SendMem(line);
        const auto path = dir / "JWC_TEMP.TXT";
        vemo_test::WriteBytes(path, "the host's file, longer than what replaces it\r\n");
        EXPECT_TRUE(jg.SaveTempFile(ToProgramPath(path)));
        EXPECT_EQ(ReadBytes(path), c.bytes);
        EXPECT_EQ(jg.t_MemN, static_cast<int32_t>(c.lines.size())); // the buffer stays
    }
}

TEST(Save, SavingTwiceWritesTheSameFileAndStopLeavesHq)
{
    ScratchDir dir;
    const auto path = dir / "JWC_TEMP.TXT";
    TJGdata jg;
    jg.SendMem(u"bz");
    jg.S_Ten(1, 2);
    ASSERT_TRUE(jg.SaveTempFile(ToProgramPath(path)));
    const std::string first = ReadBytes(path);
    ASSERT_TRUE(jg.SaveTempFile(ToProgramPath(path)));
    EXPECT_EQ(ReadBytes(path), first);
    EXPECT_EQ(first, "bz\r\npt 1 2\r\n");

    jg.StopJwwGaibu();
    EXPECT_TRUE(jg.SaveTempFile(ToProgramPath(path)));
    EXPECT_EQ(ReadBytes(path), "hq\r\n");
}

// Every file in the folder: a replacement leaves no temporary file behind.
std::vector<std::string> FolderContent(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Save, AFileThatCannotBeWrittenIsReportedAndLeftAlone)
{
    ScratchDir dir;
    TJGdata jg;
    jg.SendMem(u"bz");
    EXPECT_FALSE(jg.SaveTempFile(ToProgramPath(dir / "no such folder" / "JWC_TEMP.TXT")));
    EXPECT_EQ(jg.FileError(), JwwGaibu::TFileError::NotFound);
    // A folder of that name is neither written nor removed.
    std::filesystem::create_directory(dir / "JWC_TEMP.TXT");
    EXPECT_FALSE(jg.SaveTempFile(ToProgramPath(dir / "JWC_TEMP.TXT")));
    EXPECT_EQ(jg.FileError(), JwwGaibu::TFileError::NotAFile);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "JWC_TEMP.TXT"));
    EXPECT_EQ(FolderContent(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
    EXPECT_EQ(jg.t_MemN, 1);
    std::filesystem::remove(dir / "JWC_TEMP.TXT");
    EXPECT_TRUE(jg.SaveTempFile(ToProgramPath(dir / "JWC_TEMP.TXT")));
    EXPECT_EQ(jg.FileError(), JwwGaibu::TFileError::None);
}

#ifndef _WIN32
// A write that fails half way (here: the file-size limit, as a full disk would) leaves the
// host's file exactly as it was: the host then carries out nothing, not half a list.
TEST(Save, AFailedWriteLeavesTheHostsFileAsItWas)
{
    ScratchDir dir;
    const auto path = dir / "JWC_TEMP.TXT";
    const std::string host = "lg0\r\n0 0 10 0\r\n";
    vemo_test::WriteBytes(path, host);
    TJGdata jg;
    for (int i = 0; i < 20000; ++i)
        jg.S_Ten(i, -i);

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = jg.SaveTempFile(ToProgramPath(path));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(jg.FileError(), JwwGaibu::TFileError::TooLarge);
    EXPECT_EQ(ReadBytes(path), host);
    EXPECT_EQ(FolderContent(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
    EXPECT_EQ(jg.t_MemN, 20000);
}
#endif

TEST(Save, PointsAndMarksComeBackAsTheyWereSent)
{
    ScratchDir dir;
    const auto path = dir / "JWC_TEMP.TXT";
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "ANSI");
        TJGdata writer;
        writer.MojiCode = utf8;
        writer.S_Init();
        writer.S_Ten(1.5, -2.25);
        writer.S_Ten(1.0 / 3, 1e-7);
        writer.S_Mark(10, 20, 2.5, 45, 3);
        writer.S_Mark(-1, 0, 0, -400, 12); // scale 1 and code -3 on the way out
        ASSERT_TRUE(writer.SaveTempFile(ToProgramPath(path)));

        TJGdata reader;
        ASSERT_TRUE(reader.OpenTempFile(ToProgramPath(path)));
        EXPECT_EQ(reader.MojiCode, utf8);
        ASSERT_EQ(reader.EntPntN, 2);
        ASSERT_EQ(reader.EntMarkN, 2);
        ASSERT_EQ(reader.EntN, 4);
        EXPECT_EQ(reader.EntPnt[0].px, 1.5);
        EXPECT_EQ(reader.EntPnt[0].py, -2.25);
        EXPECT_EQ(reader.EntPnt[1].px, 0.333333333333333); // 15 significant digits
        EXPECT_EQ(reader.EntPnt[1].py, 1e-7);
        EXPECT_EQ(reader.EntMark[0].px, 10.0);
        EXPECT_EQ(reader.EntMark[0].py, 20.0);
        EXPECT_EQ(reader.EntMark[0].bai, 2.5);
        EXPECT_EQ(reader.EntMark[0].ang, 45.0);
        EXPECT_EQ(reader.EntMark[0].cod, 3);
        EXPECT_EQ(reader.EntMark[1].bai, 1.0);
        EXPECT_EQ(reader.EntMark[1].ang, -400.0);
        EXPECT_EQ(reader.EntMark[1].cod, -3);
        const int kinds[] = {5, 5, 6, 6};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(reader.EntNo[i].yn, kinds[i]) << i;
    }
}


TEST(Save, ReportsTheLinesTheEncodingCouldNotHold)
{
    // CP932 holds Japanese and "①" but not "é" (written as "?") nor an emoji; UTF-8
    // holds everything but an unpaired surrogate.
    const std::vector<std::u16string> lines = {u"bz", u"ch 0 0 1 0 \"", u"\u9577\u3055 \u2460",
                                               u"caf\u00E9", u"\U0001F600", u"what?",
                                               std::u16string(1, u'\xD800')};
    struct Case {
        const char* name;
        bool utf8;
        std::vector<int32_t> lost;
    };
    const Case cases[] = {{"ANSI", false, {3, 4, 6}}, {"UTF-8", true, {6}}};
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        jg.MojiCode = c.utf8;
        for (const auto& line : lines)
            jg.SendMem(line);
        std::vector<int32_t> lost = {99}; // replaced, not appended to
        ASSERT_TRUE(jg.SaveTempFile(ToProgramPath(dir / "JWC_TEMP.TXT"), lost));
        EXPECT_EQ(lost, c.lost);

        // The report tells the truth about the file: exactly those lines read back changed.
        const auto file = platform::LoadTextLines(ToProgramPath(dir / "JWC_TEMP.TXT"));
        ASSERT_TRUE(file);
        const std::vector<std::u16string>& back = file->lines;
        ASSERT_EQ(back.size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const bool reported = std::find(lost.begin(), lost.end(), int32_t(i)) != lost.end();
            EXPECT_EQ(back[i] != lines[i], reported) << i;
        }
    }
    // An empty buffer ("hq") loses nothing.
    TJGdata empty;
    std::vector<int32_t> lost = {1};
    ASSERT_TRUE(empty.SaveTempFile(ToProgramPath(dir / "JWC_TEMP.TXT"), lost));
    EXPECT_TRUE(lost.empty());
}

} // namespace
