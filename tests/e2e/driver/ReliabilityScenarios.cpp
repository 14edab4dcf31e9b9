#include "ReliabilityScenarios.h"

#include "HostFiles.h"
#include "ScenarioSteps.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace vemo_e2e {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace steps;

const std::string kNewer = "lg3\r\nly2\r\nlc1\r\nlt1\r\n0 0 7 7\r\n";
const std::string kRewritten =
    "JWC_TEMP.TXT は読み込んだ後に書き換えられました。新しい内容を消さないよう、このファイルには書き込んでいません";

// One message box after OK (its text read on Wine); its OK ends the program.
Step Message(std::string expected)
{
    return [expected](Session& s) {
        const auto boxes = s.dialog.WaitForMessage(60s);
        ASSERT_EQ(boxes.size(), 1u) << "no message";
        if (s.program.backend == Backend::Wine) {
            EXPECT_EQ(s.program.MessageText(DialogTitle()), expected);
        }
        ASSERT_TRUE(s.dialog.CloseMessage(boxes[0]));
    };
}

// Another program writes the exchange file (in place, or a new file renamed over it) once
// the save has written a part of the new text under its temporary name: after the last
// look at the file that a save before the flush had.
Step RewriteWhileSaving(bool byRename)
{
    return [byRename](Session& s) {
        const auto deadline = std::chrono::steady_clock::now() + s.program.StartPatience();
        FolderChanges changes(s.folder);
        bool rewritten = false;
        while (!rewritten && s.process.Running() && std::chrono::steady_clock::now() < deadline) {
            auto temporary = TemporaryFiles(s.folder);
            std::error_code error;
            if (!temporary.empty() && fs::file_size(temporary[0], error) > (1u << 20) && !error) {
                if (byRename) {
                    vemo_test::WriteBytes(s.aside / "newer.txt", kNewer);
                    fs::copy_file(s.aside / "newer.txt", s.folder / "newer.txt");
                    fs::rename(s.folder / "newer.txt", s.Exchange());
                } else {
                    vemo_test::WriteBytes(s.Exchange(), kNewer);
                }
                rewritten = !TemporaryFiles(s.folder).empty();
                ASSERT_TRUE(rewritten) << "the save ended before the file was rewritten";
            }
            if (!rewritten)
                changes.Wait(100ms);
        }
        ASSERT_TRUE(rewritten) << "no save seen";
    };
}

// Another run, without the dialog, saves the exchange file while the dialog is open.
Step AnotherRunSaves(std::vector<std::string> args)
{
    return [args](Session& s) {
        auto other = s.program.Start(s.folder, args);
        ASSERT_TRUE(other);
        ASSERT_EQ(other->WaitForExit(s.program.StartPatience()), 0) << "the other run failed";
    };
}

// The dialog's caption row on the display, and at least half of the dialog.
Step ExpectOnScreen()
{
    return [](Session& s) {
        const auto frame = s.dialog.Frame();
        const auto screen = Xdotool({"getdisplaygeometry"});
        ASSERT_TRUE(frame && screen);
        const int width = std::stoi(*screen), height = std::stoi(screen->substr(screen->find(' ') + 1));
        EXPECT_GE(frame->top, 0);
        EXPECT_LE(frame->top + 20, height);
        const int shownWidth = std::min(frame->left + frame->width, width) - std::max(frame->left, 0);
        const int shownHeight = std::min(frame->top + frame->height, height) - frame->top;
        EXPECT_GE(2 * int64_t(shownWidth) * shownHeight, int64_t(frame->width) * frame->height)
            << frame->left << ", " << frame->top;
    };
}

// Saved at (left, top) by hand or by a broken program: on the screen all the same, and the
// settings keep the numbers (the user did not move the dialog).
Scenario HostileSavedPosition(const std::string& name, const std::string& left, const std::string& top)
{
    return {.name = "AHostileSavedPositionComesUpOnTheScreen" + name,
            .host = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n",
            .settings = Settings(left, top, "4"),
            .starts = {{.steps = {ExpectOnScreen(), Keys({"Escape"})}, .expected = {.settings = Settings(left, top, "4")}}}};
}

Scenario RewrittenWhileSaving(bool byRename)
{
    // A million points: tens of megabytes to write.
    return {.name = byRename ? "AFileRenamedOverTheExchangeFileWhileSavingIsKept"
                             : "AnExchangeFileRewrittenInPlaceWhileSavingIsKept",
            .host = ManyLines(100),
            .starts = {{.steps = {Keys({"ctrl+a"}), Type("10000"), Keys({"Return"}), RewriteWhileSaving(byRename),
                                  Message(kRewritten)},
                        .expected = {.exitCode = 1, .exchange = kNewer}}}};
}

} // namespace

std::vector<Scenario> ReliabilityScenarios()
{
    const std::string line = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n";
    const std::string max = std::to_string(INT_MAX), min = std::to_string(INT_MIN);
    return {
        RewrittenWhileSaving(false),
        RewrittenWhileSaving(true),

        // Two runs on one folder, both of the file the host wrote: the run without the
        // dialog saves first; OK in the dialog then finds the file changed and leaves it.
        {.name = "OfTwoRunsOnOneFolderTheSecondLeavesTheFirstOnesFile",
         .host = line,
         .starts = {{.steps = {AnotherRunSaves({"--count", "3", "--quiet"}), Keys({"ctrl+a"}), Type("4"),
                               Keys({"Return"}), Message(kRewritten)},
                     .expected = {.exitCode = 1, .withoutDialog = {"--count", "3"}}}}},

        // Whatever numbers the settings file holds for the position, the dialog comes up
        // on the screen: the ends of int, and the top that once put the Windows dialog at
        // y = -32746, off every screen, at every start.
        HostileSavedPosition("IntMax", max, max),
        HostileSavedPosition("IntMin", min, min),
        HostileSavedPosition("FarDown", "0", "2147483629"),
        HostileSavedPosition("FarLeftDown", min, max),
    };
}

} // namespace vemo_e2e
