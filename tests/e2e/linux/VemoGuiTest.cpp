// The real vemo in a real window: started beside an exchange file, driven with the keys
// and the mouse through xdotool, then its files are checked byte for byte.
#include "DesktopTest.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace vemo_e2e;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;

const std::string kTitle = "Vemo - 分割点";
const std::string kBom = "\xEF\xBB\xBF";
const std::string kHostFile = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n";

// Centres of the buttons in the window, from the form's layout.
constexpr int kOkX = 46, kCancelX = 165, kButtonY = 63;

// Real key strokes (XTEST) into the window, which first takes the input focus as a
// click on it would.
void Keys(const std::string& window, std::initializer_list<std::string> keys)
{
    ASSERT_TRUE(Xdotool({"windowfocus", "--sync", window})) << "cannot focus " << window;
    std::vector<std::string> args{"key"};
    args.insert(args.end(), keys);
    ASSERT_TRUE(Xdotool(args)) << "xdotool key failed";
}

void Click(const std::string& window, int x, int y)
{
    ASSERT_TRUE(Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y),
                         "click", "1"}));
}

class VemoGui : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (!Ready())
            return;
        std::filesystem::copy_file(VEMO_PROGRAM, Program());
    }

    std::filesystem::path Program() const { return dir / "vemo"; }
    std::filesystem::path Exchange() const { return dir / "JWC_TEMP.TXT"; }
    std::filesystem::path Settings() const { return dir / "vemo.dat"; }

    // Waits for the started program's dialog; the dialog gets the keyboard. Empty when
    // none appeared, with what is known about the program reported.
    std::string Open(Process& vemo)
    {
        const auto windows = WaitForWindows(vemo.pid(), kTitle, 1);
        if (windows.empty()) {
            if (vemo.Running())
                ADD_FAILURE() << "vemo runs but shows no dialog";
            else
                ADD_FAILURE() << "vemo ended with " << vemo.WaitForExit().value_or(-1)
                              << " before its dialog appeared";
            return {};
        }
        Xdotool({"windowfocus", "--sync", windows.front()});
        return windows.front();
    }

    void TypeCount(const std::string& window, const std::string& text)
    {
        Keys(window, {"ctrl+a", "BackSpace"});
        if (!text.empty()) {
            ASSERT_TRUE(Xdotool({"type", text}));
        }
    }

    vemo_test::ScratchDir dir;
};

struct Way {
    const char* name;
    std::function<void(const std::string& window)> act;
};

TEST_F(VemoGui, OkWithAValidCountRewritesTheExchangeFile)
{
    const Way ways[] = {
        {"Enter", [](const std::string& w) { Keys(w, {"Return"}); }},
        {"Alt+Y", [](const std::string& w) { Keys(w, {"alt+y"}); }},
        {"OK button", [](const std::string& w) { Click(w, kOkX, kButtonY); }},
        {"Tab to OK, Enter", [](const std::string& w) { Keys(w, {"Tab", "Return"}); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        WriteBytes(Exchange(), kHostFile);
        std::filesystem::remove(Settings());
        Process vemo(Program());
        const std::string window = Open(vemo);
        ASSERT_FALSE(window.empty()) << "no dialog appeared";
        TypeCount(window, "4");
        way.act(window);
        EXPECT_EQ(vemo.WaitForExit(), 0);
        EXPECT_EQ(ReadBytes(Exchange()),
                  "bz\r\nlg0\r\nly1\r\nlc2\r\nlt1\r\npt 2.5 0\r\npt 5 0\r\npt 7.5 0\r\n");
        EXPECT_EQ(ReadBytes(Settings()), kBom + "50\r\n50\r\n4\r\n");
    }
}

TEST_F(VemoGui, EveryOtherWayOfClosingLeavesTheExchangeFileAlone)
{
    // As the host might write it: LF only, no last break, a CP932 layer name.
    const std::string host = "lg1\nlyn\x90\x7d\x96\xca\n0 0 10 0\nci 5 5 2";
    const Way ways[] = {
        {"Esc", [](const std::string& w) { Keys(w, {"Escape"}); }},
        {"Alt+N", [](const std::string& w) { Keys(w, {"alt+n"}); }},
        {"Cancel button", [](const std::string& w) { Click(w, kCancelX, kButtonY); }},
        {"Tab to Cancel, Enter", [](const std::string& w) { Keys(w, {"Tab", "Tab", "Return"}); }},
        {"close box", [](const std::string& w) { ASSERT_TRUE(PressCloseBox(w)); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        WriteBytes(Exchange(), host);
        std::filesystem::remove(Settings());
        Process vemo(Program());
        const std::string window = Open(vemo);
        ASSERT_FALSE(window.empty()) << "no dialog appeared";
        TypeCount(window, "5");
        way.act(window);
        EXPECT_EQ(vemo.WaitForExit(), 0);
        EXPECT_EQ(ReadBytes(Exchange()), host);
        EXPECT_EQ(ReadBytes(Settings()), kBom + "50\r\n50\r\n5\r\n");
    }
}

TEST_F(VemoGui, CountOutOfRangeShowsTheMessageAndKeepsTheDialogOpen)
{
    WriteBytes(Exchange(), kHostFile);
    Process vemo(Program());
    const std::string window = Open(vemo);
    ASSERT_FALSE(window.empty()) << "no dialog appeared";
    TypeCount(window, "10001");
    Keys(window, {"Return"});

    // The message box carries the application's title too: a second window appears.
    const auto both = WaitForWindows(vemo.pid(), kTitle, 2);
    ASSERT_EQ(both.size(), 2u) << "no message box";
    const std::string box = both[0] == window ? both[1] : both[0];
    Keys(box, {"Return"});
    EXPECT_EQ(WaitForWindows(vemo.pid(), kTitle, 1), std::vector<std::string>{window});
    EXPECT_TRUE(vemo.Running());

    // Closing after the rejected OK is a Cancel.
    ASSERT_TRUE(PressCloseBox(window));
    EXPECT_EQ(vemo.WaitForExit(), 0);
    EXPECT_EQ(ReadBytes(Exchange()), kHostFile);
    EXPECT_EQ(ReadBytes(Settings()), kBom + "50\r\n50\r\n10001\r\n");
}

TEST_F(VemoGui, NextStartRestoresPositionAndCount)
{
    WriteBytes(Exchange(), kHostFile);
    {
        Process vemo(Program());
        const std::string window = Open(vemo);
        ASSERT_FALSE(window.empty()) << "no dialog appeared";
        const auto at = WindowGeometry(window);
        ASSERT_TRUE(at);
        EXPECT_EQ(at->left, 50);
        EXPECT_EQ(at->top, 50);
        EXPECT_EQ(at->width, 238);
        EXPECT_EQ(at->height, 83);
        TypeCount(window, "7");
        ASSERT_TRUE(Xdotool({"windowmove", "--sync", window, "300", "200"}));
        Keys(window, {"Escape"});
        EXPECT_EQ(vemo.WaitForExit(), 0);
    }
    EXPECT_EQ(ReadBytes(Settings()), kBom + "300\r\n200\r\n7\r\n");
    EXPECT_EQ(ReadBytes(Exchange()), kHostFile);

    Process vemo(Program());
    const std::string window = Open(vemo);
    ASSERT_FALSE(window.empty()) << "no dialog appeared";
    const auto at = WindowGeometry(window);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->left, 300);
    EXPECT_EQ(at->top, 200);
    Keys(window, {"Return"}); // the restored count, 7: six points on the line
    EXPECT_EQ(vemo.WaitForExit(), 0);
    EXPECT_EQ(ReadBytes(Exchange()),
              "bz\r\nlg0\r\nly1\r\nlc2\r\nlt1\r\n"
              "pt 1.42857142857143 0\r\npt 2.85714285714286 0\r\npt 4.28571428571429 0\r\n"
              "pt 5.71428571428571 0\r\npt 7.14285714285714 0\r\npt 8.57142857142857 0\r\n");
}

TEST_F(VemoGui, DialogLooksAsDesignedWhateverTheScaling)
{
    // A user's scaling settings do not scale the design: one design pixel is one pixel.
    Process vemo(Program(), {"QT_SCALE_FACTOR=2", "QT_ENABLE_HIGHDPI_SCALING=1",
                             "QT_SCREEN_SCALE_FACTORS=2", "QT_FONT_DPI=192"});
    const std::string window = Open(vemo);
    ASSERT_FALSE(window.empty()) << "no dialog appeared";
    EXPECT_EQ(Xdotool({"getwindowname", window}), kTitle + "\n");
    const auto size = WindowGeometry(window);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 238);
    EXPECT_EQ(size->height, 83);
    // Money green inside both panels (between the box and the details toggle), white and
    // grey bevels at their edges, a white box.
    const auto colours = PixelColours(window, {{141, 20}, {235, 60}, {0, 0}, {237, 41},
                                               {0, 42}, {237, 82}, {120, 20}});
    const std::vector<std::string> expected{"192,220,192", "192,220,192", "255,255,255",
                                            "160,160,160", "255,255,255", "160,160,160",
                                            "255,255,255"};
    EXPECT_EQ(colours, expected);
    Keys(window, {"Escape"});
    EXPECT_EQ(vemo.WaitForExit(), 0);
}

// A position saved on a monitor that is gone (the virtual screen is 1280 wide): the dialog
// comes up on the screen, and the settings keep the position unless the user moves it.
TEST_F(VemoGui, AnOffScreenPositionComesUpOnTheScreen)
{
    WriteBytes(Exchange(), kHostFile);
    WriteBytes(Settings(), kBom + "5000\r\n200\r\n4\r\n");
    {
        Process vemo(Program());
        const std::string window = Open(vemo);
        ASSERT_FALSE(window.empty()) << "no dialog appeared";
        const auto at = WindowGeometry(window);
        ASSERT_TRUE(at);
        EXPECT_EQ(at->left + at->width, 1280);
        EXPECT_EQ(at->top, 200);
        Keys(window, {"Escape"});
        EXPECT_EQ(vemo.WaitForExit(), 0);
    }
    EXPECT_EQ(ReadBytes(Settings()), kBom + "5000\r\n200\r\n4\r\n");

    Process vemo(Program());
    const std::string window = Open(vemo);
    ASSERT_FALSE(window.empty()) << "no dialog appeared";
    ASSERT_TRUE(Xdotool({"windowmove", "--sync", window, "400", "300"}));
    Keys(window, {"Escape"});
    EXPECT_EQ(vemo.WaitForExit(), 0);
    EXPECT_EQ(ReadBytes(Settings()), kBom + "400\r\n300\r\n4\r\n");
}

} // namespace
