#include "Scenarios.h"

#include "HostFiles.h"
#include "ScenarioSteps.h"
#include "ReliabilityScenarios.h"
#include "TestFiles.h"
#include "app/dialog/Form1Design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

namespace vemo_e2e {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace steps;

const std::string kLine = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n";
const std::string kLineBy4 = "lg0\r\nly1\r\nlc2\r\nlt1\r\npt 2.5 0\r\npt 5 0\r\npt 7.5 0\r\n";
// As the host might write it: LF only, no last break, a CP932 layer name.
const std::string kLfHost = "lg1\nlyn\x90\x7d\x96\xca\n0 0 10 0\nci 5 5 2";
// A CP932 file with Japanese layer and font names.
const std::string kJapaneseNames = "lg0\r\nly1\r\nlyn\"\x95\xc7 \x95\\\x83\\\r\nlc2\r\nlt1\r\n"
                                   "cn$\x82l\x82r\x83S\x83V\x83" "b\x83N\r\n0 0 10 0\r\n";
// Two lines that meet, a circle, a half circle and a tilted half ellipse.
const std::string kShapes = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n10 0 10 10\r\n"
                            "ci 5 5 2\r\nci 20 0 5 0 180 1 0\r\nci 40 0 8 0 180 0.5 30\r\n";

// The box keeps a rejected text: select it all and type over it.
Step Retype(std::string text)
{
    return [text](Session& s) {
        ASSERT_TRUE(s.dialog.Keys({"ctrl+a"}));
        ASSERT_TRUE(s.dialog.Type(text));
    };
}

Step Click(std::string_view control)
{
    return [control](Session& s) { ASSERT_TRUE(s.dialog.Click(control)) << "no click"; };
}

Step CloseBox()
{
    return [](Session& s) { ASSERT_TRUE(s.dialog.CloseBox()) << "close box not pressed"; };
}

Step MoveTo(int left, int top)
{
    return [=](Session& s) { ASSERT_TRUE(s.dialog.MoveTo(left, top)) << "the dialog did not move"; };
}

Step ExpectPosition(int left, int top)
{
    return [=](Session& s) {
        const auto frame = s.dialog.Frame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->left, left);
        EXPECT_EQ(frame->top, top);
    };
}

// Saved on a monitor that is gone: the dialog comes up at the right edge of the screen.
Step ExpectAtRightScreenEdge(int top)
{
    return [=](Session& s) {
        const auto frame = s.dialog.Frame();
        const auto screen = Xdotool({"getdisplaygeometry"});
        ASSERT_TRUE(frame && screen);
        EXPECT_EQ(frame->left + frame->width, std::stoi(*screen));
        EXPECT_EQ(frame->top, top);
    };
}

// A count the dialog rejects: its message comes up over it, Enter closes it, and the
// dialog stays open.
Step RejectedMessage()
{
    return [](Session& s) {
        const auto boxes = s.dialog.WaitForMessage();
        ASSERT_EQ(boxes.size(), 1u) << "no message";
        ASSERT_TRUE(s.dialog.DismissMessage(boxes[0]))
            << "the message did not close, or the dialog went with it";
        EXPECT_TRUE(s.process.Running());
    };
}

Step ExpectNoSettingsYet()
{
    return [](Session& s) { EXPECT_FALSE(fs::exists(s.Settings())) << "written while open"; };
}

// Unfolding grows the window below the classic dialog by the details, at the same width
// (Wine's frame turns into a sizing one, a pixel wider all round).
Step ExpectUnfoldedBelow()
{
    return [](Session& s) {
        const auto folded = s.dialog.Frame();
        const auto foldedClient = s.dialog.ClientSize();
        ASSERT_TRUE(folded && foldedClient);
        ASSERT_TRUE(s.dialog.Keys({"alt+d", kUnfolded}));
        const auto unfolded = s.dialog.Frame();
        const auto unfoldedClient = s.dialog.ClientSize();
        ASSERT_TRUE(unfolded && unfoldedClient);
        const auto& design = app::Form1Design();
        EXPECT_EQ(foldedClient->x, design.clientWidth);
        EXPECT_EQ(foldedClient->y, design.clientHeight);
        EXPECT_EQ(unfoldedClient->x, design.clientWidth);
        EXPECT_EQ(unfoldedClient->y, design.unfoldedClientHeight);
        EXPECT_EQ(unfolded->top, folded->top);
        EXPECT_EQ(unfolded->left, folded->left);
    };
}

// The client area of the dialog: its design's unfolded size grown by (dx, dy).
Step ExpectUnfoldedGrownBy(int dx, int dy)
{
    return [=](Session& s) {
        const auto client = s.dialog.ClientSize();
        ASSERT_TRUE(client);
        const auto& design = app::Form1Design();
        EXPECT_EQ(client->x, design.clientWidth + dx);
        EXPECT_EQ(client->y, design.unfoldedClientHeight + dy);
    };
}

Step ResizeBy(int dx, int dy)
{
    return [=](Session& s) { ASSERT_TRUE(s.dialog.ResizeBy(dx, dy)) << "the dialog did not take the size"; };
}

// The red dot in the preview, on the screen, where the first look saw it.
struct DotTrack {
    std::optional<std::pair<double, double>> first;
};

Step SeeDot(std::shared_ptr<DotTrack> track)
{
    return [track](Session& s) {
        std::optional<std::pair<double, double>> dot;
        for (int i = 0; i < 50 && !dot; ++i) {
            dot = s.dialog.DotCentre(app::kPreview);
            if (!dot)
                std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(dot) << "no dot in the preview";
        track->first = dot;
    };
}

// The dot moved to `expected` (screen pixels from its first place), within a pixel and a half.
Step ExpectDotMovedBy(std::shared_ptr<DotTrack> track, double dx, double dy)
{
    return [=](Session& s) {
        ASSERT_TRUE(track->first);
        std::optional<std::pair<double, double>> dot;
        // The preview follows the mouse within a moment.
        for (int i = 0; i < 50; ++i) {
            dot = s.dialog.DotCentre(app::kPreview);
            if (dot && std::abs(dot->first - track->first->first - dx) <= 1.5
                && std::abs(dot->second - track->first->second - dy) <= 1.5)
                break;
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(dot) << "the dot left the preview";
        EXPECT_NEAR(dot->first - track->first->first, dx, 1.5);
        EXPECT_NEAR(dot->second - track->first->second, dy, 1.5);
    };
}

Step Wheel(std::string_view control, Point offset, int clicks)
{
    return [=](Session& s) { ASSERT_TRUE(s.dialog.Wheel(control, offset, clicks)); };
}

Step Drag(std::string_view control, Point offset, Point by)
{
    return [=](Session& s) { ASSERT_TRUE(s.dialog.Drag(control, offset, by)); };
}

Step DoubleClick(std::string_view control, Point offset)
{
    return [=](Session& s) { ASSERT_TRUE(s.dialog.DoubleClick(control, offset)); };
}

// A pixel of the grown preview near its bottom right corner is the picture's paper.
Step ExpectPreviewReaches(int dx, int dy)
{
    return [=](Session& s) {
        const Point centre = ControlCentre(app::kPreview);
        const auto& design = app::Form1Design();
        int width = 0, height = 0;
        for (const auto& c : design.controls)
            if (c.name == app::kPreview) {
                width = c.bounds.width;
                height = c.bounds.height;
            }
        const Point offset = s.dialog.ClientOffset();
        const int x = offset.x + centre.x - width / 2 + width + dx - 4;
        const int y = offset.y + centre.y - height / 2 + height + dy - 4;
        // The window may take a moment to paint its new size.
        const std::vector<std::string> paper{"255,255,255"};
        std::vector<std::string> seen;
        for (int i = 0; i < 50 && seen != paper; ++i) {
            if (i > 0)
                std::this_thread::sleep_for(100ms);
            seen = PixelColours(s.dialog.Window(), {{x, y}});
        }
        EXPECT_EQ(seen, paper);
    };
}

// Pixels of the client area (x, y, "r,g,b" or kShadow).
const std::string kShadow = "the program's bevel shadow";
struct Pixel {
    int x, y;
    std::string colour;
};
Step ExpectColours(std::vector<Pixel> pixels)
{
    return [pixels](Session& s) {
        std::vector<std::pair<int, int>> at;
        std::vector<std::string> expected;
        for (const Pixel& p : pixels) {
            at.emplace_back(s.dialog.ClientOffset().x + p.x, s.dialog.ClientOffset().y + p.y);
            expected.push_back(p.colour == kShadow ? s.program.BevelShadow() : p.colour);
        }
        EXPECT_EQ(PixelColours(s.dialog.Window(), at), expected);
    };
}

// After OK the save does not happen: one message box says why, its OK ends the program.
// Its text is read through the Windows helper (a Qt message box has no such reader here:
// there the box is only seen and closed).
Step SaveMessage(std::string expected)
{
    return [expected](Session& s) {
        const auto boxes = s.dialog.WaitForMessage();
        ASSERT_EQ(boxes.size(), 1u) << "no message";
        if (s.program.backend == Backend::Wine) {
            EXPECT_EQ(s.program.MessageText(DialogTitle()), expected);
        }
        ASSERT_TRUE(s.dialog.CloseMessage(boxes[0]));
    };
}

Step SaveFailedMessage(std::string reason)
{
    return SaveMessage("JWC_TEMP.TXT に書き込めませんでした（" + reason + "）");
}

// Another program writes the exchange file while the dialog is open.
Step RewriteExchange(std::string bytes)
{
    return [bytes](Session& s) { vemo_test::WriteBytes(s.Exchange(), bytes); };
}

// kill -9 (or another signal) of the process that shows the dialog once the new exchange
// file under its temporary name holds `fraction` of its bytes (1: all of them, maybe
// already renamed). A temporary file an earlier start left is not this save's.
Step KillWhileSaving(double fraction, int signal = SIGKILL)
{
    return [fraction, signal](Session& s) {
        ASSERT_GT(s.dialog.ProcessId(), 0) << "the dialog's window names no process";
        const auto bytes = static_cast<std::uintmax_t>(fraction * static_cast<double>(s.saved.size()));
        const auto deadline = std::chrono::steady_clock::now() + s.program.StartPatience();
        std::optional<std::uintmax_t> written;
        // A look after each of the program's writes (it writes in pieces), and
        // sleep in between: the program and the driver share two cores. The patience
        // only bounds the wait for the program's end, which the folder does not show.
        FolderChanges changes(s.folder);
        for (bool first = true; s.process.Running() && std::chrono::steady_clock::now() < deadline; first = false) {
            if (!first)
                changes.Wait(100ms);
            auto temporary = TemporaryFiles(s.folder);
            std::erase_if(temporary, [&](const fs::path& file) {
                return std::find(s.leftBefore.begin(), s.leftBefore.end(), file) != s.leftBefore.end();
            });
            if (temporary.empty() && written)
                break; // it has taken the exchange file's name
            std::error_code error;
            const auto size = temporary.empty() ? 0 : fs::file_size(temporary[0], error);
            if (!temporary.empty() && !error) {
                written = size;
                if (size >= bytes)
                    break;
            }
        }
        ASSERT_TRUE(written) << "no temporary file before the program ended";
        // Near the end the program may finish first, on a busy machine even a little
        // before: the runner then expects a whole save.
        if (s.process.Running()) {
            ASSERT_EQ(kill(s.dialog.ProcessId(), signal), 0);
            std::cout << "killed by " << strsignal(signal) << " with " << *written << " of " << s.saved.size()
                      << " bytes written\n";
        }
    };
}

// The file was read, then made read-only (as the user may, or a backup tool). Wine shows
// a file without write permission as read-only.
Step MakeReadOnly()
{
    return [](Session& s) {
        fs::permissions(s.Exchange(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        s.atEnd.push_back([exchange = s.Exchange()] {
            fs::permissions(exchange, fs::perms::owner_write, fs::perm_options::add);
        });
    };
}

// Another program opens the exchange file without sharing it while the dialog is open.
Step HoldExchangeFile()
{
    return [](Session& s) {
        const fs::path log = s.aside / "holder.log", release = s.aside / "release";
        auto holder = std::make_shared<Process>(
            std::vector<std::string>{"/bin/sh", "-c", "log=$1; shift; exec \"$@\" >\"$log\" 2>&1", "sh", log.string(),
                                     s.program.wineRun.string(), s.program.holdFile.string(),
                                     WinePath(s.Exchange()), WinePath(release)});
        auto said = [&] {
            std::ifstream in(log);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        for (int i = 0; i < 600 && said().find("held") == std::string::npos && holder->Running(); ++i)
            std::this_thread::sleep_for(100ms);
        ASSERT_NE(said().find("held"), std::string::npos) << "vemo_hold_file did not take the file: " << said();
        s.atEnd.push_back([holder, release] {
            std::ofstream{release};
            EXPECT_EQ(holder->WaitForExit(60s), 0) << "vemo_hold_file";
        });
    };
}

Expected AsHostWrote(const std::string& settings)
{
    return {.settings = settings};
}

Expected Rewritten(const std::string& exchange, const std::string& settings)
{
    return {.exchange = exchange, .settings = settings};
}

Expected AsWithoutDialog(std::vector<std::string> args)
{
    return {.withoutDialog = std::move(args)};
}

Scenario OkBy(std::string way, std::vector<Step> confirm)
{
    // The typed count replaces the preselected one; the settings remember the first-start
    // position.
    std::vector<Step> steps{ExpectPosition(50, 50), Type("4")};
    steps.insert(steps.end(), confirm.begin(), confirm.end());
    return {.name = "OkBy" + way,
            .host = kLine,
            .starts = {{.steps = steps, .expected = Rewritten(kLineBy4, Settings("50", "50", "4"))}}};
}

Scenario CancelBy(std::string way, std::vector<Step> cancel, std::optional<Backend> only = {})
{
    std::vector<Step> steps{Type("abc")};
    steps.insert(steps.end(), cancel.begin(), cancel.end());
    return {.name = "CancelBy" + way,
            .host = kLfHost,
            .starts = {{.steps = steps, .expected = AsHostWrote(Settings("50", "50", "abc"))}},
            .only = only};
}

// The details chosen by keyboard alone (keys from the start, the focus in the count box):
// the exchange file must be what the same program writes without its dialog.
Scenario Details(std::string name, std::vector<std::string> keys, std::vector<std::string> args)
{
    return {.name = "Details" + name,
            .host = kShapes,
            .starts = {{.steps = {Keys(std::move(keys))}, .expected = AsWithoutDialog(std::move(args))}}};
}

Scenario KilledWhileSaving()
{
    const std::vector<std::string> count{"--count", "10000"}; // half a million points
    Scenario scenario{.name = "AKillWhileSavingLeavesTheOldFileOrTheNewOne",
                      .host = ManyLines(50),
                      .starts = {{.steps = {Retype("10000"), Keys({"Return"})}, .expected = AsWithoutDialog(count)}}};
    for (int tenth = 0; tenth <= 10; ++tenth)
        scenario.starts.push_back({.steps = {Retype("10000"), Keys({"Return"}), KillWhileSaving(tenth / 10.0)},
                                   .expected = {.withoutDialog = count, .killed = true}});
    // Whatever the last kill left, this save removes.
    scenario.starts.push_back({.steps = {Retype("10000"), Keys({"Return"})}, .expected = AsWithoutDialog(count)});
    return scenario;
}

// SIGTERM, SIGINT and SIGHUP half way through the save: the program still ends by the
// signal, the old file stays, and the temporary file is gone at once. Vemo.exe: Wine
// turns these signals into its own ends of the process (the kill above plays there).
Scenario SignalledWhileSaving()
{
    const std::vector<std::string> count{"--count", "10000"};
    Scenario scenario{.name = "ASignalWhileSavingLeavesNoTemporaryFile", .host = ManyLines(50), .only = Backend::Qt};
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        scenario.starts.push_back({.steps = {Retype("10000"), Keys({"Return"}), KillWhileSaving(0.5, signal)},
                                   .expected = {.withoutDialog = count, .killed = true, .signal = signal}});
    return scenario;
}

std::vector<Scenario> Table()
{
    auto dots = std::make_shared<DotTrack>();
    using app::kButton1;
    using app::kButton2;
    std::vector<Scenario> table{
        OkBy("Enter", {Keys({"Return"})}),
        OkBy("AltY", {Keys({"alt+y"})}),
        OkBy("ClickingOk", {Click(kButton1)}),
        OkBy("TabToOkAndEnter", {Keys({"Tab", "Return"})}),

        CancelBy("Escape", {Keys({"Escape"})}),
        CancelBy("AltN", {Keys({"alt+n"})}),
        CancelBy("ClickingCancel", {Click(kButton2)}),
        CancelBy("TabTabAndEnter", {Keys({"Tab", "Tab", "Return"})}), // Enter presses the focused Cancel
        CancelBy("CloseBox", {CloseBox()}),
        // Alt+F4 and the system menu are the window manager's; Wine's unmanaged windows
        // have them from Wine, Qt's windows on a bare X display from nobody.
        CancelBy("AltF4", {Keys({"alt+F4"})}, Backend::Wine),
        CancelBy("SystemMenu", {Keys({"alt+space", "c"})}, Backend::Wine), // Close by its mnemonic

        // Each bad count brings the message and keeps the dialog; closing it then is a cancel.
        {.name = "CountOutOfRangeKeepsTheDialogOpen",
         .host = kLine,
         .starts = {{.steps = {Retype("1"), Keys({"Return"}), RejectedMessage(),
                               Retype("10001"), Keys({"Return"}), RejectedMessage(),
                               Retype("x"), Keys({"Return"}), RejectedMessage(),
                               ExpectNoSettingsYet(), CloseBox()},
                     .expected = AsHostWrote(Settings("50", "50", "x"))}}},

        // Position and count come back from the settings file; OK uses the restored count.
        {.name = "SettingsRestorePositionAndCount",
         .host = kLine,
         .settings = Settings("300", "200", "4"),
         .starts = {{.steps = {ExpectPosition(300, 200), Keys({"Return"})},
                     .expected = Rewritten(kLineBy4, Settings("300", "200", "4"))}}},

        {.name = "MovedDialogAndCountAreRemembered",
         .host = kLine,
         .starts = {{.steps = {ExpectPosition(50, 50), Retype("7"), MoveTo(300, 200), Keys({"Escape"})},
                     .expected = AsHostWrote(Settings("300", "200", "7"))},
                    {.steps = {ExpectPosition(300, 200), Keys({"Return"})}, // six points
                     .expected = Rewritten("lg0\r\nly1\r\nlc2\r\nlt1\r\n"
                                           "pt 1.42857142857143 0\r\npt 2.85714285714286 0\r\n"
                                           "pt 4.28571428571429 0\r\npt 5.71428571428571 0\r\n"
                                           "pt 7.14285714285714 0\r\npt 8.57142857142857 0\r\n",
                                           Settings("300", "200", "7"))}}},

        // Saved on a monitor that is gone: the dialog comes up on the screen, and the
        // settings keep the saved position unless the user moves the dialog.
        {.name = "AnOffScreenPositionComesUpOnTheScreen",
         .host = kLine,
         .settings = Settings("5000", "200", "4"),
         .starts = {{.steps = {ExpectAtRightScreenEdge(200), Keys({"Escape"})},
                     .expected = AsHostWrote(Settings("5000", "200", "4"))},
                    {.steps = {MoveTo(400, 300), Keys({"Escape"})},
                     .expected = AsHostWrote(Settings("400", "300", "4"))}}},

        // A count line of a megabyte is no count: the dialog comes up as at any start, with
        // the default count, and the settings file is small again afterwards.
        {.name = "AMegabyteCountLineOpensTheDialogAsUsual",
         .host = kLine,
         .settings = Settings("300", "200", std::string(1 << 20, '4')),
         .starts = {{.steps = {ExpectPosition(300, 200), Keys({"Return"})},
                     .expected = Rewritten("lg0\r\nly1\r\nlc2\r\nlt1\r\npt 5 0\r\n",
                                           Settings("300", "200", "2"))}}},

        // Japanese bytes survive: the CP932 file is left alone on cancel, the Japanese
        // count text goes through the box and back into the UTF-8 settings, and a second
        // run rewrites the CP932 file with the commands.
        {.name = "JapaneseTextSurvives",
         .host = kJapaneseNames,
         .settings = Settings("60", "70", "五"),
         .starts = {{.steps = {Keys({"Escape"})}, .expected = AsHostWrote(Settings("60", "70", "五"))},
                    {.steps = {Type("4"), Keys({"Return"})},
                     .expected = Rewritten(kLineBy4, Settings("60", "70", "4"))}}},

        // One design pixel is one pixel whatever a user's scaling settings say (Qt's own
        // variables; Wine's scaling is the in-process dialog test's). Money green inside
        // both panels, white and shadow bevels at their edges, a white box.
        {.name = "LooksAsDesignedWhateverTheScaling",
         .host = kLine,
         .starts = {{.steps = {ExpectColours({{141, 20, "192,220,192"}, {235, 60, "192,220,192"},
                                              {0, 0, "255,255,255"}, {237, 41, kShadow},
                                              {0, 42, "255,255,255"}, {237, 82, kShadow},
                                              {120, 20, "255,255,255"}}),
                               Keys({"Escape"})},
                     .expected = AsHostWrote(Settings("50", "50", "2")),
                     .environment = {"QT_SCALE_FACTOR=2", "QT_ENABLE_HIGHDPI_SCALING=1",
                                     "QT_SCREEN_SCALE_FACTORS=2", "QT_FONT_DPI=192"}}}},

        // Tab keeps the classic order: box, OK, Cancel; then the toggle and the details.
        // Tab stops of the details: the mode, the placement, four check boxes (arc length,
        // equal angle, ends, chains), the curves, the ticks, their length, one mark per spot,
        // the split, the gap between two, the two points, the three kinds, and round to the
        // box. What is greyed out has no stop: the placement but with a pitch, the length but
        // with ticks.
        Details("TabAndSpaceEndPoints",
                {"Tab", "Tab", "Tab", "space", kUnfolded, "Tab", "Tab", "Tab", "Tab", "space", "Tab", "Tab",
                 "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a", "3", "Return"},
                {"--count", "3", "--ends"}),
        Details("TabAndSpacePitchByArrowKeyChains",
                {"Tab", "Tab", "Tab", "space", kUnfolded, "Tab", "Down", "Tab", "Tab", "Tab", "Tab", "Tab",
                 "space", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a", "4",
                 "Return"},
                {"--pitch", "4", "--chains"}),
        // With ticks on, their length has its stop again (after the equal angle, the ends, the
        // chains, the curves and the ticks).
        Details("TabAndSpaceTicksGiveTheirLengthAStop",
                {"alt+d", kUnfolded, "alt+k", "1", "alt+e", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a",
                 "2", "Return"},
                {"--count", "2", "--arc-length", "--ticks", "2"}),
        Details("MnemonicsArcLength",
                {"alt+d", kUnfolded, "alt+e", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab",
                 "Tab", "Tab", "Tab", "Tab", "ctrl+a", "5", "Return"},
                {"--count", "5", "--arc-length"}),
        Details("MnemonicsPitchAndEverything",
                {"alt+d", kUnfolded, "alt+p", "alt+e", "alt+t", "alt+j", "Tab", "Tab", "Tab", "Tab", "Tab",
                 "Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a", "3", "period", "5", "Return"},
                {"--pitch", "3.5", "--arc-length", "--ends", "--chains"}),
        // The placement, the maximum spacing, the ticks and one mark per spot by their own
        // keys: a placement hands the focus to the box, the ticks to their length.
        Details("MnemonicsCentredPitch", {"alt+d", kUnfolded, "alt+p", "alt+r", "3", "Return"},
                {"--pitch", "3", "--from", "centre"}),
        Details("MnemonicsPitchFromTheEnd", {"alt+d", kUnfolded, "alt+p", "3", "alt+f", "Return"},
                {"--pitch", "3", "--from", "end"}),
        Details("MnemonicsEqualAngleAndFractionalCount", {"alt+d", kUnfolded, "alt+a", "alt+c", "4", "period", "5", "Return"},
                {"--count", "4.5", "--equal-angle"}),
        Details("MnemonicsMaxSpacingTicksUnique",
                {"alt+d", kUnfolded, "alt+t", "alt+u", "alt+m", "3", "alt+k", "1", "Return"},
                {"--max-pitch", "3", "--ends", "--ticks", "1", "--unique"}),
        // The curves and the kinds by the mouse: lines and arcs left, circles taken off. (A
        // mnemonic's click comes a moment after its key: the next key must not move the
        // focus before it, so the check boxes are clicked here.)
        {.name = "DetailsCurvesAndKindsByTheMouse",
         .host = kShapes,
         .starts = {{.steps = {Keys({"alt+d", kUnfolded, "alt+c", "3"}), Click(app::OptionNamed(u"curves").control),
                               Click(app::kKindWords[1].control), Keys({"alt+y"})},
                     .expected = AsWithoutDialog({"--count", "3", "--curves", "--kinds", "lines,arcs"})}}},
        // The split by its check box: "hd" and the pieces, as the run without the dialog
        // writes them. (A mnemonic clicks a Qt check box 100 ms later, after a Return sent
        // at once: the mouse, as a user's hand.)
        {.name = "DetailsSplitByItsCheckBox",
         .host = kShapes,
         .starts = {{.steps = {Keys({"alt+d", kUnfolded}), Click("CheckBox6"), Keys({"alt+c"}), Type("3"),
                               Keys({"Return"})},
                     .expected = AsWithoutDialog({"--count", "3", "--split"})}}},
        // A block cannot be sent back: OK says so in the dialog, which stays open, and the
        // host's file is left as it was.
        {.name = "DetailsASplitOfABlockIsRefusedInTheDialog",
         .host = kLine + "BL 5 5 \"x\r\n",
         .starts = {{.steps = {Keys({"alt+d", kUnfolded}), Click("CheckBox6"), Keys({"Return"}), RejectedMessage(),
                               Keys({"Escape"})}}}},

        // The toggle and the mode, by their mnemonics or the mouse, give the focus back to the
        // box with its text selected: what is typed next is the value. Space on a focused
        // control keeps the focus there (the Tab scenarios above).
        Details("AltDThenTheCountGoesIntoTheBox", {"alt+d", kUnfolded, "5", "Return"}, {"--count", "5"}),
        Details("AltDTwiceThenTheCountGoesIntoTheBox", {"alt+d", kUnfolded, "alt+d", "6", "Return"},
                {"--count", "6"}),
        Details("AltPThenThePitchGoesIntoTheBox", {"alt+d", kUnfolded, "alt+p", "3", "Return"},
                {"--pitch", "3"}),
        Details("AltPAltCThenTheCountReplacesTheOldOne",
                {"alt+d", kUnfolded, "alt+p", "alt+c", "7", "Return"}, {"--count", "7"}),
        Details("AltCWhenTheCountIsChosenAlready", {"alt+d", kUnfolded, "alt+c", "8", "Return"},
                {"--count", "8"}),
        {.name = "DetailsClickingPitchThenThePitchGoesIntoTheBox",
         .host = kShapes,
         .starts = {{.steps = {Keys({"alt+d", kUnfolded}), Click(app::kPitchMode), Type("4"), Keys({"Return"})},
                     .expected = AsWithoutDialog({"--pitch", "4"})}}},

        // 10 / 0.0005: twenty thousand points on one line. After the message, typing
        // replaces the selected pitch.
        {.name = "DetailsAfterARejectedPitchTypingReplacesIt",
         .host = kShapes,
         .starts = {{.steps = {Keys({"alt+d", kUnfolded, "alt+p", "0", "period", "0", "0", "0", "5", "Return"}),
                               RejectedMessage(), Keys({"2", "Return"})},
                     .expected = AsWithoutDialog({"--pitch", "2"})}}},

        // Unfolded, the dialog grows at the user's wish and the preview with it; the next
        // start comes up as large.
        {.name = "DetailsResizedGrowThePreviewAndAreRemembered",
         .host = kShapes,
         .starts = {{.steps = {Keys({"alt+d", kUnfolded}), ResizeBy(100, 80), ExpectUnfoldedGrownBy(100, 80),
                               ExpectPreviewReaches(100, 80), Keys({"Escape"})},
                     .expected = {.settingsContains = "\r\ndetails=1\r\n"}},
                    {.steps = {ExpectUnfoldedGrownBy(100, 80), ExpectPreviewReaches(100, 80), Keys({"Return"})},
                     .expected = {.withoutDialog = {"--count", "2"}, .settingsContains = "\r\npreview=326x224\r\n"}}}},

        // The wheel zooms at the mouse: 40 pixels left of the dot, one click of 1.25 times
        // puts the dot 10 pixels further right; a drag takes it along; a double click and
        // Ctrl+0 fit the drawing again.
        {.name = "DetailsPreviewZoomsAtTheMousePansAndFits",
         .host = kLine,
         .starts = {{.steps = {Keys({"alt+d", kUnfolded}), SeeDot(dots), Wheel(app::kPreview, {-40, 0}, 1),
                               ExpectDotMovedBy(dots, 10, 0), Drag(app::kPreview, {-40, 0}, {-20, 30}),
                               ExpectDotMovedBy(dots, -10, 30), DoubleClick(app::kPreview, {0, 20}),
                               ExpectDotMovedBy(dots, 0, 0), Wheel(app::kPreview, {30, 10}, -2),
                               ExpectDotMovedBy(dots, 30 - 30 / 1.5625, 10 - 10 / 1.5625),
                               Keys({"ctrl+0"}), ExpectDotMovedBy(dots, 0, 0), Keys({"Return"})},
                     .expected = {.withoutDialog = {"--count", "2"}}}}},

        {.name = "DetailsUnfoldBelowTheClassicDialogAndAreRemembered",
         .host = kShapes,
         .starts = {{.steps = {ExpectUnfoldedBelow(), Keys({"Escape"})},
                     .expected = {.settingsContains = "\r\ndetails=1\r\n"}}}},

        // A save that fails after OK says so, exits with 1 and leaves the file as it was.
        // Windows' read-only attribute and its sharing modes: a Linux file stays writable
        // for root and lockless for others.
        {.name = "SaveOntoAReadOnlyFile",
         .host = kLine,
         .starts = {{.steps = {MakeReadOnly(), Type("4"), Keys({"Return"}),
                               SaveFailedMessage("アクセスが拒否されました")},
                     .expected = {.exitCode = 1}}},
         .only = Backend::Wine},
        {.name = "SaveOntoAFileAnotherProgramHolds",
         .host = kLine,
         .starts = {{.steps = {HoldExchangeFile(), Type("4"), Keys({"Return"}),
                               SaveFailedMessage("ほかのプログラムが使用中です")},
                     .expected = {.exitCode = 1}}},
         .only = Backend::Wine},
        // Another program rewrites the exchange file while the dialog is open: OK leaves
        // the newer file alone and says so.
        {.name = "AFileRewrittenWhileTheDialogIsOpenIsLeftAlone",
         .host = kLine,
         .starts = {{.steps = {RewriteExchange(kShapes), Type("4"), Keys({"Return"}),
                               SaveMessage("JWC_TEMP.TXT は読み込んだ後に書き換えられました。"
                                           "新しい内容を消さないよう、このファイルには書き込んでいません")},
                     .expected = {.exitCode = 1, .exchange = kShapes}}}},
        // The whole save of a big job, then kill -9 at moments spread over the writing of the
        // new file: the host finds the old file or the new one, byte for byte, never a part.
        KilledWhileSaving(),
        SignalledWhileSaving(),

        // A run without the dialog, as the host starts a preset from its batch file, leaves
        // a refusal in the dialog's words for the host to show ("he"), and no box of its own;
        // --quiet leaves the console and the exit code alone to say it, and the file as it was.
        {.name = "WithoutTheDialogARefusalIsTheHostsError",
         .host = "\xEF\xBB\xBF" + kLine,
         .starts = {{.expected = {.exitCode = 2,
                                  .exchange = "\xEF\xBB\xBF" "heピッチが小さすぎます: 1 つの線に分割点が 10000 を超えます。"
                                              "ピッチを大きくしてください\r\n"},
                     .args = {"--pitch", "0.0001"}}}},
        {.name = "WithoutTheDialogABadCountComesAsAMessageBox",
         .host = kLine,
         .starts = {{.expected = {.exitCode = 2, .message = "入力範囲は、2～10000 です: 1"}, .args = {"--count", "1"}}}},
        {.name = "WithoutTheDialogQuietShowsNoMessageBox",
         .host = kLine,
         .starts = {{.expected = {.exitCode = 2}, .args = {"--pitch", "0.0001", "--quiet"}}}},

        // A split the host could not get back whole is told to the host ("he"): it shows the
        // message and deletes nothing; Vemo shows no box of its own.
        {.name = "WithoutTheDialogARefusedSplitTellsTheHost",
         .host = kBom + kLine + "BL 5 5 \"x\r\n",
         .starts = {{.expected = {.exitCode = 2,
                                  .exchange = kBom + "he" + "ブロック（1 個）は書き戻せないため切断できません。"
                                                            "選択から外してください\r\n"},
                     .args = {"--split", "--count", "2"}}}},

        // "%~dp0" in quotes: the C runtime hands the folder over with a quote where its last
        // backslash was (read as the folder: ArgumentsTest). With more after the quote, the
        // rest of the line came in the same argument: refused, naming the folder.
        {.name = "WithoutTheDialogMoreAfterAQuotedFolderIsRefusedByItsName",
         .host = kLine,
         .starts = {{.expected = {.exitCode = 2,
                                  .message = "フォルダー .\\ の後ろの引数を読めません: --ends"
                                             "（バッチファイルでは \"%~dp0\" ではなく \"%~dp0.\" と書いてください）"},
                     .args = {"--count", "3", ".\" --ends"}}},
         .only = Backend::Wine},

        // Some megabytes of points into 64 KiB: the save runs out of space half way.
        {.name = "SaveIntoANearlyFullDisk",
         .host = ManyLines(50),
         .starts = {{.steps = {Retype("1000"), Keys({"Return"}), SaveFailedMessage("ディスクがいっぱいです")},
                     .expected = {.exitCode = 1}}},
         .nearlyFullDisk = true},
    };
    return table;
}

} // namespace

const std::vector<Scenario>& Scenarios()
{
    static const std::vector<Scenario> table = [] {
        std::vector<Scenario> all = Table();
        for (Scenario& scenario : ReliabilityScenarios())
            all.push_back(std::move(scenario));
        return all;
    }();
    return table;
}

} // namespace vemo_e2e
