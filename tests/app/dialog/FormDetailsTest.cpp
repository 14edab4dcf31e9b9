// The dialog's details driven headless: unfolding, the mode and options, the preview and
// its status line, the settings file's option lines, and what OK then writes.
#include "DialogTexts.h"
#include "FormSession.h"

#include "app/division/Division.h"
#include "app/division/DivisionOptions.h"
#include "app/dialog/Form1Design.h"
#include "app/dialog/Unit1.h"

#include "DivisionExercise.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using vemo_test::FakeWindow;
using vemo_test::Session;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;
using vemo_test::kUtf8Bom;
using vemo_test::kCountRangeMessage;

const std::u16string kPitchRangeMessage = u"入力範囲は、0 より大きい長さです";
// Two lines that meet, a circle and an arc: 0..10 and 10..10,10; r 2 at (5, 5); a half circle.
const std::string kFourShapes =
    "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n10 0 10 10\r\nci 5 5 2\r\nci 20 0 5 0 180 1 0\r\n";

class FormDetailsTest : public testing::Test {
protected:
    void SetUp() override { WriteBytes(Exchange(), kFourShapes); }

    std::unique_ptr<Session> Start() { return std::make_unique<Session>(dir / "Vemo.exe"); }
    std::filesystem::path Settings() const { return dir / "Vemo.dat"; }
    std::filesystem::path Exchange() const { return dir / "JWC_TEMP.TXT"; }

    // What the division step itself writes for these options on the host file: the
    // exchange file OK must leave.
    std::string Expected(const app::DivisionOptions& options)
    {
        const auto other = dir / "expected";
        std::filesystem::create_directories(other);
        WriteBytes(other / "JWC_TEMP.TXT", kFourShapes);
        JwwGaibu::TJGdata jg;
        EXPECT_TRUE(jg.OpenTempFile(vemo_test::ToProgramPath(other / "JWC_TEMP.TXT")));
        jg.S_Init();
        if (jg.Zusun)
            jg.SendMem(u"bz");
        jg.S_CurAttr();
        const app::DivisionPlan plan = app::PlanDivision(jg, options);
        EXPECT_FALSE(plan.refusal.has_value());
        app::CarryOutDivision(jg, plan, vemo_test::CommandSink(jg));
        EXPECT_TRUE(jg.SaveTempFile(vemo_test::ToProgramPath(other / "JWC_TEMP.TXT")));
        return ReadBytes(other / "JWC_TEMP.TXT");
    }

    vemo_test::ScratchDir dir;
};

TEST_F(FormDetailsTest, FoldedByDefaultAndUnfoldedByTheToggle)
{
    auto run = Start();
    EXPECT_FALSE(run->window.unfolded);
    EXPECT_EQ(run->window.pictures, 0); // nothing computed while folded
    EXPECT_TRUE(run->window.Checked(app::kCountMode));
    EXPECT_FALSE(run->window.Checked(app::kPitchMode));

    run->window.Click(app::kDetailsToggle);
    EXPECT_TRUE(run->window.unfolded);
    EXPECT_EQ(run->window.Text(app::kDetailsToggle), u"詳細 (&D) ▲");
    EXPECT_EQ(run->window.Text(app::kStatus), u"線 2・円 1・弧 1 → 5 点");
    EXPECT_EQ(run->window.picture.dots.size(), 5u);
    EXPECT_EQ(run->window.picture.strokes.size(), 4u);

    run->window.Click(app::kDetailsToggle);
    EXPECT_FALSE(run->window.unfolded);
    EXPECT_EQ(run->window.Text(app::kDetailsToggle), u"詳細 (&D) ▼");
    EXPECT_FALSE(run->window.closed);
}

TEST_F(FormDetailsTest, TheStatusFollowsTypingAndOptionsAtOnce)
{
    auto run = Start();
    run->window.Click(app::kDetailsToggle);
    struct Step {
        const char* name;
        void (*act)(FakeWindow&);
        std::u16string status;
    } steps[] = {
        {"count 4", [](FakeWindow& w) { w.Type(u"4"); }, u"線 2・円 1・弧 1 → 13 点"},
        // An empty box asks for the value; a wrong one says the range.
        {"no count", [](FakeWindow& w) { w.Type(u""); }, u"分割数を入力してください"},
        {"only spaces", [](FakeWindow& w) { w.Type(u" 　"); }, u"分割数を入力してください"},
        {"count 1", [](FakeWindow& w) { w.Type(u"1"); }, kCountRangeMessage},
        {"count 3", [](FakeWindow& w) { w.Type(u"3"); }, u"線 2・円 1・弧 1 → 9 点"},
        // End points: two more on each line and on the arc.
        {"end points", [](FakeWindow& w) { w.Toggle(app::kEnds); }, u"線 2・円 1・弧 1 → 15 点"},
        {"end points off", [](FakeWindow& w) { w.Toggle(app::kEnds); }, u"線 2・円 1・弧 1 → 9 点"},
        {"pitch mode, no pitch yet",
         [](FakeWindow& w) { w.Choose(app::kPitchMode, {app::kCountMode}); }, u"ピッチ（実寸）を入力してください"},
        {"pitch 0", [](FakeWindow& w) { w.Type(u"0"); }, kPitchRangeMessage},
        // Pitch 4 on lines of 10: at 4 and 8; the circle (length 12.57): 0, 4, 8, 12;
        // the arc (15.7): 4, 8, 12.
        {"pitch 4", [](FakeWindow& w) { w.Type(u"4"); }, u"線 2・円 1・弧 1 → 11 点"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const int before = run->window.pictures;
        s.act(run->window);
        EXPECT_EQ(run->window.Text(app::kStatus), s.status);
        EXPECT_EQ(run->window.pictures, before + 1);
    }
}

// What has no effect is greyed out and keeps its value: where a pitch's points lie, for
// the other modes; the tick length, while no ticks are drawn. So it opens again.
TEST_F(FormDetailsTest, OptionsWithoutEffectAreGreyedOut)
{
    const std::initializer_list<std::string_view> modes{app::kCountMode, app::kPitchMode, app::kMaxSpacingMode};
    const std::string placement(app::OptionNamed(u"from").control);
    const std::string tickLength(app::kTickLength), tickLabel(app::OptionNamed(u"ticks").boxLabel);
    struct Case {
        const char* name;
        void (*act)(FakeWindow&, decltype(modes)&);
        bool placementGrey, tickGrey;
    } cases[] = {
        {"as it opens: the count, no ticks", [](FakeWindow&, auto&) {}, true, true},
        {"the pitch", [](FakeWindow& w, auto& m) { w.Choose(app::kPitchMode, m); }, false, true},
        {"the pitch, then the maximum spacing",
         [](FakeWindow& w, auto& m) {
             w.Choose(app::kPitchMode, m);
             w.Choose(app::kMaxSpacingMode, m);
         },
         true, true},
        {"ticks", [](FakeWindow& w, auto&) { w.Toggle(app::kTicks); }, true, false},
        {"ticks on and off", [](FakeWindow& w, auto&) { w.Toggle(app::kTicks), w.Toggle(app::kTicks); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Settings());
        {
            auto run = Start();
            run->window.Click(app::kDetailsToggle);
            c.act(run->window, modes);
            EXPECT_EQ(run->window.disabled.count(placement), c.placementGrey ? 1u : 0u);
            EXPECT_EQ(run->window.disabled.count(tickLength), c.tickGrey ? 1u : 0u);
            EXPECT_EQ(run->window.disabled.count(tickLabel), c.tickGrey ? 1u : 0u);
            // Nothing else: the modes, the check boxes and the top box always count.
            EXPECT_EQ(run->window.disabled.size(), size_t(c.placementGrey) + 2 * size_t(c.tickGrey));
            run->window.Click(app::kButton2);
        }
        auto again = Start();
        EXPECT_EQ(again->window.disabled.count(placement), c.placementGrey ? 1u : 0u);
        EXPECT_EQ(again->window.disabled.count(tickLength), c.tickGrey ? 1u : 0u);
    }
}

TEST_F(FormDetailsTest, TheCountBoxHoldsTheCountOrThePitch)
{
    auto run = Start();
    run->window.Click(app::kDetailsToggle);
    run->window.Type(u"7");
    run->window.Choose(app::kPitchMode, {app::kCountMode});
    EXPECT_EQ(run->window.Text(app::kLabel1), u"ピッチ（実寸）");
    EXPECT_EQ(run->window.Text(app::kEdit1), u"");
    run->window.Type(u"2.5");
    run->window.Choose(app::kCountMode, {app::kPitchMode});
    EXPECT_EQ(run->window.Text(app::kLabel1), u"分割数");
    EXPECT_EQ(run->window.Text(app::kEdit1), u"7");
    run->window.Choose(app::kPitchMode, {app::kCountMode});
    EXPECT_EQ(run->window.Text(app::kEdit1), u"2.5");
    run->window.Click(app::kButton2);
    // The count keeps its classic line; the pitch has its own.
    EXPECT_EQ(ReadBytes(Settings()),
              kUtf8Bom + "50\r\n50\r\n7\r\ndetails=1\r\nmode=pitch\r\npitch=2.5\r\narc-length=0\r\n"
                     "ends=0\r\nchains=0\r\n");

    auto again = Start();
    EXPECT_TRUE(again->window.unfolded);
    EXPECT_TRUE(again->window.Checked(app::kPitchMode));
    EXPECT_FALSE(again->window.Checked(app::kCountMode));
    EXPECT_EQ(again->window.Text(app::kLabel1), u"ピッチ（実寸）");
    EXPECT_EQ(again->window.Text(app::kEdit1), u"2.5");
    EXPECT_EQ(again->window.Text(app::kStatus), u"線 2・円 1・弧 1 → 18 点");
}

TEST_F(FormDetailsTest, ARejectedValueIsSelectedAndTheDialogStaysOpen)
{
    struct Case {
        const char* name;
        bool pitch;
        std::u16string text;
        std::u16string message; // empty: the refusal of too many points
    } cases[] = {
        {"count too small", false, u"1", kCountRangeMessage},
        {"count not a number", false, u"zwei", u"数字として読めません"},
        {"count empty: OK says it is no number", false, u"", u"数字として読めません"},
        {"pitch empty: OK says the range", true, u"", kPitchRangeMessage},
        {"pitch zero", true, u"0", kPitchRangeMessage},
        {"pitch negative", true, u"-3", kPitchRangeMessage},
        {"pitch not a number", true, u"x", kPitchRangeMessage},
        // 10 / 0.0005 = 20000 points on one line.
        {"pitch too small for a line", true, u"0.0005", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Settings());
        auto run = Start();
        if (c.pitch)
            run->window.Choose(app::kPitchMode, {app::kCountMode});
        run->window.Type(c.text);
        run->window.Click(app::kButton1);
        ASSERT_EQ(run->window.messages.size(), 1u);
        if (c.message.empty()) {
            EXPECT_NE(run->window.messages[0], kPitchRangeMessage);
            EXPECT_NE(run->window.messages[0].find(u"10000"), std::u16string::npos);
        } else {
            EXPECT_EQ(run->window.messages[0], c.message);
        }
        EXPECT_FALSE(run->window.closed);
        EXPECT_EQ(run->window.selected, app::kEdit1); // typing now replaces it
        EXPECT_EQ(run->window.Text(app::kEdit1), c.text);
        run->window.Click(app::kButton2);
        EXPECT_EQ(ReadBytes(Exchange()), kFourShapes);
    }
}

// No kind of entity left to divide: OK says so, its first check box takes the focus, and
// nothing is written.
TEST_F(FormDetailsTest, NoKindLeftIsRefused)
{
    auto run = Start();
    run->window.Click(app::kDetailsToggle);
    for (const app::OptionWord& kind : app::kKindWords)
        run->window.Toggle(kind.control);
    run->window.Click(app::kButton1);
    ASSERT_EQ(run->window.messages.size(), 1u);
    EXPECT_EQ(run->window.messages[0], u"図形の種類を 1 つ以上選んでください");
    EXPECT_FALSE(run->window.closed);
    run->window.Click(app::kButton2);
    EXPECT_EQ(ReadBytes(Exchange()), kFourShapes);
}

TEST_F(FormDetailsTest, OkWritesWhatTheDivisionStepGivesForTheOptions)
{
    struct Case {
        const char* name;
        bool pitch;
        std::u16string text;
        bool arcLength, ends, chains;
        app::DivisionOptions options;
    } cases[] = {
        {"equal parts", false, u"4", false, false, false, app::EqualParts(4)},
        {"end points", false, u"3", false, true, false,
         {.count = 3, .ends = true}},
        {"chains", false, u"4", false, false, true, {.count = 4, .chains = true}},
        {"arc length", false, u"5", true, false, false, {.count = 5, .arcLength = true}},
        {"pitch with everything", true, u"3", true, true, true,
         {.mode = app::DivisionMode::Pitch, .pitch = 3, .arcLength = true, .ends = true,
          .chains = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Exchange(), kFourShapes);
        std::filesystem::remove(Settings());
        auto run = Start();
        run->window.Click(app::kDetailsToggle);
        if (c.pitch)
            run->window.Choose(app::kPitchMode, {app::kCountMode});
        if (c.arcLength)
            run->window.Toggle(app::kArcLength);
        if (c.ends)
            run->window.Toggle(app::kEnds);
        if (c.chains)
            run->window.Toggle(app::kChains);
        run->window.Type(c.text);
        run->window.Click(app::kButton1);
        EXPECT_TRUE(run->window.closed);
        EXPECT_EQ(ReadBytes(Exchange()), Expected(c.options));
    }
}

TEST_F(FormDetailsTest, TheSettingsFileOfAnOlderVersionStillWorks)
{
    WriteBytes(Settings(), kUtf8Bom + "120\r\n80\r\n6\r\n");
    auto run = Start();
    EXPECT_EQ(run->window.Position().left, 120);
    EXPECT_EQ(run->window.Text(app::kEdit1), u"6");
    EXPECT_FALSE(run->window.unfolded);
    EXPECT_TRUE(run->window.Checked(app::kCountMode));
    run->window.Click(app::kButton2);
    // Untouched options: still the three lines.
    EXPECT_EQ(ReadBytes(Settings()), kUtf8Bom + "120\r\n80\r\n6\r\n");
}

TEST_F(FormDetailsTest, ALargeSelectionIsCountedOffTheDialogsThread)
{
    // 3000 lines of 1000 parts: too much to count between two key strokes.
    std::string host = "lg0\r\nly1\r\nlc2\r\nlt1\r\n";
    for (int i = 0; i < 3000; ++i)
        host += "0 " + std::to_string(i) + " 100 " + std::to_string(i) + "\r\n";
    WriteBytes(Exchange(), host);
    WriteBytes(Settings(), kUtf8Bom + "50\r\n50\r\n1000\r\ndetails=1\r\n");
    auto run = Start();
    EXPECT_EQ(run->window.Text(app::kStatus), u"計算中…");
    ASSERT_TRUE(run->window.WaitForWake());
    EXPECT_EQ(run->window.Text(app::kStatus).substr(0, 21), u"線 3,000 → 2,997,000 点");
    EXPECT_FALSE(run->window.picture.dots.empty());

    // Typing again starts over; closing while it counts stops it.
    run->window.Type(u"999");
    EXPECT_EQ(run->window.Text(app::kStatus), u"計算中…");
    run->window.Type(u"998");
    ASSERT_TRUE(run->window.WaitForWake());
    EXPECT_EQ(run->window.Text(app::kStatus).substr(0, 21), u"線 3,000 → 2,991,000 点");
    run->window.Type(u"997");
    run->window.Click(app::kButton2);
    EXPECT_TRUE(run->window.closed);
    EXPECT_EQ(ReadBytes(Exchange()), host);
}

// The placement, the maximum spacing, the ticks and one mark per spot, as the details set
// them: what OK writes is what the division step gives, the status counts what is written,
// and the settings file remembers them in lines of their own.
TEST_F(FormDetailsTest, TheNewOptionsFromTheDetails)
{
    const std::initializer_list<std::string_view> modes{app::kCountMode, app::kPitchMode, app::kMaxSpacingMode};
    const std::initializer_list<std::string_view> placements{app::kFromStart, app::kFromEnd, app::kFromCentre};
    app::DivisionOptions centred;
    centred.mode = app::DivisionMode::Pitch;
    centred.pitch = 3;
    centred.from = app::PitchFrom::Centre;
    app::DivisionOptions spaced;
    spaced.mode = app::DivisionMode::MaxSpacing;
    spaced.maxSpacing = 3;
    app::DivisionOptions ticked = app::EqualParts(4);
    ticked.tick = 0.5;
    ticked.ends = true;
    ticked.unique = true;
    app::DivisionOptions linesAndArcs = app::EqualParts(4);
    linesAndArcs.curves = true;
    linesAndArcs.kinds = app::kLines | app::kArcs;
    struct Case {
        const char* name;
        void (*act)(FakeWindow&, decltype(modes)&, decltype(placements)&);
        std::u16string status;
        app::DivisionOptions options;
        std::string settings; // the option lines after the first three
    } cases[] = {
        // Lines of 10: 2, 5, 8; the circle (12.57): closed, from its start 0, 3, 6, 9, 12;
        // the arc (15.71): 1.35, 4.35, ... 13.35.
        {"centred pitch",
         [](FakeWindow& w, auto& m, auto& p) {
             w.Choose(app::kPitchMode, m);
             w.Type(u"3");
             w.Choose(app::kFromCentre, p);
         },
         u"線 2・円 1・弧 1 → 16 点", centred,
         "details=1\r\nmode=pitch\r\npitch=3\r\narc-length=0\r\nends=0\r\nchains=0\r\nfrom=centre\r\n"},
        // Lines of 10 in 4 parts, the circle in 5, the arc in 6.
        {"maximum spacing",
         [](FakeWindow& w, auto& m, auto&) {
             w.Choose(app::kMaxSpacingMode, m);
             w.Type(u"3");
         },
         u"線 2・円 1・弧 1 → 16 点", spaced,
         "details=1\r\nmode=max-pitch\r\npitch=\r\narc-length=0\r\nends=0\r\nchains=0\r\nmax-pitch=3\r\n"},
        // 3 + 3 inner, 4 on the circle, 3 on the arc, 6 ends of which the lines share one.
        {"ticks at every end, once each",
         [](FakeWindow& w, auto&, auto&) {
             w.Type(u"4");
             w.Toggle(app::kEnds);
             w.Toggle(app::kTicks);
             w.Type(u"0.5", app::kTickLength);
             w.Toggle(app::kUnique);
         },
         u"線 2・円 1・弧 1 → 18 本の目盛り線", ticked, // the lines of the status hold every kind
         "details=1\r\nmode=count\r\npitch=\r\narc-length=0\r\nends=1\r\nchains=0\r\nticks=1\r\ntick=0.5\r\n"
         "unique=1\r\n"},
        // The circle taken off: 3 on each line, 3 on the arc.
        {"curves, lines and arcs only",
         [](FakeWindow& w, auto&, auto&) {
             w.Type(u"4");
             w.Toggle(app::OptionNamed(u"curves").control);
             w.Toggle(app::kKindWords[1].control);
         },
         u"線 2・円 1・弧 1 → 9 点", linesAndArcs,
         "details=1\r\nmode=count\r\npitch=\r\narc-length=0\r\nends=0\r\nchains=0\r\ncurves=1\r\n"
         "kinds=lines,arcs\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Settings());
        WriteBytes(Exchange(), kFourShapes);
        auto run = Start();
        run->window.Click(app::kDetailsToggle);
        auto m = modes;
        auto p = placements;
        c.act(run->window, m, p);
        EXPECT_EQ(run->window.Text(app::kStatus), c.status);
        run->window.Click(app::kButton1);
        EXPECT_TRUE(run->window.messages.empty());
        EXPECT_TRUE(run->window.closed);
        EXPECT_EQ(ReadBytes(Exchange()), Expected(c.options));
        const std::string count = c.options.mode == app::DivisionMode::EqualParts ? "4" : "2";
        EXPECT_EQ(ReadBytes(Settings()), kUtf8Bom + "50\r\n50\r\n" + count + "\r\n" + c.settings);

        WriteBytes(Exchange(), kFourShapes);
        auto again = Start(); // the details as they were left
        EXPECT_EQ(again->window.Text(app::kStatus), c.status);
        again->window.Click(app::kButton2);
    }
}

TEST_F(FormDetailsTest, ABadTickLengthIsSelected)
{
    for (const std::u16string text : {u"", u"0", u"-1", u"x", u"1e999"}) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        std::filesystem::remove(Settings());
        auto run = Start();
        run->window.Type(u"4");
        run->window.Toggle(app::kTicks);
        run->window.Type(text, app::kTickLength);
        run->window.Click(app::kButton1);
        EXPECT_EQ(run->window.messages, std::vector<std::u16string>{kPitchRangeMessage});
        EXPECT_EQ(run->window.selected, app::kTickLength);
        EXPECT_FALSE(run->window.closed);
        run->window.Click(app::kButton2);
        EXPECT_EQ(ReadBytes(Exchange()), kFourShapes);
    }
    // Longer than a million times the drawing (25 wide): no mark, said, nothing written.
    std::filesystem::remove(Settings());
    auto run = Start();
    run->window.Type(u"4");
    run->window.Toggle(app::kTicks);
    run->window.Type(u"3e7", app::kTickLength);
    run->window.Click(app::kButton1);
    ASSERT_EQ(run->window.messages.size(), 1u);
    EXPECT_NE(run->window.messages[0].find(u"目盛りの長さ"), std::u16string::npos);
    EXPECT_EQ(run->window.selected, app::kTickLength);
    run->window.Click(app::kButton2);
    EXPECT_EQ(ReadBytes(Exchange()), kFourShapes);
}

// A selection whose points make a file of megabytes: the line keeps the count and tells the
// size of the file that OK then writes.
TEST_F(FormDetailsTest, TheStatusTellsTheSizeOfTheFileOkWrites)
{
    std::string host = "lg0\r\nly1\r\nlc2\r\nlt1\r\n";
    for (int i = 0; i < 300; ++i)
        host += "0 " + std::to_string(i * 7) + " 12345.678 " + std::to_string(i * 13) + "\r\n";
    WriteBytes(Exchange(), host);
    WriteBytes(Settings(), kUtf8Bom + "50\r\n50\r\n10000\r\ndetails=1\r\n");
    auto run = Start();
    if (run->window.Text(app::kStatus) == u"計算中…") {
        ASSERT_TRUE(run->window.WaitForWake());
    }
    const std::u16string status = run->window.Text(app::kStatus);
    const std::u16string count = u"線 300 → 2,999,700 点（約 ";
    ASSERT_EQ(status.substr(0, count.size()), count) << "the kinds and the count are not first";
    ASSERT_EQ(status.substr(status.size() - 4), u" MB）");
    int told = 0;
    for (char16_t c : status.substr(count.size(), status.size() - count.size() - 4))
        if (c != u',')
            told = told * 10 + (c - u'0');
    run->window.Click(app::kButton1);
    while (!run->window.closed) // so many points are sent and saved off the dialog's thread
        ASSERT_TRUE(run->window.WaitForWake());
    const double written = static_cast<double>(std::filesystem::file_size(Exchange())) / (1024 * 1024);
    EXPECT_NEAR(told, written, written * 0.05);
}

// The unfolded dialog made larger: the preview and the status line grow with it, and the
// next start comes up as large; the settings file has the line only then.
TEST_F(FormDetailsTest, AResizedDialogGrowsThePreviewAndIsRemembered)
{
    WriteBytes(Settings(), kUtf8Bom + "50\r\n50\r\n2\r\ndetails=1\r\n");
    {
        auto run = Start();
        EXPECT_EQ(run->window.picture.width, 224); // the design's, inside the frame
        EXPECT_EQ(run->window.picture.height, 142);
        run->window.Resize({200, 150});
        EXPECT_EQ(run->window.picture.width, 424);
        EXPECT_EQ(run->window.picture.height, 292);
        run->window.Click(app::kButton2);
    }
    const std::string saved = ReadBytes(Settings());
    EXPECT_NE(saved.find("\r\npreview=426x294\r\n"), std::string::npos) << saved;
    {
        auto run = Start();
        EXPECT_EQ(run->window.CurrentGrowth(), (gui::Growth{200, 150}));
        EXPECT_EQ(run->window.picture.width, 424);
        run->window.Resize({});
        run->window.Click(app::kButton2);
    }
    EXPECT_EQ(ReadBytes(Settings()).find("preview="), std::string::npos);
}

// A size remembered from a larger screen is cut to what this one has room for.
TEST_F(FormDetailsTest, ARememberedSizeTakesWhatTheScreenHasRoomFor)
{
    WriteBytes(Settings(), kUtf8Bom + "50\r\n50\r\n2\r\ndetails=1\r\npreview=5226x144\r\n");
    auto run = Start();
    EXPECT_EQ(run->window.CurrentGrowth(), (gui::Growth{1000, 0}));
    EXPECT_EQ(run->window.picture.width, 1224);
}

// The wheel zooms at the pointer, a drag pans, a double click fits the drawing again.
TEST_F(FormDetailsTest, ThePreviewZoomsPansAndFits)
{
    auto run = Start();
    run->window.Click(app::kDetailsToggle);
    const gui::Picture fitted = run->window.picture;
    ASSERT_EQ(fitted.dots.size(), 5u);
    const gui::PicturePoint first = fitted.dots[0]; // the middle of the first line
    const gui::PicturePoint at{first.x - 20, first.y};

    run->window.Wheel(at, 1); // the point 20 pixels right of the pointer goes 25 pixels right
    ASSERT_FALSE(run->window.picture.dots.empty());
    EXPECT_NEAR(run->window.picture.dots[0].x, first.x + 5, 0.01);
    EXPECT_NEAR(run->window.picture.dots[0].y, first.y, 0.01);
    EXPECT_EQ(run->window.Text(app::kStatus), u"線 2・円 1・弧 1 → 5 点"); // the count is all of it

    run->window.Drag(-10, 7);
    EXPECT_NEAR(run->window.picture.dots[0].x, first.x - 5, 0.01);
    EXPECT_NEAR(run->window.picture.dots[0].y, first.y + 7, 0.01);

    run->window.Type(u"3"); // a new count keeps the view; the status counts what is out of it
    EXPECT_EQ(run->window.Text(app::kStatus), u"線 2・円 1・弧 1 → 9 点");
    EXPECT_LT(run->window.picture.dots.size(), 9u);

    run->window.DoubleClick();
    run->window.Type(u"2");
    EXPECT_EQ(run->window.picture.vertices.size(), fitted.vertices.size());
    ASSERT_EQ(run->window.picture.dots.size(), 5u);
    EXPECT_NEAR(run->window.picture.dots[0].x, first.x, 0.01);
    EXPECT_NEAR(run->window.picture.dots[0].y, first.y, 0.01);
}


// A file in paper millimetres at 1:100 (group 0) with a 100 mm line; group 1's scale given.
std::string PaperFile(const std::string& group1Scale)
{
    return "hq\r\nhs 100 " + group1Scale + " 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nbz\r\n#\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\n"
           "0 0 100 0\r\nlg1\r\n0 10 100 10\r\n";
}

TEST_F(FormDetailsTest, APitchIsTypedInRealSizeAndABadScaleIsRefused)
{
    // 2500 real at 1:100 is 25 on paper; at 1:50, 50.
    WriteBytes(Exchange(), PaperFile("50"));
    auto run = Start();
    run->window.Click(app::kDetailsToggle);
    run->window.Choose(app::kPitchMode, {app::kCountMode});
    run->window.Type(u"2500");
    run->window.Click(app::kButton1);
    ASSERT_TRUE(run->window.closed);
    run.reset();
    EXPECT_EQ(ReadBytes(Exchange()), "bz\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\npt 25 0\r\npt 50 0\r\npt 75 0\r\npt 50 10\r\n");

    // A scale of 0 cannot convert the pitch: said, the dialog stays, the file as it was.
    const std::string zero = PaperFile("0");
    WriteBytes(Exchange(), zero);
    std::filesystem::remove(Settings());
    run = Start();
    run->window.Click(app::kDetailsToggle);
    run->window.Choose(app::kPitchMode, {app::kCountMode});
    run->window.Type(u"2500");
    run->window.Click(app::kButton1);
    ASSERT_EQ(run->window.messages.size(), 1u);
    EXPECT_NE(run->window.messages[0].find(u"レイヤグループ 1 の縮尺 (0)"), std::u16string::npos);
    EXPECT_FALSE(run->window.closed);
    run->window.Click(app::kButton2);
    run.reset();
    EXPECT_EQ(ReadBytes(Exchange()), zero);
}

} // namespace

// The split from its check box: the status line counts the pieces (or says why not), OK
// writes "hd" and the pieces; what cannot be sent back is said at OK, nothing written.
TEST(FormSplitTest, TheStatusCountsThePiecesAndOkReplacesTheSelection)
{
    vemo_test::ScratchDir dir;
    const auto exchange = dir.path() / "JWC_TEMP.TXT";
    const app::OptionRow& split = app::OptionNamed(u"split");
    {
        WriteBytes(exchange, kFourShapes);
        Session run(dir.path() / "Vemo.exe");
        run.window.Click(app::kDetailsToggle);
        run.window.Type(u"4");
        run.window.Toggle(split.control);
        // Two lines and the half circle in 4 each, the circle in 4 arcs.
        EXPECT_EQ(run.window.Text(app::kStatus), u"線 2・円 1・弧 1 → 16 本に切断");
        run.window.Toggle(app::kTicks);
        run.window.Type(u"1", app::kTickLength);
        EXPECT_EQ(run.window.Text(app::kStatus), u"目盛り線では切断できません。「点の代わりに目盛り線を引く」を外してください");
        run.window.Toggle(app::kTicks);
        run.window.Click(app::kButton1);
        EXPECT_TRUE(run.window.closed);
    }
    const std::string written = ReadBytes(exchange);
    EXPECT_EQ(written.substr(0, 4), "hd\r\n");
    EXPECT_EQ(written.find("pt "), std::string::npos);
    EXPECT_NE(written.find("\r\n0 0 2.5 0\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nci 5 5 2 270 0 1 0\r\n"), std::string::npos);

    // A block: refused at OK with the dialog open, the host's file as it was.
    const std::string withBlock = kFourShapes + "BL 1 1 \"x\r\n";
    WriteBytes(exchange, withBlock);
    Session run(dir.path() / "Vemo.exe");
    run.window.Click(app::kDetailsToggle);
    EXPECT_TRUE(run.window.Checked(split.control)); // remembered
    EXPECT_EQ(run.window.Text(app::kStatus), u"ブロック（1 個）は書き戻せないため切断できません。選択から外してください");
    run.window.Click(app::kButton1);
    EXPECT_EQ(run.window.messages,
              std::vector<std::u16string>{u"ブロック（1 個）は書き戻せないため切断できません。選択から外してください"});
    EXPECT_FALSE(run.window.closed);
    run.window.Click(app::kButton2);
    EXPECT_EQ(ReadBytes(exchange), withBlock);
}

// Another program rewrites the file while the dialog is open: the split's OK writes no "hd"
// over it (the host would delete a selection it never wrote), the newer file stays.
TEST(FormSplitTest, AFileRewrittenMeanwhileGetsNoDelete)
{
    vemo_test::ScratchDir dir;
    const auto exchange = dir.path() / "JWC_TEMP.TXT";
    WriteBytes(exchange, kFourShapes);
    const std::string newer = "lg0\r\nly1\r\nlc2\r\nlt1\r\n5 5 20 0\r\n";
    {
        Session run(dir.path() / "Vemo.exe");
        run.window.Click(app::kDetailsToggle);
        run.window.Toggle(app::OptionNamed(u"split").control);
        WriteBytes(exchange.string() + ".new", newer);
        std::filesystem::rename(exchange.string() + ".new", exchange);
        run.window.Click(app::kButton1);
        ASSERT_EQ(run.window.messages.size(), 1u);
        EXPECT_NE(run.window.messages[0].find(u"書き換えられました"), std::u16string::npos);
    }
    EXPECT_EQ(ReadBytes(exchange), newer);
}
