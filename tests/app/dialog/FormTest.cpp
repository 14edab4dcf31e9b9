// The dialog's logic driven headless: settings file, count check and the exchange run,
// through real files in a scratch folder.
#include "DialogTexts.h"
#include "FormSession.h"

#include "app/dialog/Form1Design.h"
#include "app/dialog/Unit1.h"
#include "app/run/FileMessages.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using vemo_test::FakeWindow;
using vemo_test::Session;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;
using vemo_test::kUtf8Bom;
using vemo_test::kCountRangeMessage;

using namespace std::string_literals; // "..."s keeps the NULs of UTF-16 bytes


class FormTest : public testing::Test {
protected:
    std::unique_ptr<Session> Start() { return std::make_unique<Session>(dir / "Vemo.exe"); }
    // Starts the dialog with file holding bytes, or with no such file.
    std::unique_ptr<Session> StartWith(const std::filesystem::path& file,
                                       const std::optional<std::string>& bytes)
    {
        std::filesystem::remove(file);
        if (bytes)
            WriteBytes(file, *bytes);
        return Start();
    }
    std::filesystem::path Settings() const { return dir / "Vemo.dat"; }
    std::filesystem::path Exchange() const { return dir / "JWC_TEMP.TXT"; }

    vemo_test::ScratchDir dir;
};

// The host's whole-run example: a group, layer, colour and line type, one line.
const std::string kHostFile = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n";

TEST_F(FormTest, SettingsFileRestoresPositionAndCount)
{
    struct Case {
        const char* name;
        std::optional<std::string> bytes; // none: no settings file
        int left, top;
        std::u16string count;
    } cases[] = {
        {"no file", std::nullopt, 50, 50, u"2"},
        {"empty file", "", 50, 50, u"2"},
        {"left only", "\xEF\xBB\xBF" "120\r\n", 120, 50, u"2"},
        {"left not a number", "\xEF\xBB\xBF" "abc\r\n", 0, 50, u"2"},
        {"all three", "\xEF\xBB\xBF" "300\r\n-20\r\n7\r\n", 300, -20, u"7"},
        {"count kept as typed", "\xEF\xBB\xBF" "1\r\n2\r\n 1x \r\nmore\r\n", 1, 2, u" 1x "},
        {"hexadecimal, LF only, no last break", "$10\n0x20\n9", 16, 32, u"9"},
        {"trailing blank is no number", "\xEF\xBB\xBF" "10 \r\n20\r\n", 0, 20, u"2"},
        {"UTF-16", "\xFF\xFE" "5\0\n\0" "6\0\n\0" "8\0"s, 5, 6, u"8"},
        {"ANSI (CP932)", "11\r\n12\r\n\x82\x54\x82\x4F\r\n", 11, 12, u"５０"},
        // A line longer than any value of ours leaves that item at its default.
        {"a left longer than any number", kUtf8Bom + std::string(17, '1') + "\r\n20\r\n7\r\n", 50, 20, u"7"},
        {"a count text of 64 is kept", kUtf8Bom + "1\r\n2\r\n" + std::string(64, 'x') + "\r\n", 1, 2,
         std::u16string(64, u'x')},
        {"a count text of 65 is not", kUtf8Bom + "1\r\n2\r\n" + std::string(65, 'x') + "\r\n", 1, 2, u"2"},
        {"a count line of a megabyte", kUtf8Bom + "300\r\n200\r\n" + std::string(1 << 20, '4') + "\r\n", 300, 200,
         u"2"},
        {"megabytes after the count", kUtf8Bom + "300\r\n200\r\n4\r\n" + std::string(3 << 20, 'x'), 300, 200,
         u"4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = StartWith(Settings(), c.bytes);
        EXPECT_EQ(run->window.Position().left, c.left);
        EXPECT_EQ(run->window.Position().top, c.top);
        EXPECT_EQ(run->window.Text(app::kEdit1), c.count);
        run->window.Click(app::kButton2);
    }
}

TEST_F(FormTest, EveryCloseWritesTheSettingsFile)
{
    auto first = Start();
    first->window.Type(u"abc");
    first->window.Move({320, 240});
    first->window.Click(app::kButton2);
    EXPECT_EQ(ReadBytes(Settings()), kUtf8Bom + "320\r\n240\r\nabc\r\n");

    // The next start shows the text again, valid or not.
    auto second = Start();
    EXPECT_EQ(second->window.Text(app::kEdit1), u"abc");
    EXPECT_EQ(second->window.Position().left, 320);
    second->window.CloseBox();
    EXPECT_EQ(ReadBytes(Settings()), kUtf8Bom + "320\r\n240\r\nabc\r\n");
}

// The settings file stays small whatever is typed: a text longer than any count is
// written back as the default count, a pitch as none.
TEST_F(FormTest, NothingUnboundedIsWrittenBack)
{
    auto run = Start();
    run->window.Type(std::u16string(100000, u'9'));
    run->window.Click(app::kButton2);
    EXPECT_EQ(ReadBytes(Settings()), kUtf8Bom + "50\r\n50\r\n2\r\n");

    WriteBytes(Settings(), kUtf8Bom + "50\r\n50\r\n2\r\nmode=pitch\r\n");
    auto pitch = Start();
    pitch->window.Type(std::u16string(100000, u'9'));
    pitch->window.Click(app::kButton2);
    const std::string settings = ReadBytes(Settings());
    EXPECT_LT(settings.size(), 200u);
    EXPECT_NE(settings.find("\r\npitch=\r\n"), std::string::npos) << settings;
}

TEST_F(FormTest, FirstStartThenCancelWritesTheDefaults)
{
    auto run = Start();
    run->window.Click(app::kButton2);
    EXPECT_EQ(ReadBytes(Settings()), kUtf8Bom + "50\r\n50\r\n2\r\n");
}

TEST_F(FormTest, SettingsFileThatCannotBeWrittenIsNoFailure)
{
    // A folder where the settings file belongs: loading and saving both fail.
    std::filesystem::create_directory(Settings());
    WriteBytes(Exchange(), kHostFile);
    auto run = Start();
    EXPECT_EQ(run->window.Position().left, 50);
    run->window.Type(u"4");
    run->window.Click(app::kButton1);
    EXPECT_TRUE(run->window.closed);
    EXPECT_TRUE(std::filesystem::is_directory(Settings())); // not a file: nothing deleted
    EXPECT_EQ(ReadBytes(Exchange()),
              "lg0\r\nly1\r\nlc2\r\nlt1\r\npt 2.5 0\r\npt 5 0\r\npt 7.5 0\r\n");
}

// Count texts on a 0..10 line: accepted ones give their points, others the message.
// The same reading as on the command line, hexadecimal forms, fractions and full-width
// digits included; a text that is no number is not called out of range.
TEST_F(FormTest, CountIsCheckedOnOk)
{
    const std::u16string noNumber = u"数字として読めません";
    struct Case {
        std::u16string text;
        int points; // 0: rejected with the message
        std::u16string message = {};
    } cases[] = {
        {u" 7", 6},       {u"+7", 6},     {u"$10", 15},  {u"0x10", 15}, {u"2", 1},
        {u"10000", 9999}, {u"７", 6},     {u"4.5", 4},   {u"４．５", 4}, {u"2.5", 2},
        {u"7 ", 0, noNumber}, {u"", 0, noNumber}, {u"abc", 0, noNumber},
        {u"1", 0, kCountRangeMessage}, {u"10001", 0, kCountRangeMessage}, {u"-5", 0, kCountRangeMessage},
        {u"1.5", 0, kCountRangeMessage}, {u"1e3", 0, kCountRangeMessage}, {u"nan", 0, kCountRangeMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(JwwGaibu::ToUtf8(c.text));
        WriteBytes(Exchange(), kHostFile);
        auto run = Start();
        run->window.Type(c.text);
        run->window.Click(app::kButton1);
        if (c.points == 0) {
            EXPECT_EQ(run->window.messages, std::vector<std::u16string>{c.message});
            EXPECT_FALSE(run->window.closed);
            EXPECT_EQ(run->window.Text(app::kEdit1), c.text);
            EXPECT_NE(run->form.JG, nullptr);
            run->window.CloseBox(); // after a rejected OK, any close is a Cancel
            EXPECT_EQ(ReadBytes(Exchange()), kHostFile);
        } else {
            EXPECT_TRUE(run->window.messages.empty());
            EXPECT_TRUE(run->window.closed);
            const std::string out = ReadBytes(Exchange());
            size_t points = 0;
            for (size_t at = out.find("pt "); at != std::string::npos; at = out.find("pt ", at + 1))
                ++points;
            EXPECT_EQ(points, static_cast<size_t>(c.points));
        }
        EXPECT_EQ(run->form.JG, nullptr);
    }
}

TEST_F(FormTest, OkRewritesTheExchangeFile)
{
    struct Case {
        const char* name;
        std::optional<std::string> input; // none: no exchange file
        std::u16string count;
        std::string output;
    } cases[] = {
        {"whole run", "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n", u"4",
         "lg0\r\nly1\r\nlc2\r\nlt1\r\npt 2.5 0\r\npt 5 0\r\npt 7.5 0\r\n"},
        {"no exchange file", std::nullopt, u"2", "lg0\r\nly0\r\nlc1\r\nlt1\r\n"},
        {"empty exchange file", "", u"2", "lg0\r\nly0\r\nlc1\r\nlt1\r\n"},
        {"no entities", "lgA\r\nlyF\r\nlc5\r\nlt2\r\nhk 0\r\n", u"2",
         "lgA\r\nlyF\r\nlc5\r\nlt2\r\n"},
        {"first record of a kind is the host's", "lc3\r\n0 0 4 0\r\nlc5\r\n0 1 4 1\r\n", u"2",
         "lg0\r\nly0\r\nlc3\r\nlt1\r\npt 2 0\r\npt 2 1\r\n"},
        {"width record", "lw2\r\nci 5 5 2\r\n", u"2",
         "lg0\r\nly0\r\nlc1\r\nlt1\r\nlw2\r\npt 7 5\r\npt 3 5\r\n"},
        {"residue on an axis", "ci 0 0 1\r\n", u"2",
         "lg0\r\nly0\r\nlc1\r\nlt1\r\npt 1 0\r\npt -1 1.22464679914735E-16\r\n"},
        {"UTF-8 stays UTF-8", "\xEF\xBB\xBF" "lyn\"図面\r\n0 0 2 0\r\n", u"2",
         "\xEF\xBB\xBF" "lg0\r\nly0\r\nlc1\r\nlt1\r\npt 1 0\r\n"},
        {"UTF-16 is written as ANSI", "\xFF\xFE" "l\0c\0" "7\0\r\0\n\0"s, u"2",
         "lg0\r\nly0\r\nlc7\r\nlt1\r\n"},
        // "bz" goes back only to a host that sent it (paper millimetres).
        {"bz as the host wrote it", "hq\r\nbz\r\n#\r\n0 0 4 0\r\n", u"2", "bz\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\npt 2 0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = StartWith(Exchange(), c.input);
        EXPECT_NE(run->form.JG, nullptr);
        run->window.Type(c.count);
        run->window.Click(app::kButton1);
        EXPECT_TRUE(run->window.closed);
        EXPECT_EQ(run->form.JG, nullptr);
        EXPECT_EQ(ReadBytes(Exchange()), c.output);
    }
}

TEST_F(FormTest, EveryOtherCloseLeavesTheExchangeFileAlone)
{
    // Bytes the writer would never produce: LF only, no final break, a BOM-less CP932 name.
    const std::string host = "lg1\nlyn\x90\x7d\x96\xca\n0 0 10 0\nci 5 5 2";
    struct Case {
        const char* name;
        void (*close)(FakeWindow&);
    } cases[] = {
        {"Cancel (also Esc)", [](FakeWindow& w) { w.Click(app::kButton2); }},
        {"close box", [](FakeWindow& w) { w.CloseBox(); }},
        {"close box after a rejected OK",
         [](FakeWindow& w) {
             w.Type(u"1");
             w.Click(app::kButton1);
             w.CloseBox();
         }},
        {"Cancel after a valid count", [](FakeWindow& w) {
             w.Type(u"5");
             w.Click(app::kButton2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Exchange(), host);
        auto run = Start();
        c.close(run->window);
        EXPECT_TRUE(run->window.closed);
        EXPECT_EQ(run->form.JG, nullptr);
        EXPECT_EQ(ReadBytes(Exchange()), host);
    }
}

TEST_F(FormTest, AnExchangeFileThatCannotBeReadIsSaidAtOnceAndLeftAlone)
{
    // A folder in the exchange file's place: it exists, but nothing can be read from it.
    std::filesystem::create_directory(Exchange());
    auto run = Start();
    EXPECT_EQ(run->window.messages,
              std::vector<std::u16string>{u"JWC_TEMP.TXT を読み込めませんでした（通常のファイルではありません）\n"
                                          u"ＯＫを押してもこのファイルは書き換えません"});
    run->window.Type(u"3");
    run->window.Click(app::kButton1);
    EXPECT_TRUE(run->window.closed);
    EXPECT_EQ(run->window.messages.size(), 1u); // said once
    EXPECT_EQ(run->form.JG, nullptr);
    EXPECT_EQ(run->form.ExitCode(), 1); // no point reached the host
    EXPECT_TRUE(std::filesystem::is_directory(Exchange()));
    EXPECT_EQ(ReadBytes(Settings()), kUtf8Bom + "50\r\n50\r\n3\r\n");

    // Cancel needs no message and is no failure.
    auto cancelled = Start();
    cancelled->window.Click(app::kButton2);
    EXPECT_EQ(cancelled->form.ExitCode(), 0);
}

TEST_F(FormTest, ASaveThatFailsAfterOkIsSaidAndTheExitCodeSaysSo)
{
    WriteBytes(Exchange(), kHostFile);
    auto run = Start();
    EXPECT_TRUE(run->window.messages.empty());
    // The file's place is taken by a folder while the dialog is open.
    std::filesystem::remove(Exchange());
    std::filesystem::create_directory(Exchange());
    run->window.Type(u"4");
    run->window.Click(app::kButton1);
    EXPECT_TRUE(run->window.closed);
    EXPECT_EQ(run->window.messages,
              std::vector<std::u16string>{u"JWC_TEMP.TXT に書き込めませんでした（通常のファイルではありません）"});
    EXPECT_EQ(run->form.ExitCode(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(Exchange()));

    // A save that works exits with 0.
    auto second = StartWith(Exchange(), kHostFile);
    second->window.Type(u"4");
    second->window.Click(app::kButton1);
    EXPECT_TRUE(second->window.messages.empty());
    EXPECT_EQ(second->form.ExitCode(), 0);
}

// Another program writes the exchange file while the dialog is open: OK leaves the newer
// file alone, says so and exits with 1. Each way of writing it shows, even a rewrite of
// the same size with the old time put back.
TEST_F(FormTest, AFileRewrittenWhileTheDialogIsOpenIsLeftAlone)
{
    namespace fs = std::filesystem;
    const std::string newer = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 20 0\r\n"; // as long as kHostFile
    ASSERT_EQ(newer.size(), kHostFile.size());
    const struct {
        const char* name;
        std::optional<std::string> before; // none: no file when the dialog opened
        std::function<void(const fs::path&)> rewrite;
    } cases[] = {
        {"in place, same size, same time", kHostFile,
         [&](const fs::path& file) {
             const auto time = fs::last_write_time(file);
             WriteBytes(file, newer);
             fs::last_write_time(file, time);
         }},
        {"renamed over it", kHostFile,
         [&](const fs::path& file) {
             WriteBytes(file.string() + ".new", newer);
             fs::rename(file.string() + ".new", file);
         }},
        {"made where there was none", std::nullopt, [&](const fs::path& file) { WriteBytes(file, newer); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = StartWith(Exchange(), c.before);
        c.rewrite(Exchange());
        run->window.Type(u"4");
        run->window.Click(app::kButton1);
        EXPECT_TRUE(run->window.closed);
        EXPECT_EQ(run->window.messages,
                  std::vector<std::u16string>{u"JWC_TEMP.TXT は読み込んだ後に書き換えられました。"
                                              u"新しい内容を消さないよう、このファイルには書き込んでいません"});
        EXPECT_EQ(run->form.ExitCode(), 1);
        EXPECT_EQ(ReadBytes(Exchange()), newer);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2); // and Vemo.dat
    }
}

// A failure nobody foresaw shows the system's own code, for the user to report: here a
// link that leads back to itself, on Linux (Windows' codes are the platform tests').
TEST_F(FormTest, AnUnforeseenFailureShowsTheSystemsCode)
{
    EXPECT_EQ(app::FileErrorReason(JwwGaibu::TFileError::Other, 1117), u"原因不明のエラーです、エラーコード 1117");
    EXPECT_EQ(app::FileErrorReason(JwwGaibu::TFileError::Other), u"原因不明のエラーです");
#ifndef _WIN32
    std::filesystem::create_symlink("JWC_TEMP.TXT", Exchange());
    auto run = Start();
    EXPECT_EQ(run->window.messages,
              std::vector<std::u16string>{u"JWC_TEMP.TXT を読み込めませんでした（原因不明のエラーです、エラーコード " +
                                          std::u16string(u"40") + u"）\nＯＫを押してもこのファイルは書き換えません"});
    run->window.Click(app::kButton2);
#endif
}

// What a killed run's save left beside the host's file goes at the next start, Cancel
// too; a file that only looks alike stays.
TEST_F(FormTest, EveryStartClearsWhatAKilledSaveLeft)
{
    WriteBytes(Exchange(), kHostFile);
    const std::string leftover = "JWC_TEMP.TXT.999999996-0.tmp", alike = "JWC_TEMP.TXT.999999996.tmp";
    WriteBytes(dir / leftover, "half a save");
    WriteBytes(dir / alike, "someone's");
    auto run = Start();
    run->window.Click(app::kButton2);
    EXPECT_FALSE(std::filesystem::exists(dir / leftover));
    EXPECT_EQ(ReadBytes(dir / alike), "someone's");
    EXPECT_EQ(ReadBytes(Exchange()), kHostFile);
}

TEST_F(FormTest, CancelWithoutExchangeFileCreatesNone)
{
    auto run = Start();
    run->window.Click(app::kButton2);
    EXPECT_FALSE(std::filesystem::exists(Exchange()));
}

} // namespace
