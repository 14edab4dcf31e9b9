// The real vemo when things go wrong on purpose in ways only Linux has: no memory left
// under an address-space limit (Wine reserves more address space at its start than any
// such limit leaves), no code-page converter (Vemo.exe converts with the system's code
// pages, not iconv). The host's file must come out whole, and a failure must be said and
// show in the exit code. Also a run without the dialog whose file another program rewrites
// while it works (the moment found through /proc). A kill while saving and a full disk are
// in the scenario table (tests/e2e/driver), played against both programs.
#include "DesktopTest.h"
#include "DialogWindow.h"
#include "HostFiles.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace vemo_e2e;
using namespace std::chrono_literals;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;
namespace fs = std::filesystem;

class Faults : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (!Ready())
            return;
        fs::copy_file(VEMO_PROGRAM, Program());
    }

    fs::path Program() const { return dir / "vemo"; }
    fs::path Exchange() const { return dir / "JWC_TEMP.TXT"; }

    // A shell script beside the program that sets something up and then becomes vemo
    // (exec keeps the process, so its windows and exit code are vemo's), unless the setup
    // itself ends in an exec of the program.
    fs::path Wrapper(const std::string& setup)
    {
        const fs::path script = dir / "start-vemo";
        std::ofstream(script) << "#!/bin/sh\n" << setup << "\nexec \"" << Program().string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }

    // The dialog of the started program; fails the test when there is none.
    std::optional<DialogWindow> Dialog(Process& vemo)
    {
        std::string why;
        auto dialog = DialogWindow::Open(vemo_, vemo, &why);
        EXPECT_TRUE(dialog) << why;
        return dialog;
    }

    // The address space the program has used once its dialog is open (0 when it did not open).
    long long IdlePeakKb(const char* field = "VmPeak:")
    {
        long long peakKb = 0;
        Process vemo(Program());
        const auto dialog = Dialog(vemo);
        if (!dialog)
            return 0;
        std::ifstream status("/proc/" + std::to_string(vemo.pid()) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind(field, 0) == 0)
                peakKb = std::stoll(line.substr(std::strlen(field)));
        EXPECT_TRUE(dialog->CloseBox());
        EXPECT_EQ(vemo.WaitForExit(), 0);
        return peakKb;
    }

    vemo_test::ScratchDir dir;
    const vemo_e2e::Program vemo_{.backend = Backend::Qt, .built = VEMO_PROGRAM};
};

// A job far beyond the memory the program may use: a message, never an abort.
TEST_F(Faults, RunningOutOfMemoryIsSaidAndLeavesTheFileAlone)
{
    const std::string host = ManyLines(2000);
    WriteBytes(Exchange(), host);

    // What the program needs with its dialog open, and 100 MB more for the job.
    const long long idleKb = IdlePeakKb();
    ASSERT_GT(idleKb, 0);
    Process vemo(Wrapper("ulimit -v " + std::to_string(idleKb + 100 * 1024)));
    const auto dialog = Dialog(vemo);
    ASSERT_TRUE(dialog) << "under the memory limit";
    // 20 million points: gigabytes of commands. A big job takes a while before it fails.
    ASSERT_TRUE(dialog->Keys({"ctrl+a"}) && dialog->Type("10000") && dialog->Keys({"Return"}));
    const auto boxes = dialog->WaitForMessage(120s);
    ASSERT_EQ(boxes.size(), 1u) << "no message";
    ASSERT_TRUE(dialog->CloseMessage(boxes[0]));
    EXPECT_EQ(vemo.WaitForExit(60s), 1);
    EXPECT_EQ(ReadBytes(Exchange()), host);
    EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
}

// The preview of 100,000 lines under address-space limits from what the folded dialog
// needs upwards: wherever the memory runs out (the preview's thread, its start, the
// picture, the painting), the dialog stays, answers and ends as asked, and the host's
// file stays as it was.
TEST_F(Faults, ThePreviewSurvivesMemoryRunningShort)
{
    const std::string host = ManyLines(100000);
    WriteBytes(Exchange(), host);
    const long long idleKb = IdlePeakKb();
    ASSERT_GT(idleKb, 0);
    for (const long long moreMb : {4, 16, 64}) {
        SCOPED_TRACE(std::to_string(moreMb) + " MB above the folded dialog");
        fs::remove(dir / "vemo.dat"); // folded again at the start
        Process vemo(Wrapper("ulimit -v " + std::to_string(idleKb + moreMb * 1024)));
        const auto dialog = Dialog(vemo);
        ASSERT_TRUE(dialog) << "under the memory limit";
        // Unfolded, then counts that each start the preview again.
        ASSERT_TRUE(dialog->Keys({"alt+d"}));
        for (const char* count : {"1000", "4", "10000"}) {
            std::this_thread::sleep_for(500ms);
            ASSERT_TRUE(vemo.Running()) << "ended while previewing";
            ASSERT_TRUE(dialog->Keys({"ctrl+a"}) && dialog->Type(count));
        }
        std::this_thread::sleep_for(2s);
        ASSERT_TRUE(vemo.Running()) << "ended while previewing";
        ASSERT_TRUE(dialog->Keys({"Escape"}));
        EXPECT_EQ(vemo.WaitForExit(60s), 0);
        EXPECT_EQ(ReadBytes(Exchange()), host);
    }
}

// The run without the dialog: the exchange file rewritten by another program while the
// points are made (two million, a while after the file was read) is left alone, the
// message says so and the exit code is 1.
TEST_F(Faults, ARunWithoutTheDialogLeavesAFileRewrittenSinceItWasRead)
{
    WriteBytes(Exchange(), ManyLines(200));
    const std::string newer = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n";
    const fs::path err = dir / "err.txt";
    Process vemo({"/bin/sh", "-c", "exec \"$0\" --quiet --count 10000 \"$1\" 2>\"$2\"", Program().string(),
                  dir.path().string(), err.string()});
    // Read and at work: the commands take more than 100 MB before the save.
    auto residentKb = [&] {
        std::ifstream status("/proc/" + std::to_string(vemo.pid()) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0)
                return std::stoll(line.substr(6));
        return 0LL;
    };
    while (vemo.Running() && residentKb() < 100 * 1024)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(vemo.Running()) << "done before the file could be rewritten";
    WriteBytes(Exchange(), newer);
    EXPECT_EQ(vemo.WaitForExit(60s), 1);
    EXPECT_EQ(ReadBytes(Exchange()), newer);
    EXPECT_NE(ReadBytes(err).find("は読み込んだ後に書き換えられました。"), std::string::npos) << ReadBytes(err);
    EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
}

// glibc's conversion modules hidden by an empty tmpfs in a mount namespace of the
// program's own: the UTF-8 file cannot be read (CP932 is the library's own table and
// needs none), which is said when the dialog opens, and OK leaves the file alone.
TEST_F(Faults, WithoutTheCodePageConverterTheFileIsNeitherReadNorOverwritten)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a mount namespace needs root (scripts/test runs as root)";
    const std::string host = "\xEF\xBB\xBFlyn\xE5\x9B\xB3\xE9\x9D\xA2\r\n0 0 10 0\r\n";
    WriteBytes(Exchange(), host);
    Process vemo(Wrapper("exec unshare --mount sh -c 'mount -t tmpfs none " VEMO_GCONV_DIR " && exec \"$0\"' \"" +
                         Program().string() + "\""));
    // The message comes before the dialog, under the same title.
    const auto message = WaitForWindows(vemo.pid(), DialogTitle(), 1);
    ASSERT_EQ(message.size(), 1u) << "no message at the start";
    ASSERT_TRUE(Xdotool({"windowfocus", "--sync", message[0]}) && Xdotool({"key", "Return"}));
    std::this_thread::sleep_for(300ms); // until the message has gone
    const auto dialog = Dialog(vemo);
    ASSERT_TRUE(dialog) << "after the message";
    ASSERT_NE(dialog->Window(), message[0]);
    ASSERT_TRUE(dialog->Keys({"ctrl+a"}) && dialog->Type("4") && dialog->Keys({"Return"}));
    EXPECT_EQ(vemo.WaitForExit(), 1);
    EXPECT_EQ(ReadBytes(Exchange()), host);
}

// Under address-space limits from a little above what the open dialog needs upwards, OK
// on a job that cannot fit (two billion points: the plan alone, one unit per entity, needs
// more than the least of them), and the same run without the dialog:
// wherever the memory runs out (the plan made at OK, the points, the save), a message and
// exit code 1, never an abort, and the host's file as it was.
TEST_F(Faults, UnderEveryMemoryLimitOkSaysSoAndNeverAborts)
{
    const std::string host = ManyLines(200000);
    WriteBytes(Exchange(), host);
    // What it holds, not its peak: the memory the load took for a while is free again.
    const long long idleKb = IdlePeakKb("VmSize:");
    ASSERT_GT(idleKb, 0);
    for (const long long moreMb : {2, 8, 48, 200}) {
        SCOPED_TRACE(std::to_string(moreMb) + " MB above the open dialog");
        const std::string limit = "ulimit -v " + std::to_string(idleKb + moreMb * 1024);
        Process vemo(Wrapper(limit));
        const auto dialog = Dialog(vemo);
        ASSERT_TRUE(dialog) << "under the memory limit";
        ASSERT_TRUE(dialog->Keys({"ctrl+a"}) && dialog->Type("10000") && dialog->Keys({"Return"}));
        const auto boxes = dialog->WaitForMessage(120s);
        ASSERT_EQ(boxes.size(), 1u) << "no message";
        ASSERT_TRUE(dialog->CloseMessage(boxes[0]));
        // Failed at OK (the plan), the dialog stays for another count; failed while the
        // points were made or saved, it has closed.
        std::this_thread::sleep_for(1s);
        if (vemo.Running()) {
            ASSERT_TRUE(dialog->Keys({"Escape"}));
        }
        EXPECT_EQ(vemo.WaitForExit(60s), 1);
        EXPECT_EQ(ReadBytes(Exchange()), host);

        const fs::path err = dir / "err.txt";
        Process run({"/bin/sh", "-c", limit + " && exec \"$0\" --quiet --count 10000 \"$1\" 2>\"$2\"",
                     Program().string(), dir.path().string(), err.string()});
        EXPECT_EQ(run.WaitForExit(120s), 1);
        EXPECT_NE(ReadBytes(err).find("メモリが足りません"), std::string::npos) << ReadBytes(err);
        EXPECT_EQ(ReadBytes(Exchange()), host);
        EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
    }
}

// The program without the dialog's needs met, or with odd things where its files are,
// run without the dialog (--quiet: no message box) or, without a display, with it.
struct RunOutcome {
    std::optional<int> code;
    std::string err;
};

TEST_F(Faults, OddPlacesAndNoDisplayAreSaidInJapanese)
{
    const std::string host = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n";
    const fs::path err = dir / "err.txt";
    auto run = [&](const std::string& setup, const std::string& args) {
        Process vemo({"/bin/sh", "-c", setup + "\nexec \"$0\" " + args + " 2>\"$1\"", Program().string(),
                      err.string()});
        return RunOutcome{vemo.WaitForExit(60s), ReadBytes(err)};
    };

    // The dialog without a display: a word, not the toolkit's abort (134).
    WriteBytes(Exchange(), host);
    RunOutcome r = run("unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM", "\"" + dir.path().string() + "\"");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ダイアログを表示する画面がありません"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(Exchange()), host);

    // A folder whose name is not UTF-8 (CP932 "図面", made on a Japanese Windows): its
    // exchange file is divided all the same.
    const fs::path cp932 = dir / "\x90\x7d\x96\xca";
    fs::create_directory(cp932);
    WriteBytes(cp932 / "JWC_TEMP.TXT", host);
    r = run("", "--quiet --count 2 \"" + cp932.string() + "\"");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadBytes(cp932 / "JWC_TEMP.TXT"), "lg0\r\nly1\r\nlc2\r\nlt1\r\npt 5 0\r\n");

    // A folder or a pipe of the exchange file's name: said as the dialog says it.
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a folder");
        fs::remove(Exchange());
        if (pipe)
            ASSERT_EQ(mkfifo(Exchange().c_str(), 0666), 0);
        else
            fs::create_directory(Exchange());
        r = run("", "--quiet --count 2 \"" + dir.path().string() + "\"");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("通常のファイルではありません"), std::string::npos) << r.err;
        fs::remove(Exchange());
    }

    // Nothing to draw: a pitch longer than every entity writes no point, and says so.
    WriteBytes(Exchange(), host);
    r = run("", "--quiet --pitch 100 \"" + dir.path().string() + "\"");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("分割点も目盛り線も書き込みませんでした"), std::string::npos) << r.err;

    // A scale that is no number is read as 1:1; a pitch in real size says so.
    WriteBytes(Exchange(), "hs 100 abc 1,5 0 -0.0 1 1 1 1 1 1 1 1 1 1 x\r\nbz\r\n" + host);
    r = run("", "--quiet --pitch 100 \"" + dir.path().string() + "\"");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("縮尺（\"hs\"）のレイヤグループ 1・2・F は数値ではないため、1:1 とみなしました"),
              std::string::npos)
        << r.err;
}

} // namespace
