// OK on a large selection: the points are sent and saved while the dialog stays alive,
// its status line tells how far, Esc stops it and leaves the file as it was; what it
// writes is what the run at once writes.
#include "FormSession.h"

#include "app/run/ExchangeRun.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using vemo_test::ReadBytes;
using vemo_test::Session;
using vemo_test::WriteBytes;

// Ellipse arcs and lines, enough for 2,100,000 points at a count of 10,000 (more than the
// dialog sends at once).
std::string LargeSelection()
{
    std::string s = "lg0\r\nly1\r\nlc2\r\nlt1\r\n";
    for (int i = 0; i < 210; ++i)
        s += i % 10 == 1 ? "ci " + std::to_string(i * 300) + " 0 100 10 300 0.4 " + std::to_string(i % 90) + "\r\n"
                   : std::to_string(i * 300) + " 0 " + std::to_string(i * 300 + 250) + " 33.3\r\n";
    return s;
}

class OkRunTest : public testing::Test {
protected:
    std::unique_ptr<Session> Start(const std::string& bytes)
    {
        WriteBytes(dir / "JWC_TEMP.TXT", bytes);
        auto run = std::make_unique<Session>(dir / "Vemo.exe");
        run->window.Toggle("CheckBox1"); // 楕円は弧長で等分
        run->window.Type(u"10000");
        return run;
    }
    // What the run at once writes for the same selection and options.
    std::string AtOnce(const std::string& bytes)
    {
        vemo_test::ScratchDir other;
        WriteBytes(other / "JWC_TEMP.TXT", bytes);
        const std::u16string file = vemo_test::ToProgramPath(other / "JWC_TEMP.TXT");
        JwwGaibu::TJGdata JG;
        const auto asRead = app::StampBeforeReading(file);
        EXPECT_TRUE(JG.OpenTempFile(file));
        JG.S_Init();
        app::DivisionOptions options;
        options.count = 10000;
        options.arcLength = true;
        EXPECT_TRUE(app::SendAndSave(JG, file, options, asRead).saved);
        return ReadBytes(other / "JWC_TEMP.TXT");
    }
    // The dialog's loop until the window has closed.
    static void RunUntilClosed(Session& run)
    {
        while (!run.window.closed)
            ASSERT_TRUE(run.window.WaitForWake());
    }

    vemo_test::ScratchDir dir;
};

TEST_F(OkRunTest, TheWindowStaysWithTheProgressAndTheFileIsWhatTheRunAtOnceWrites)
{
    const std::string input = LargeSelection();
    auto run = Start(input);
    run->window.Click(app::kButton1);
    EXPECT_FALSE(run->window.closed);
    // The worker may have planned already: preparing, or writing from 0 %.
    const std::u16string status = run->window.Text(app::kStatus);
    EXPECT_TRUE(status == u"分割を準備しています…" || status.starts_with(u"点を書き込んでいます… "))
        << JwwGaibu::ToUtf8(status);
    // Typing and a second OK change nothing while the run goes on.
    run->window.Type(u"3");
    run->window.Click(app::kButton1);
    bool told = false; // how far, at least once
    while (!run->window.closed) {
        ASSERT_TRUE(run->window.WaitForWake());
        told = told || run->window.Text(app::kStatus).find(u"点を書き込んでいます… ") == 0;
    }
    EXPECT_TRUE(told);
    EXPECT_TRUE(run->window.messages.empty());
    EXPECT_EQ(run->form.ExitCode(), 0);
    const std::string written = ReadBytes(dir / "JWC_TEMP.TXT");
    EXPECT_GT(written.size(), 2'100'000u * 10);
    EXPECT_TRUE(written == AtOnce(input)); // (not EXPECT_EQ: megabytes of diff)
}

// Esc (the cancel button) and the close box stop the run before the save: the file stays
// byte for byte as the host wrote it, and nothing is said.
TEST_F(OkRunTest, StoppedTheFileIsLeftAsItWas)
{
    const std::string input = LargeSelection();
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Esc");
        auto run = Start(input);
        run->window.Click(app::kButton1);
        ASSERT_FALSE(run->window.closed);
        if (closeBox)
            run->window.CloseBox();
        else
            run->window.Click(app::kButton2);
        RunUntilClosed(*run);
        EXPECT_TRUE(run->window.messages.empty());
        EXPECT_EQ(run->form.ExitCode(), 0);
        EXPECT_TRUE(ReadBytes(dir / "JWC_TEMP.TXT") == input);
        EXPECT_EQ(run->form.JG, nullptr);
    }
}

} // namespace
