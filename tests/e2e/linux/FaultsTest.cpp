// The real vemo when things go wrong on purpose: killed while it saves, a full disk, no
// memory left, no code-page converter. The host's file must come out whole (old or new),
// and a failure must be said and show in the exit code.
#include "DesktopTest.h"
#include "DialogWindow.h"
#include "HostFiles.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

using namespace vemo_e2e;
using namespace std::chrono_literals;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;
namespace fs = std::filesystem;

const std::string kTitle = DialogTitle();

class Faults : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (!Ready())
            return;
        folder = dir.path();
    }

    void Install(const fs::path& into)
    {
        folder = into;
        fs::copy_file(VEMO_PROGRAM, into / "vemo", fs::copy_options::overwrite_existing);
    }
    fs::path Program() const { return folder / "vemo"; }
    fs::path Exchange() const { return folder / "JWC_TEMP.TXT"; }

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

    // Waits for `count` windows of the program; the first one takes the keyboard.
    std::vector<std::string> Windows(Process& vemo, size_t count)
    {
        auto windows = WaitForWindows(vemo.pid(), kTitle, count);
        if (!windows.empty())
            Xdotool({"windowfocus", "--sync", windows.back()});
        return windows;
    }

    void OkWithCount(const std::string& window, const std::string& count)
    {
        ASSERT_TRUE(Xdotool({"windowfocus", "--sync", window}));
        ASSERT_TRUE(Xdotool({"key", "ctrl+a", "BackSpace"}));
        ASSERT_TRUE(Xdotool({"type", count}));
        ASSERT_TRUE(Xdotool({"key", "Return"}));
    }

    // OK with a count that makes a big file, then waits until its replacement is under way.
    void StartSaving(Process& vemo)
    {
        const auto windows = Windows(vemo, 1);
        ASSERT_EQ(windows.size(), 1u) << "no dialog";
        OkWithCount(windows[0], "10000");
        while (TemporaryFiles(folder).empty() && vemo.Running())
            std::this_thread::sleep_for(1ms);
    }

    // The one message box beside the dialog after OK: it is there, and Enter closes it.
    void ConfirmMessage(Process& vemo, const std::string& dialog, std::chrono::seconds patience = kPatience)
    {
        // A big job may take a while before it fails.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (WindowsOf(vemo.pid(), kTitle).size() < 2 && vemo.Running() &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(100ms);
        const auto both = WaitForWindows(vemo.pid(), kTitle, 2);
        ASSERT_EQ(both.size(), 2u) << "no message box";
        const std::string box = both[0] == dialog ? both[1] : both[0];
        ASSERT_TRUE(Xdotool({"windowfocus", "--sync", box}));
        ASSERT_TRUE(Xdotool({"key", "Return"}));
    }

    vemo_test::ScratchDir dir;
    fs::path folder;
};

// A kill -9 at twenty random moments while the new file is written: the host finds the
// old file or the new one, byte for byte, never a part of either.
TEST_F(Faults, AKillDuringTheSaveLeavesTheOldFileOrTheNewOne)
{
    Install(dir.path());
    const std::string host = ManyLines(50);
    WriteBytes(Exchange(), host);

    // One whole run: the new file, and how long its replacement takes.
    std::chrono::steady_clock::duration saving{};
    std::string result;
    {
        Process vemo(Program());
        StartSaving(vemo);
        ASSERT_FALSE(HasFatalFailure());
        const auto started = std::chrono::steady_clock::now();
        ASSERT_EQ(vemo.WaitForExit(60s), 0);
        saving = std::chrono::steady_clock::now() - started;
        result = ReadBytes(Exchange());
        ASSERT_GT(result.size(), 5'000'000u) << "too small a job to be killed while saving";
        ASSERT_TRUE(TemporaryFiles(folder).empty());
    }

    std::mt19937 random(std::random_device{}());
    int old = 0, whole = 0;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        WriteBytes(Exchange(), host);
        Process vemo(Program());
        StartSaving(vemo);
        ASSERT_FALSE(HasFatalFailure());
        std::this_thread::sleep_for(std::uniform_int_distribution<long long>(0, saving.count())(random) *
                                    std::chrono::steady_clock::duration(1));
        kill(vemo.pid(), SIGKILL);
        vemo.WaitForExit();
        const std::string now = ReadBytes(Exchange());
        EXPECT_TRUE(now == host || now == result) << "a file of " << now.size() << " bytes is neither";
        (now == host ? old : whole)++;
        for (const auto& leftover : TemporaryFiles(folder))
            fs::remove(leftover);
    }
    std::cout << "killed runs: " << old << " left the old file, " << whole << " the new one\n";
}

// A job far beyond the memory the program may use: a message, never an abort.
TEST_F(Faults, RunningOutOfMemoryIsSaidAndLeavesTheFileAlone)
{
    Install(dir.path());
    const std::string host = ManyLines(2000);
    WriteBytes(Exchange(), host);

    // What the program needs with its dialog open, and 100 MB more for the job.
    long long idleKb = 0;
    {
        Process vemo(Program());
        const auto windows = Windows(vemo, 1);
        ASSERT_EQ(windows.size(), 1u) << "no dialog";
        std::ifstream status("/proc/" + std::to_string(vemo.pid()) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmPeak:", 0) == 0)
                idleKb = std::stoll(line.substr(7));
        ASSERT_TRUE(PressCloseBox(windows[0]));
        EXPECT_EQ(vemo.WaitForExit(), 0);
    }
    ASSERT_GT(idleKb, 0);
    Process vemo(Wrapper("ulimit -v " + std::to_string(idleKb + 100 * 1024)));
    const auto windows = Windows(vemo, 1);
    ASSERT_EQ(windows.size(), 1u) << "no dialog under the memory limit";
    OkWithCount(windows[0], "10000"); // 20 million points: gigabytes of commands
    ConfirmMessage(vemo, windows[0], 120s);
    EXPECT_EQ(vemo.WaitForExit(60s), 1);
    EXPECT_EQ(ReadBytes(Exchange()), host);
    EXPECT_TRUE(TemporaryFiles(folder).empty());
}

// glibc's conversion modules hidden by an empty tmpfs in a mount namespace of the
// program's own: the CP932 file cannot be read, which is said when the dialog opens, and
// OK leaves the file alone.
TEST_F(Faults, WithoutTheCodePageConverterTheFileIsNeitherReadNorOverwritten)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a mount namespace needs root (scripts/test runs as root)";
    Install(dir.path());
    const std::string host = "lyn\x90\x7d\x96\xca\r\n0 0 10 0\r\n";
    WriteBytes(Exchange(), host);
    Process vemo(Wrapper("exec unshare --mount sh -c 'mount -t tmpfs none " VEMO_GCONV_DIR " && exec \"$0\"' \"" +
                         Program().string() + "\""));
    const auto message = Windows(vemo, 1); // the message comes before the dialog
    ASSERT_EQ(message.size(), 1u) << "no message at the start";
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    std::this_thread::sleep_for(300ms);
    const auto windows = Windows(vemo, 1);
    ASSERT_EQ(windows.size(), 1u) << "no dialog after the message";
    ASSERT_NE(windows[0], message[0]);
    OkWithCount(windows[0], "4");
    EXPECT_EQ(vemo.WaitForExit(), 1);
    EXPECT_EQ(ReadBytes(Exchange()), host);
}

} // namespace
