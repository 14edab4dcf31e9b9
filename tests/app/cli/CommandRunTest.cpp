// The run without the dialog on real folders: what it writes, what it says, its exit
// codes, and that a refused run leaves every file as it was.
#include "app/cli/CommandRun.h"

#include "../division/DivisionTerms.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using vemo_test::ReadBytes;
using vemo_test::ScratchDir;
using vemo_test::ToProgramPath;
using vemo_test::WriteBytes;

// Holds everything one run hands back: the exit code (-1 until the run returns), the text written
// to standard output and error, and each message-box text as a separate entry.
struct Outcome {
    int code = -1;
    std::u16string out, err;
    std::vector<std::u16string> messages; // for message boxes
};

// Runs without the dialog in a folder and gathers every callback into an Outcome. The default
// HostReplies::None is what "--quiet" gives.
Outcome RunIn(const std::filesystem::path& folder, const app::DivisionOptions& options,
              app::HostReplies replies = app::HostReplies::None)
{
    Outcome run;
    // Callbacks in order: standard output, standard error, message box. Output and error text is
    // appended as it comes, and each box is kept as its own string.
    run.code = app::RunWithoutDialog(
        options, ToProgramPath(folder), replies, [&](std::u16string_view t) { run.out += t; },
        [&](std::u16string_view t) { run.err += t; },
        [&](std::u16string_view t) { run.messages.emplace_back(t); });
    return run;
}

using vemo_test::Pitch;

// Attribute lines for group 0, layer 1, colour 2, line type 1, then one line from (0,0) to (10,0).
// It is 10 long, so a division is easy to trace.
const std::string kLine = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\n";

TEST(CommandRunTest, WritesTheDialogsOutputAndOneSummaryLine)
{
    ScratchDir dir;
    // Adds a circle at (5,5) with radius 2 and a quarter arc of radius 3 from 0 to 90 degrees.
    WriteBytes(dir.path() / "JWC_TEMP.TXT", kLine + "ci 5 5 2\r\nci 0 0 3 0 90 1 0\r\n");
    // Four equal parts give 3 points on the line, 4 on the closed circle and 3 on the arc: 10 in
    // all.
    const Outcome run = RunIn(dir.path(), app::EqualParts(4));
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.err.empty());
    const std::u16string file = ToProgramPath(dir.path() / "JWC_TEMP.TXT");
    EXPECT_EQ(run.out, u"線 1・円 1・弧 1 → 10 点を書き込みました: " + file + u"\n");
    EXPECT_TRUE(run.messages.empty());
    // The attributes are written back, then the points. The line's points are at 2.5, 5 and 7.5,
    // and the circle's first point is at 0 degrees, (5+2, 5) = (7, 5). Only this prefix is
    // compared.
    const std::string head = "lg0\r\nly1\r\nlc2\r\nlt1\r\npt 2.5 0\r\npt 5 0\r\npt 7.5 0\r\npt 7 5\r\n";
    EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT").substr(0, head.size()), head);

    // A folder given with its delimiter, and kinds that are not there.
    WriteBytes(dir.path() / "JWC_TEMP.TXT", kLine + kLine.substr(kLine.size() - 10));
    // Appending "" gives the folder with a trailing separator. A pitch of 2.5 on two 10-long lines
    // gives 3 points each, 6 in all.
    const Outcome again = RunIn(dir.path() / "", Pitch(2.5));
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.out, u"線 2・円 0・弧 0 → 6 点を書き込みました: " + file + u"\n");
    // The run writes nothing but the exchange file into the folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "vemo.dat"));
}

TEST(CommandRunTest, EntitiesWithValuesBeyondADoubleAreSkippedAndCounted)
{
    ScratchDir dir;
    // Only the first line is usable. The entities with huge coordinates are still counted in the
    // kind totals of the summary, and counted again as skipped.
    WriteBytes(dir.path() / "JWC_TEMP.TXT", "hq\r\n" + kLine + " 1e308 0 -1e308 0\r\nci 1e308 1e308 1e308\r\n"
                                              "ci 0 0 1e300 0 90 1e10 0\r\n");
    app::DivisionOptions o = app::EqualParts(4);
    // With ends, 4 parts of the 10-long line give 5 points, 0 through 10. Chains is set to check
    // that it runs with the skipped entities present.
    o.ends = o.chains = true;
    const Outcome run = RunIn(dir.path(), o);
    EXPECT_EQ(run.code, 0);
    const std::u16string file = ToProgramPath(dir.path() / "JWC_TEMP.TXT");
    EXPECT_EQ(run.out, u"線 2・円 1・弧 1 → 5 点を書き込みました（座標が不正な図形 3 個は分割しません）: " + file + u"\n");
    // The whole file is compared: the "hq" header is not written back, and no point comes from the
    // skipped entities.
    EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"),
              "lg0\r\nly1\r\nlc2\r\nlt1\r\npt 0 0\r\npt 2.5 0\r\npt 5 0\r\npt 7.5 0\r\npt 10 0\r\n");
}

// A drawing as the host writes it for a command that asks for paper millimetres: group 0
// at 1:100, group 1 at 1:50, then "bz" and the entities on paper.
std::string PaperDrawing(const std::string& scales, bool bz, const std::string& entities)
{
    // "hs" carries the 16 groups' scales. Entity attributes and entities come after "#", and "bz"
    // comes before it when asked for.
    return "hq\r\nhs " + scales + "\r\n" + (bz ? "bz\r\n" : "") + "#\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\n" + entities;
}

// Group 0 at 1:100 and group 1 at 1:50; the other 14 groups at 1:1.
const std::string kScales = "100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1";

TEST(CommandRunTest, APitchIsARealSizeLengthConvertedByEachGroupsScale)
{
    ScratchDir dir;
    const std::filesystem::path file = dir.path() / "JWC_TEMP.TXT";
    // Points are the exact text expected after the written attributes. A real-size pitch is
    // divided by the group's scale: 2500 at 1:100 is 25 paper and at 1:50 is 50 paper.
    struct Case {
        const char* name;
        std::string drawing;
        app::DivisionOptions options;
        std::string points;
    } cases[] = {
        {"1:100: 2500 real is 25 paper", PaperDrawing(kScales, true, "0 0 100 0\r\n"), Pitch(2500),
         "pt 25 0\r\npt 50 0\r\npt 75 0\r\n"},
        {"1:50 in group 1: 2500 real is 50 paper",
         PaperDrawing(kScales, true, "0 0 100 0\r\nlg1\r\n0 10 100 10\r\n"), Pitch(2500),
         "pt 25 0\r\npt 50 0\r\npt 75 0\r\npt 50 10\r\n"}, // in the current group: on paper where it is
        {"without bz the file is real size", PaperDrawing(kScales, false, "0 0 100 0\r\n"), Pitch(25),
         "pt 25 0\r\npt 50 0\r\npt 75 0\r\n"},
        {"a group given as no number is 1:1", PaperDrawing("x 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1", true, "0 0 100 0\r\n"),
         Pitch(25), "pt 25 0\r\npt 50 0\r\npt 75 0\r\n"},
        {"a zero scale in a group without entities", PaperDrawing("100 0 1 1 1 1 1 1 1 1 1 1 1 1 1 1", true, "0 0 100 0\r\n"),
         Pitch(2500), "pt 25 0\r\npt 50 0\r\npt 75 0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file, c.drawing);
        const Outcome run = RunIn(dir.path(), c.options);
        EXPECT_EQ(run.code, 0);
        const std::string written = ReadBytes(file);
        // "bz" goes back only to a host that sent it: real size stays real size.
        const std::string attributes = std::string(c.drawing.find("bz") != std::string::npos ? "bz\r\n" : "") +
                                       "lg0\r\nly0\r\nlc1\r\nlt1\r\n";
        EXPECT_EQ(written, attributes + c.points);
    }

    // Counts do not depend on the scale: the same bytes as in a file at 1:1.
    WriteBytes(file, PaperDrawing(kScales, true, "0 0 100 0\r\nlg1\r\n0 10 100 10\r\n"));
    ASSERT_EQ(RunIn(dir.path(), app::EqualParts(3)).code, 0);
    const std::string scaled = ReadBytes(file);
    WriteBytes(file, PaperDrawing("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", true, "0 0 100 0\r\nlg1\r\n0 10 100 10\r\n"));
    ASSERT_EQ(RunIn(dir.path(), app::EqualParts(3)).code, 0);
    EXPECT_EQ(ReadBytes(file), scaled);

    // More than 10000 points on one entity after the conversion: refused, the file untouched.
    const std::string tooFine = PaperDrawing(kScales, true, "0 0 100 0\r\n");
    WriteBytes(file, tooFine);
    EXPECT_EQ(RunIn(dir.path(), Pitch(0.9)).code, 2); // 0.009 on paper: 11,111 points
    EXPECT_EQ(ReadBytes(file), tooFine);
}

TEST(CommandRunTest, AScaleThatCannotConvertAPitchIsRefusedAndTheFileStays)
{
    ScratchDir dir;
    const std::filesystem::path file = dir.path() / "JWC_TEMP.TXT";
    // A zero and a negative scale both fail for group 1, which holds an entity.
    for (const char* scale : {"0", "-100"}) {
        SCOPED_TRACE(scale);
        const std::string drawing =
            PaperDrawing(std::string("100 ") + scale + " 1 1 1 1 1 1 1 1 1 1 1 1 1 1", true,
                         "0 0 100 0\r\nlg1\r\n0 10 100 10\r\n");
        WriteBytes(file, drawing);
        const Outcome run = RunIn(dir.path(), Pitch(2500));
        EXPECT_EQ(run.code, 2);
        // The error names group 1 and the scale as written. The ASCII scale text is widened one
        // char at a time to build the u16string.
        EXPECT_NE(run.err.find(u"レイヤグループ 1 の縮尺 (" + std::u16string(scale, scale + std::char_traits<char>::length(scale)) + u")"),
                  std::u16string::npos);
        EXPECT_EQ(ReadBytes(file), drawing);
        // Counts need no scale.
        EXPECT_EQ(RunIn(dir.path(), app::EqualParts(2)).code, 0);
    }
}

// Started from the host: what the host would show in its own place is in the file, and
// Vemo shows no box of its own. --quiet (HostReplies::None) writes the dialog's OK output.
TEST(CommandRunTest, TheHostIsToldInItsOwnPlace)
{
    ScratchDir dir;
    const std::filesystem::path file = dir.path() / "JWC_TEMP.TXT";
    // Attributes then the three points of four equal parts on kLine.
    const std::string divided = "lg0\r\nly1\r\nlc2\r\nlt1\r\npt 2.5 0\r\npt 5 0\r\npt 7.5 0\r\n";
    struct Case {
        const char* name;
        std::string drawing;
        app::DivisionOptions options;
        int code;
        std::string written; // UTF-8 for the comparison below: the file is UTF-8 with its BOM
    } cases[] = {
        {"drawn: one notice at the end", kLine, app::EqualParts(4), 0, divided + "h#3 点を作図しました\r\n"},
        {"ticks are counted as lines", kLine, [] {
             app::DivisionOptions o = app::EqualParts(4);
             // Each point becomes a tick across the line, from y 0.5 to y -0.5: three ticks,
             // reported as lines.
             o.tick = 1;
             return o;
         }(), 0, "lg0\r\nly1\r\nlc2\r\nlt1\r\n2.5 0.5 2.5 -0.5\r\n5 0.5 5 -0.5\r\n7.5 0.5 7.5 -0.5\r\n"
                 "h#3 本の目盛り線を作図しました\r\n"},
        {"refused: the dialog's text instead of the output", kLine, Pitch(1e-4), 2,
         "heピッチが小さすぎます: 1 つの線に分割点が 10000 を超えます。ピッチを大きくしてください\r\n"},
        {"nothing to divide", "lg0\r\nly1\r\nch 0 0 1 0 \"a\r\n", app::EqualParts(2), 0,
         "he分割できる線・円・弧がありません\r\n"},
        {"nothing of the kinds asked for", kLine, [] {
             app::DivisionOptions o = app::EqualParts(2);
             // Only circles and arcs are asked for, so kLine's single line leaves nothing to
             // divide.
             o.kinds = app::kCircles | app::kArcs;
             return o;
         }(), 0, "he分割できる線・円・弧がありません\r\n"},
        {"nothing drawn: a pitch longer than the line", kLine, Pitch(20), 0,
         "heJWC_TEMP.TXT に分割点も目盛り線も書き込みませんでした（図形がない、ピッチや最大間隔が図形より長い、"
         "目盛り線が短すぎる、など）。ホストは何も描きません\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A BOM in front; every expected file keeps it.
        WriteBytes(file, "\xEF\xBB\xBF" + c.drawing);
        // With HostReplies::Written the reply goes into the file: an "h#" notice after the output,
        // or an "he" line in place of it.
        const Outcome run = RunIn(dir.path(), c.options, app::HostReplies::Written);
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.messages.empty());
        // Something is always said on the console, whether it succeeds or fails.
        EXPECT_FALSE(run.err.empty() && run.out.empty());
        EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF" + c.written);

        // Quiet: the dialog's bytes, or the host's file as it was.
        WriteBytes(file, "\xEF\xBB\xBF" + c.drawing);
        const Outcome quiet = RunIn(dir.path(), c.options);
        EXPECT_EQ(quiet.code, c.code);
        const std::string bytes = ReadBytes(file);
        // A refused run leaves the host's file byte for byte.
        if (c.code != 0) {
            EXPECT_EQ(bytes, "\xEF\xBB\xBF" + c.drawing);
        }
        // Quiet never writes a host reply line: no "h" line after a line end, and no "he" line at
        // the start.
        EXPECT_EQ(bytes.find("\r\nh"), std::string::npos);
        EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBFhe"));
    }
}

// Each failure must leave the exchange file, if there was one, byte for byte, add no file to the
// folder, and show exactly one box.
TEST(CommandRunTest, FailuresLeaveEveryFileAsItWas)
{
    ScratchDir dir;
    const std::string drawing = kLine;
    struct Case {
        const char* name;
        std::filesystem::path folder;
        bool exchangeFile;
        app::DivisionOptions options;
        int code;
        std::u16string message;
        std::u16string box; // what the dialog says in the same case, and the folder
    } cases[] = {
        {"no such folder", dir.path() / "missing", true, app::EqualParts(2), 2, u"フォルダーがありません",
         u"JWC_TEMP.TXT を読み込めませんでした（ファイルまたはフォルダーが見つかりません）\nフォルダー: " +
             (dir.path() / "missing").u16string()},
        {"a file, not a folder", dir.path() / "JWC_TEMP.TXT", true, app::EqualParts(2), 2, u"フォルダーがありません",
         u"JWC_TEMP.TXT を読み込めませんでした（ファイルまたはフォルダーが見つかりません）\nフォルダー: " +
             (dir.path() / "JWC_TEMP.TXT").u16string()},
        {"no exchange file", dir.path(), false, app::EqualParts(2), 1, u"交換ファイルがありません",
         u"JWC_TEMP.TXT を読み込めませんでした（ファイルまたはフォルダーが見つかりません）\nフォルダー: " +
             dir.path().u16string()},
        {"too many points for the pitch", dir.path(), true, Pitch(1e-4), 2, u"10000",
         u"ピッチが小さすぎます: 1 つの線に分割点が 10000 を超えます。ピッチを大きくしてください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the file, so one case's leftovers cannot affect the next.
        // remove returns false without throwing when there is nothing to remove.
        std::filesystem::remove(dir.path() / "JWC_TEMP.TXT");
        if (c.exchangeFile)
            WriteBytes(dir.path() / "JWC_TEMP.TXT", drawing);
        const Outcome run = RunIn(c.folder, c.options);
        EXPECT_EQ(run.code, c.code);
        // Failures write nothing to standard output.
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(c.message), std::u16string::npos);
        EXPECT_EQ(run.err.back(), u'\n');
        // Exactly one box, with the dialog's text for the same failure.
        EXPECT_EQ(run.messages, std::vector<std::u16string>{c.box});
        EXPECT_EQ(std::filesystem::exists(dir.path() / "JWC_TEMP.TXT"), c.exchangeFile);
        if (c.exchangeFile) {
            EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"), drawing);
        }
        // Counts every entry in the scratch folder: a run that left any other file, or made the
        // "missing" folder, would fail.
        size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
            ++files;
        EXPECT_EQ(files, c.exchangeFile ? 1u : 0u);
    }
}

} // namespace
