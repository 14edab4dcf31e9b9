// The dialog's details in the real vemo: unfolded and driven by the keyboard alone, then
// the exchange file compared with what the same program writes without the dialog.
#include "DesktopTest.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace vemo_e2e;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;

const std::string kTitle = "Vemo - 分割点";
// Two lines that meet, a circle, a half circle and a tilted half ellipse.
const std::string kHostFile = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n10 0 10 10\r\n"
                              "ci 5 5 2\r\nci 20 0 5 0 180 1 0\r\nci 40 0 8 0 180 0.5 30\r\n";

// Stands in the key lists for the user's look at the details having appeared: keys pressed
// while the window is still growing lose their Alt under Xvfb, which no user could do.
const std::string kUnfolded = "(unfolded)";
constexpr int kFoldedHeight = 83;

bool WaitUntilUnfolded(const std::string& window)
{
    for (int i = 0; i < 200; ++i) {
        const auto size = WindowGeometry(window);
        if (size && size->height > kFoldedHeight)
            return true;
    }
    return false;
}

bool Keys(const std::string& window, const std::vector<std::string>& keys)
{
    if (!Xdotool({"windowfocus", "--sync", window}))
        return false;
    for (const std::string& key : keys) {
        if (key == kUnfolded) {
            if (!WaitUntilUnfolded(window))
                return false;
            continue;
        }
        // One at a time: a dialog that grows or opens a message must see each key in turn.
        if (!Xdotool({"key", key}))
            return false;
    }
    return true;
}

class VemoDetailsGui : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (!Ready())
            return;
        std::filesystem::copy_file(VEMO_PROGRAM, dir / "vemo");
    }

    std::filesystem::path Exchange() const { return dir / "JWC_TEMP.TXT"; }
    std::filesystem::path Settings() const { return dir / "vemo.dat"; }

    std::string Open(Process& vemo)
    {
        const auto windows = WaitForWindows(vemo.pid(), kTitle, 1);
        if (windows.empty()) {
            ADD_FAILURE() << "no dialog appeared";
            return {};
        }
        Xdotool({"windowfocus", "--sync", windows.front()});
        return windows.front();
    }

    // What vemo writes without the dialog for these arguments, on a copy of the host file.
    std::string WithoutDialog(const std::vector<std::string>& args)
    {
        const auto other = dir / "without-dialog";
        std::filesystem::create_directories(other);
        WriteBytes(other / "JWC_TEMP.TXT", kHostFile);
        std::string command = (dir / "vemo").string();
        for (const std::string& a : args)
            command += " " + a;
        command += " " + other.string() + " >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadBytes(other / "JWC_TEMP.TXT");
    }

    vemo_test::ScratchDir dir;
};

TEST_F(VemoDetailsGui, EveryOptionChosenByKeyboardGivesWhatTheDivisionStepWrites)
{
    struct Case {
        const char* name;
        std::vector<std::string> keys; // from the start, focus in the count box
        std::vector<std::string> args; // the same run without the dialog
    } cases[] = {
        // Tab keeps the classic order: box, OK, Cancel; then the toggle and the details.
        {"Tab and space: end points",
         {"Tab", "Tab", "Tab", "space", kUnfolded, "Tab", "Tab", "Tab", "space", "Tab", "Tab",
          "ctrl+a", "3", "Return"},
         {"--count", "3", "--ends"}},
        {"Tab and space: pitch by the arrow key, chains",
         {"Tab", "Tab", "Tab", "space", kUnfolded, "Tab", "Right", "Tab", "Tab", "Tab", "space", "Tab",
          "ctrl+a", "4", "Return"},
         {"--pitch", "4", "--chains"}},
        {"mnemonics: arc length",
         {"alt+d", kUnfolded, "alt+e", "Tab", "Tab", "Tab", "ctrl+a", "5", "Return"},
         {"--count", "5", "--arc-length"}},
        {"mnemonics: pitch and everything",
         {"alt+d", kUnfolded, "alt+p", "alt+e", "alt+t", "alt+j", "Tab", "ctrl+a", "3", "period", "5",
          "Return"},
         {"--pitch", "3.5", "--arc-length", "--ends", "--chains"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Exchange(), kHostFile);
        std::filesystem::remove(Settings());
        Process vemo(dir / "vemo");
        const std::string window = Open(vemo);
        ASSERT_FALSE(window.empty());
        ASSERT_TRUE(Keys(window, c.keys));
        EXPECT_EQ(vemo.WaitForExit(), 0);
        EXPECT_EQ(ReadBytes(Exchange()), WithoutDialog(c.args));
    }
}

TEST_F(VemoDetailsGui, UnfoldingGrowsTheDialogBelowTheClassicOne)
{
    WriteBytes(Exchange(), kHostFile);
    Process vemo(dir / "vemo");
    const std::string window = Open(vemo);
    ASSERT_FALSE(window.empty());
    auto size = WindowGeometry(window);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 238);
    EXPECT_EQ(size->height, kFoldedHeight);
    ASSERT_TRUE(Keys(window, {"alt+d"}));
    for (int i = 0; i < 100 && size && size->height == kFoldedHeight; ++i)
        size = WindowGeometry(window);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 238);
    EXPECT_EQ(size->height, kFoldedHeight + 266);
    ASSERT_TRUE(Keys(window, {"Escape"}));
    EXPECT_EQ(vemo.WaitForExit(), 0);
    EXPECT_EQ(ReadBytes(Exchange()), kHostFile);
    // Unfolded is remembered.
    EXPECT_NE(ReadBytes(Settings()).find("\r\ndetails=1\r\n"), std::string::npos);
}

TEST_F(VemoDetailsGui, AfterARejectedPitchTypingReplacesIt)
{
    WriteBytes(Exchange(), kHostFile);
    Process vemo(dir / "vemo");
    const std::string window = Open(vemo);
    ASSERT_FALSE(window.empty());
    // 10 / 0.0005: twenty thousand points on one line.
    ASSERT_TRUE(Keys(window, {"alt+d", kUnfolded, "alt+p", "Tab", "Tab", "Tab", "Tab", "ctrl+a", "0", "period",
                              "0", "0", "0", "5", "Return"}));
    const auto both = WaitForWindows(vemo.pid(), kTitle, 2);
    ASSERT_EQ(both.size(), 2u) << "no message";
    const std::string box = both[0] == window ? both[1] : both[0];
    ASSERT_TRUE(Keys(box, {"Return"}));
    ASSERT_EQ(WaitForWindows(vemo.pid(), kTitle, 1).size(), 1u);
    EXPECT_TRUE(vemo.Running());
    ASSERT_TRUE(Keys(window, {"2", "Return"})); // replaces the selected 0.0005
    EXPECT_EQ(vemo.WaitForExit(), 0);
    EXPECT_EQ(ReadBytes(Exchange()), WithoutDialog({"--pitch", "2"}));
}

} // namespace
