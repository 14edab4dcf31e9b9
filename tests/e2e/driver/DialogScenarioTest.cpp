// Every scenario of the table against one program: the real vemo or Vemo.exe in a real
// window, started beside an exchange file, driven with the keys and the mouse through
// xdotool, then its files checked byte for byte.
//   vemo_dialog_scenarios [GoogleTest flags] --qt <vemo>
//   vemo_dialog_scenarios [GoogleTest flags] --wine <Vemo.exe> <scripts/wine-run>
//                                                   <vemo_hold_file.exe> <vemo_message_text.exe>
#include "DesktopTest.h"
#include "HostFiles.h"
#include "Scenarios.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using namespace vemo_e2e;
namespace fs = std::filesystem;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;

// A tmpfs of a given size mounted at a folder until the test ends.
class SmallDisk {
public:
    SmallDisk() = default;
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        if (!at_.empty())
            umount2(at_.c_str(), MNT_DETACH);
    }
    bool Mount(const fs::path& at, std::uintmax_t size)
    {
        const std::string options = "size=" + std::to_string(size);
        if (mount("vemo-test", at.c_str(), "tmpfs", 0, options.c_str()) != 0)
            return false;
        at_ = at;
        return true;
    }

private:
    fs::path at_;
};

class DialogScenario : public DesktopTest {
public:
    DialogScenario(const Program& program, const Scenario& scenario) : program_(program), scenario_(scenario) {}

    void TestBody() override
    {
        folder_ = programFolder_.path();
        const fs::path disk = aside_ / "disk";
        if (scenario_.nearlyFullDisk) {
            if (geteuid() != 0)
                GTEST_SKIP() << "mounting a small file system needs root (scripts/test runs as root)";
            fs::create_directory(disk);
            ASSERT_TRUE(smallDisk_.Mount(disk, fs::file_size(program_.built) + scenario_.host.size() + (4 << 20)))
                << "cannot mount a tmpfs";
            folder_ = disk / "program";
            fs::create_directory(folder_);
        }
        const fs::path folder = folder_;
        fs::copy_file(program_.built, folder / program_.FileName());
        WriteBytes(folder / "JWC_TEMP.TXT", scenario_.host); // before the filler takes the room
        if (scenario_.settings)
            WriteBytes(folder / program_.SettingsName(), *scenario_.settings);
        if (scenario_.nearlyFullDisk) {
            struct statvfs space {};
            ASSERT_EQ(statvfs(disk.c_str(), &space), 0);
            const std::uintmax_t free = space.f_bavail * space.f_bsize, left = 64 << 10;
            ASSERT_GT(free, left);
            WriteBytes(disk / "filler", std::string(free - left, 'x'));
        }
        for (size_t i = 0; i < scenario_.starts.size(); ++i) {
            SCOPED_TRACE("start " + std::to_string(i + 1));
            Play(scenario_.starts[i]);
            if (HasFatalFailure())
                return;
        }
        // The kills land: a kill that never reaches the program would pass for whole saves.
        if (std::any_of(scenario_.starts.begin(), scenario_.starts.end(),
                        [](const Start& start) { return start.expected.killed; })) {
            EXPECT_GT(kills_, 0) << "no start ended by the kill";
        }
    }

private:
    void Play(const Start& start)
    {
        if (!start.args.empty()) {
            PlayWithoutDialog(start);
            return;
        }
        const fs::path folder = folder_;
        const Expected& expected = start.expected;
        // The host writes its file before every start of the tool.
        const std::string& before = scenario_.host;
        WriteBytes(folder / "JWC_TEMP.TXT", before);
        const std::string saved =
            expected.withoutDialog.empty() ? expected.exchange.value_or(before) : WithoutDialog(expected.withoutDialog);
        const auto process = program_.Start(folder, {}, start.environment);
        std::string why;
        auto dialog = DialogWindow::Open(program_, *process, &why);
        ASSERT_TRUE(dialog) << why;
        Session session{program_, folder, aside_.path(), *process, *dialog, {}, saved, TemporaryFiles(folder)};
        for (const Step& step : start.steps) {
            step(session);
            if (HasFatalFailure())
                break;
        }
        // A big job may take a while to finish its save.
        const auto exitCode = process->WaitForExit(program_.StartPatience());
        for (const auto& undo : session.atEnd)
            undo();
        ASSERT_FALSE(HasFatalFailure());

        const std::string exchange = ReadBytes(session.Exchange());
        // What SIGKILL left of the Linux program's save: its temporary file, by its process id.
        std::string killedOwn;
        if (expected.killed && exitCode == 128 + expected.signal) {
            ++kills_;
            EXPECT_TRUE(exchange == before || exchange == saved)
                << "a file of " << exchange.size() << " bytes is neither the old one nor the new one";
            std::cout << "  and left " << (exchange == before ? "the old file" : "the new file") << "\n";
            if (expected.signal == SIGKILL && program_.backend == Backend::Qt)
                killedOwn = "JWC_TEMP.TXT." + std::to_string(process->pid()) + "-";
            // Under Wine the file is deleted on close once the save has marked it: a kill
            // between its creation and the mark, or between the unmark and the rename,
            // leaves it (named by a Windows process id the driver does not know). It must
            // be new since this start began; the next start's save removes it.
            if (expected.signal == SIGKILL && program_.backend == Backend::Wine)
                for (const auto& left : TemporaryFiles(folder))
                    if (std::find(session.leftBefore.begin(), session.leftBefore.end(), left) == session.leftBefore.end())
                        killedOwn = left.filename().string();
        } else if (expected.killed) { // it ended by itself before the kill came
            EXPECT_EQ(exitCode, 0);
            EXPECT_EQ(exchange, saved);
        } else {
            EXPECT_EQ(exitCode, expected.exitCode);
            EXPECT_EQ(exchange, saved);
        }
        const std::string settings = ReadBytes(session.Settings());
        if (expected.settings) {
            EXPECT_EQ(settings, *expected.settings);
        }
        if (expected.settingsContains) {
            EXPECT_NE(settings.find(*expected.settingsContains), std::string::npos) << settings;
        }
        // Nothing else left beside the program: no temporary file of a save, neither this
        // start's nor one an earlier start's kill left (this start's save removed it).
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (!killedOwn.empty() && name.rfind(killedOwn, 0) == 0)
                continue; // no handler sees SIGKILL: the next save's to remove
            EXPECT_TRUE(name == program_.FileName() || name == "JWC_TEMP.TXT" || name == program_.SettingsName())
                << "left behind: " << name;
        }
    }

    // A run without the dialog: a failure says so in a message box of its own (the user who
    // started it from the host sees no console), which the user closes; every file stays.
    void PlayWithoutDialog(const Start& start)
    {
        const Expected& expected = start.expected;
        WriteBytes(folder_ / "JWC_TEMP.TXT", scenario_.host);
        const auto process = program_.Start(folder_, start.args, start.environment);
        if (expected.message) {
            std::vector<std::string> boxes;
            const auto deadline = std::chrono::steady_clock::now() + program_.StartPatience();
            while (boxes.empty() && process->Running() && std::chrono::steady_clock::now() < deadline)
                boxes = program_.WaitForWindows(*process, DialogTitle(), 1, 1s);
            ASSERT_EQ(boxes.size(), 1u) << "no message box";
            if (program_.backend == Backend::Wine) {
                EXPECT_EQ(program_.MessageText(DialogTitle()), *expected.message);
            }
            if (program_.FocusedByTest()) {
                ASSERT_TRUE(Xdotool({"windowfocus", "--sync", boxes[0]}));
            }
            ASSERT_TRUE(Xdotool({"key", "Return"})); // its OK has the focus
        }
        EXPECT_EQ(process->WaitForExit(program_.StartPatience()), expected.exitCode)
            << (expected.message ? "after the message box was closed" : "it waits for something");
        // (unless the run tells the host itself, in the file: then these bytes)
        EXPECT_EQ(ReadBytes(folder_ / "JWC_TEMP.TXT"), expected.exchange.value_or(scenario_.host));
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == program_.FileName() || name == "JWC_TEMP.TXT") << "left behind: " << name;
        }
    }

    // What the program writes without its dialog for these arguments, on a copy of the
    // host's file (once per scenario): with --quiet, the dialog's OK output exactly.
    const std::string& WithoutDialog(const std::vector<std::string>& args)
    {
        if (const auto known = withoutDialog_.find(args); known != withoutDialog_.end())
            return known->second;
        const fs::path other = aside_.path() / "without-dialog";
        fs::create_directories(other);
        fs::copy_file(program_.built, other / program_.FileName(), fs::copy_options::overwrite_existing);
        WriteBytes(other / "JWC_TEMP.TXT", scenario_.host);
        std::vector<std::string> quiet = args;
        quiet.push_back("--quiet");
        const auto process = program_.Start(other, quiet);
        EXPECT_EQ(process->WaitForExit(program_.StartPatience()), 0) << "the run without the dialog";
        return withoutDialog_[args] = ReadBytes(other / "JWC_TEMP.TXT");
    }

    const Program& program_;
    const Scenario& scenario_;
    vemo_test::ScratchDir programFolder_, aside_;
    SmallDisk smallDisk_; // in aside_: unmounted before that goes
    fs::path folder_;     // where the program runs: programFolder_, or on the small disk
    std::map<std::vector<std::string>, std::string> withoutDialog_;
    int kills_ = 0; // starts ended by a kill
};

} // namespace

int main(int argc, char** argv)
{
    // scripts/test gives every test program of the Windows build its report folder as Wine
    // sees it (xml:Z:\...\); this Linux program writes there by the Unix path.
    if (const char* output = std::getenv("GTEST_OUTPUT"); output && std::string(output).rfind("xml:Z:\\", 0) == 0) {
        std::string report = "xml:" + std::string(output + 6);
        std::replace(report.begin(), report.end(), '\\', '/');
        GTEST_FLAG_SET(output, report); // GoogleTest has read the variable already
    }
    testing::InitGoogleTest(&argc, argv);
    static const auto program = ProgramFromArguments(argc, argv);
    if (!program) {
        std::fprintf(stderr, "usage: %s [GoogleTest flags] --qt <vemo> | --wine <Vemo.exe> <wine-run> "
                             "<vemo_hold_file.exe> <vemo_message_text.exe>\n", argv[0]);
        return 2;
    }
    // Scenarios of the other program only are not registered: no test is skipped.
    for (const Scenario& scenario : Scenarios()) {
        if (scenario.only && *scenario.only != program->backend)
            continue;
        testing::RegisterTest("DialogScenario", scenario.name.c_str(), nullptr, program->Name(), __FILE__,
                              __LINE__, [&scenario]() -> testing::Test* {
                                  return new DialogScenario(*program, scenario);
                              });
    }
    return RUN_ALL_TESTS();
}
