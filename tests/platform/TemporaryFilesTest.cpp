// The temporary file of a replacement: its name, its removal when a signal ends the save,
// and the removal of what a killed process left, in a real folder.
#include "platform/TextFile.h"
#include "platform/detail/Os.h"
#include "platform/detail/TemporaryName.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>
#else
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using platform::detail::TemporaryName;
using platform::detail::TemporaryOwner;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;

TEST(TemporaryName, IsTheTargetWithProcessAndSerial)
{
    EXPECT_EQ(TemporaryName<char>("JWC_TEMP.TXT", 4711, 3), "JWC_TEMP.TXT.4711-3.tmp");
    EXPECT_EQ(TemporaryName<wchar_t>(L"C:\\jww\\JWC_TEMP.TXT", 12, 0), L"C:\\jww\\JWC_TEMP.TXT.12-0.tmp");
}

TEST(TemporaryName, OnlyExactlyOurPatternNamesAnOwner)
{
    const std::string_view target = "JWC_TEMP.TXT";
    const struct {
        std::string_view name;
        std::optional<uint32_t> owner;
    } cases[] = {
        {"JWC_TEMP.TXT.4711-3.tmp", 4711},
        {"JWC_TEMP.TXT.4294967295-0.tmp", 4294967295u},
        {"JWC_TEMP.TXT.4294967296-0.tmp", std::nullopt}, // beyond any process id
        {"JWC_TEMP.TXT.04711-3.tmp", std::nullopt},
        {"JWC_TEMP.TXT.4711-03.tmp", std::nullopt},
        {"JWC_TEMP.TXT.4711.tmp", std::nullopt},
        {"JWC_TEMP.TXT.-3.tmp", std::nullopt},
        {"JWC_TEMP.TXT.4711-.tmp", std::nullopt},
        {"JWC_TEMP.TXT.4711-3.tmp.bak", std::nullopt},
        {"JWC_TEMP.TXT.4711-3.TMP", std::nullopt},
        {"JWC_TEMP.TXT.+4711-3.tmp", std::nullopt},
        {"OTHER.TXT.4711-3.tmp", std::nullopt},
        {"JWC_TEMP.TXT", std::nullopt},
        {"XJWC_TEMP.TXT.4711-3.tmp", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemporaryOwner<char>(c.name, target), c.owner) << c.name;
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A process id that no process has (beyond Linux's highest, a multiple of 4 as Windows
// gives them) and one of a process that runs and is not this one.
constexpr uint32_t kNoProcess = 999999996;
uint32_t OtherRunningProcess()
{
#ifdef _WIN32
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    uint32_t found = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID != 0 && entry.th32ProcessID != GetCurrentProcessId())
            found = entry.th32ProcessID;
    CloseHandle(snapshot);
    return found;
#else
    return uint32_t(getppid());
#endif
}

// A save removes what earlier saves of the same file left when they were killed, and
// nothing else: not a running process's file, not another file's, not a folder, not a
// name that only looks like ours.
TEST(StaleTemporaryFiles, ASaveRemovesThoseOfProcessesThatNoLongerRun)
{
    vemo_test::ScratchDir dir;
    const uint32_t running = OtherRunningProcess();
    ASSERT_NE(running, 0u);
    const std::string dead = std::to_string(kNoProcess), alive = std::to_string(running);
    WriteBytes(dir / "JWC_TEMP.TXT", "old\r\n");
    for (const std::string& name : {"JWC_TEMP.TXT." + dead + "-0.tmp", "JWC_TEMP.TXT." + dead + "-17.tmp"})
        WriteBytes(dir / name, "partial");
    const std::vector<std::string> kept = {
        "JWC_TEMP.TXT." + alive + "-0.tmp", // still writing
        "JWC_TEMP.TXT." + dead + "-1.tmp.bak",
        "JWC_TEMP.TXT." + dead + ".tmp",
        "Vemo.dat." + dead + "-0.tmp", // another file's: its own save clears it
        "notes.txt",
    };
    for (const std::string& name : kept)
        WriteBytes(dir / name, "someone's");
    fs::create_directory(dir / ("JWC_TEMP.TXT." + dead + "-2.tmp"));

    EXPECT_TRUE(platform::SaveTextLines(vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT"),
                                        std::vector<std::u16string>{u"new"}, platform::TextEncoding::Ansi));
    std::vector<std::string> expected = kept;
    expected.push_back("JWC_TEMP.TXT");
    expected.push_back("JWC_TEMP.TXT." + dead + "-2.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir.path()), expected);
    for (const std::string& name : kept)
        EXPECT_EQ(ReadBytes(dir / name), "someone's") << name;
    EXPECT_EQ(ReadBytes(dir / "JWC_TEMP.TXT"), "new\r\n");
}

#ifndef _WIN32
// A save ended by a termination signal half way: the signal still ends the process as it
// would have, the old file stays, and the half-written temporary file is gone.
TEST(InterruptedSave, ATerminationSignalRemovesTheTemporaryFile)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        vemo_test::ScratchDir dir;
        WriteBytes(dir / "JWC_TEMP.TXT", "old\r\n");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::detail::ReplaceInOneStep(vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT"),
                                               [](platform::detail::ByteSink& file) {
                                                   file.Write("half of the new text");
                                                   while (true)
                                                       pause(); // the save is slow: the signal comes
                                                   return true;
                                               });
            _exit(0);
        }
        // Until the save has begun.
        for (int i = 0; i < 1000 && Names(dir.path()).size() < 2; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(Names(dir.path()).size(), 2u) << "no temporary file";
        ASSERT_EQ(kill(child, signal), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
        EXPECT_EQ(ReadBytes(dir / "JWC_TEMP.TXT"), "old\r\n");
    }
}

// A program's own handler of the signal still runs, after the file is gone.
TEST(InterruptedSave, AHandlerThatWasThereBeforeStillRuns)
{
    vemo_test::ScratchDir dir;
    WriteBytes(dir / "JWC_TEMP.TXT", "old\r\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGTERM, [](int) { _exit(42); });
        platform::detail::ReplaceInOneStep(vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT"),
                                           [](platform::detail::ByteSink& file) {
                                               file.Write("half");
                                               while (true)
                                                   pause();
                                               return true;
                                           });
        _exit(0);
    }
    for (int i = 0; i < 1000 && Names(dir.path()).size() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(Names(dir.path()).size(), 2u) << "no temporary file";
    ASSERT_EQ(kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42) << "status " << status;
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"JWC_TEMP.TXT"});
}
#endif

} // namespace
