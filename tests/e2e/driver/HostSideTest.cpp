// The CAD host's side of Vemo, played against the release as a user installs it: the zip
// unpacked into a folder whose path holds Japanese and spaces. The host reads each shipped
// batch file by its rules; it writes the exchange file beside the batch file ("hq" first,
// the header records, the layer groups' scales, "bz", "#", the entities in paper
// millimetres), runs the batch file with cmd /c and waits for it, then reads the file back
// as it would draw it: nothing when "hq" is still first, else "bz" and the commands.
//   vemo_host_side [GoogleTest flags] <unpacked release folder> <scripts/wine-run>
//                  <vemo_message_text.exe>
#include "DesktopTest.h"
#include "DialogWindow.h"
#include "TestFiles.h"
#include "app/dialog/Form1Design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <iconv.h>

namespace {

using namespace vemo_e2e;
namespace fs = std::filesystem;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;

struct Release {
    fs::path folder;  // Vemo.exe and the batch files, as unpacked from the zip
    fs::path wineRun; // scripts/wine-run
    fs::path messageText; // vemo_message_text.exe
};
Release release;

// The batch files the host is given: the dialog's and the 2 equal parts preset.
const std::string kDialogBatch = "Vemo.bat";
const std::string kMidpointsBatch = "Vemo_2等分.bat";
const std::string kSplitBatch = "Vemo_切断.bat";

// `bytes` in another encoding; nullopt when a byte sequence is not valid in `from` or a
// character has no place in `to`.
std::optional<std::string> Convert(const std::string& bytes, const char* from, const char* to)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string in = bytes, out(bytes.size() * 4 + 16, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

std::string Cp932(const std::string& utf8)
{
    const auto bytes = Convert(utf8, "UTF-8", "CP932");
    return bytes.value_or("");
}

// The lines of a CR LF text; `crlf` false when a line ends otherwise or the last has no end.
std::vector<std::string> CrLfLines(const std::string& text, bool* crlf)
{
    std::vector<std::string> lines;
    *crlf = !text.empty();
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(text.substr(start));
            *crlf = false;
            break;
        }
        if (lf == start || text[lf - 1] != '\r')
            *crlf = false;
        lines.push_back(text.substr(start, lf > start && text[lf - 1] == '\r' ? lf - 1 - start : lf - start));
        start = lf + 1;
    }
    for (const std::string& line : lines)
        if (line.find('\r') != std::string::npos)
            *crlf = false;
    return lines;
}

bool HasNonAscii(const std::string& s)
{
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// --- the host's rules for a batch file --------------------------------------------------------

// A directive: a REM line whose "#" stands within the line's first 10 bytes.
std::optional<std::string> Directive(const std::string& line)
{
    const size_t hash = line.find('#');
    if (hash == std::string::npos || hash >= 10)
        return std::nullopt;
    return line.substr(hash + 1);
}

void ExpectHostRules(const fs::path& batch)
{
    SCOPED_TRACE(batch.filename().string());
    const std::string bytes = ReadBytes(batch);
    // The host writes the exchange file in the batch file's encoding, and reads a UTF-8 one
    // as CP932: the file must be CP932, and Japanese in it (not plain ASCII that passes as
    // anything).
    const auto text = Convert(bytes, "CP932", "UTF-8");
    ASSERT_TRUE(text) << "not CP932";
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "a UTF-8 byte order mark";
    bool crlf = false;
    const std::vector<std::string> lines = CrLfLines(bytes, &crlf);
    EXPECT_TRUE(crlf) << "a line does not end with CR LF";
    ASSERT_GE(lines.size(), 8u);

    // The first line, a plain REM comment, is the description in the host's file chooser.
    EXPECT_EQ(lines[0].substr(0, 4), "REM ");
    EXPECT_FALSE(Directive(lines[0])) << "the description is read as a directive: " << lines[0];
    EXPECT_TRUE(HasNonAscii(lines[0])) << "no Japanese description";

    // The directives, in order, up to "#e"; every line up to there a REM line.
    std::vector<std::string> directives;
    size_t end = 0, h1 = 0, hc = 0;
    for (size_t i = 1; i < lines.size() && end == 0; ++i) {
        EXPECT_EQ(lines[i].substr(0, 4), "REM ") << "line " << i + 1 << " before #e is no REM line";
        const auto directive = Directive(lines[i]);
        if (!directive)
            continue;
        const std::string word = directive->substr(0, directive->find(' '));
        directives.push_back(word);
        if (word == "h1")
            h1 = i;
        // Every prompt says in Japanese what to select, click or type: the range
        // selection's (#hc), a click's (#1 ... #99, #1ln, #1ci) and a value's (#c).
        const bool click = !word.empty() && word[0] >= '1' && word[0] <= '9';
        if (word == "hc" || word == "c" || click) {
            if (word == "hc")
                hc = i;
            const std::string prompt = directive->size() > word.size() ? directive->substr(word.size()) : "";
            EXPECT_TRUE(HasNonAscii(prompt)) << "the prompt names nothing in Japanese: " << lines[i];
        }
        if (word == "e")
            end = i;
    }
    // "#ht10" ... "#ht40" (blocks, curves, dimension figures, solids neither written out
    // nor deleted) stand between the prompt and "#bz".
    std::vector<std::string> kept;
    const auto ht = std::stable_partition(directives.begin(), directives.end(),
                                          [](const std::string& d) { return d.rfind("ht", 0) != 0; });
    kept.assign(ht, directives.end());
    directives.erase(ht, directives.end());
    for (const std::string& d : kept)
        EXPECT_TRUE(d == "ht10" || d == "ht20" || d == "ht30" || d == "ht40") << "#" << d;
    // A batch file that replaces the selection ("hd") leaves out what Vemo cannot send back
    // or has no use for: blocks, dimension figures and solids.
    const bool replaces = lines[end + 1].find("--split") != std::string::npos;
    const std::vector<std::string> shouldKeep =
        replaces ? std::vector<std::string>{"ht10", "ht30", "ht40"} : std::vector<std::string>{};
    EXPECT_EQ(kept, shouldKeep);
    // A range selection, or two clicks (on entities, "#hp" then marking what they caught),
    // each perhaps followed by a value the user types (%1 on the command line).
    const std::vector<std::vector<std::string>> kinds = {
        {"jww", "cd", "h1", "hc", "bz", "e"},
        {"jww", "cd", "h1", "hc", "c", "bz", "e"},
        {"jww", "cd", "1ln", "2ln", "hp", "c", "bz", "e"},
        {"jww", "cd", "1", "2", "c", "bz", "e"},
        {"jww", "cd", "h1", "hc", "1", "bz", "e"}, // a range selection and a base point
    };
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), directives), kinds.end())
        << ::testing::PrintToString(directives);
    if (h1 > 0) {
        EXPECT_EQ(hc, h1 + 1) << "#hc must follow #h1 directly";
    }
    // A value typed is passed on, and only then.
    const bool typed = std::find(directives.begin(), directives.end(), "c") != directives.end();

    // Then the program in the batch file's own folder, quoted: a folder with spaces or
    // Japanese in its name works, and the host's folder (#cd) is Vemo.exe's.
    ASSERT_GT(end, 0u);
    ASSERT_LT(end + 1, lines.size());
    const std::string command = lines[end + 1];
    EXPECT_EQ(command.rfind("\"%~dp0Vemo.exe\"", 0), 0u) << command;
    EXPECT_EQ(command.find("%1") != std::string::npos, typed) << command;
    for (size_t i = end + 2; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].empty()) << "more after the program: " << lines[i];
}

TEST(ShippedBatchFiles, FollowTheHostsRules)
{
    std::vector<fs::path> batches;
    for (const auto& entry : fs::directory_iterator(release.folder))
        if (entry.path().extension() == ".bat")
            batches.push_back(entry.path());
    std::sort(batches.begin(), batches.end());
    ASSERT_GE(batches.size(), 2u);
    for (const fs::path& batch : batches)
        ExpectHostRules(batch);
    // The two that every user finds: the dialog, and the midpoints without it.
    EXPECT_TRUE(fs::exists(release.folder / kDialogBatch));
    EXPECT_TRUE(fs::exists(release.folder / kMidpointsBatch));
    bool crlf = false;
    const auto dialog = CrLfLines(ReadBytes(release.folder / kDialogBatch), &crlf);
    const auto midpoints = CrLfLines(ReadBytes(release.folder / kMidpointsBatch), &crlf);
    EXPECT_EQ(dialog.back(), "\"%~dp0Vemo.exe\"");
    EXPECT_EQ(midpoints.back(), "\"%~dp0Vemo.exe\" --count 2 --curves");
    const auto split = CrLfLines(ReadBytes(release.folder / kSplitBatch), &crlf);
    EXPECT_EQ(split.back(), "\"%~dp0Vemo.exe\" --split --count 2 --curves");
}

// --- the host's exchange file -----------------------------------------------------------------

// The scales of the 16 layer groups ("hs": 100 is 1:100).
const std::string kScales = "100 50 100 100 100 100 100 100 100 100 100 100 100 100 100 100";

// Two layer groups at different scales: group 0 at 1:100, group 1 at 1:50. Each holds one
// line of 100 paper millimetres: 10 m and 5 m in real size.
std::string HostFile(const std::string& scales = kScales)
{
    return Cp932("hq\r\n"
                 "file=C:\\jww\\外構 詳細図.jww\r\n"
                 "hk 0\r\n"
                 "hs " + scales + "\r\n"
                 "hzs 420 297\r\n"
                 "hcw 2 2.5 3 3.5 4 5 6 7 8 10\r\n"
                 "hch 2 2.5 3 3.5 4 5 6 7 8 10\r\n"
                 "hcd 0 0 0 0 0 0 0 0 0 0\r\n"
                 "hcc 1 1 2 2 3 3 4 4 5 5\r\n"
                 "bz\r\n"
                 "lg0\r\n"
                 "ly1\r\n"
                 "lc2\r\n"
                 "lt1\r\n"
                 "#\r\n"
                 "lg0\r\n"
                 "lgn\"配置図\r\n"
                 "ly1\r\n"
                 "lc2\r\n"
                 "lt1\r\n"
                 "0 0 100 0\r\n"
                 "lg1\r\n"
                 "lgn\"詳細図\r\n"
                 "ly2\r\n"
                 "lc3\r\n"
                 "0 20 100 20\r\n");
}

struct PaperPoint {
    double x = 0, y = 0;
    bool operator<(const PaperPoint& o) const { return x != o.x ? x < o.x : y < o.y; }
};

std::ostream& operator<<(std::ostream& out, const PaperPoint& p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}

// The exchange file as the host reads it after the batch file has ended.
struct HostReading {
    std::vector<std::string> lines; // decoded, without line ends
    std::vector<PaperPoint> points;  // the "pt" commands, sorted
};

HostReading ReadBack(const fs::path& exchange)
{
    HostReading reading;
    const std::string bytes = ReadBytes(exchange);
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "written in another encoding than the host's";
    const auto text = Convert(bytes, "CP932", "UTF-8");
    EXPECT_TRUE(text) << "the host cannot read the file as CP932";
    bool crlf = false;
    reading.lines = CrLfLines(text.value_or(""), &crlf);
    EXPECT_TRUE(crlf) << "a line does not end with CR LF";
    for (const std::string& line : reading.lines) {
        if (line.rfind("pt ", 0) != 0)
            continue;
        std::istringstream numbers(line.substr(3));
        PaperPoint p;
        numbers >> p.x >> p.y;
        EXPECT_TRUE(numbers && numbers.eof()) << "not a point command: " << line;
        reading.points.push_back(p);
    }
    std::sort(reading.points.begin(), reading.points.end());
    return reading;
}

// What the host draws: "bz" first (paper millimetres), no "hq", the current attributes,
// and exactly these points.
void ExpectDrawn(const HostReading& reading, std::vector<PaperPoint> expected)
{
    ASSERT_FALSE(reading.lines.empty());
    EXPECT_EQ(reading.lines[0], "bz") << "the coordinates would not be read as paper millimetres";
    EXPECT_EQ(std::count(reading.lines.begin(), reading.lines.end(), "hq"), 0) << "\"hq\" left: nothing drawn";
    const std::vector<std::string> attributes(reading.lines.begin() + 1,
                                              reading.lines.begin() + std::min<size_t>(5, reading.lines.size()));
    EXPECT_EQ(attributes, (std::vector<std::string>{"lg0", "ly1", "lc2", "lt1"}));
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(reading.points.size(), expected.size()) << ::testing::PrintToString(reading.points);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(reading.points[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(reading.points[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

// --- the runs ---------------------------------------------------------------------------------

class HostSide : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (!Ready())
            return;
        // Where a user may unpack it: a folder of their own, Japanese and spaces in its path.
        folder_ = scratch_.path() / "山田 太郎" / "CAD ツール" / release.folder.filename();
        fs::create_directories(folder_.parent_path());
        fs::copy(release.folder, folder_, fs::copy_options::recursive);
        program_.backend = Backend::Wine;
        program_.built = folder_ / "Vemo.exe";
        program_.wineRun = release.wineRun;
        program_.messageText = release.messageText;
    }

    // A dialog or message that a failed test left open would be found by the next test:
    // its Wine process goes with this test.
    void TearDown() override
    {
        if (IsSkipped())
            return;
        Process none(std::vector<std::string>{"/bin/true"});
        for (const std::string& window : program_.Windows(none, DialogTitle()))
            if (const auto pid = Xdotool({"getwindowpid", window}); pid && std::atoi(pid->c_str()) > 0)
                kill(std::atoi(pid->c_str()), SIGKILL);
    }

    fs::path Exchange() const { return folder_ / "JWC_TEMP.TXT"; }

    // The host: the exchange file beside the batch file (#cd), unless the test wrote it,
    // then cmd /c on the batch file, from another current folder, as the host starts it.
    // cmd's output goes to a log.
    // `typed`: what the user typed for the batch file's #c, which the host passes as %1.
    std::unique_ptr<Process> StartBatch(const fs::path& batch, bool writeExchange = true,
                                        const std::string& typed = "")
    {
        if (writeExchange)
            WriteBytes(batch.parent_path() / "JWC_TEMP.TXT", HostFile());
        log_ = scratch_.path() / "cmd.log";
        std::vector<std::string> command{"/bin/sh", "-c", "cd / && log=$1 && shift && exec \"$@\" >\"$log\" 2>&1",
                                         "sh", log_.string(), release.wineRun.string(), "cmd", "/c", WinePath(batch)};
        if (!typed.empty())
            command.push_back(typed);
        return std::make_unique<Process>(command);
    }

    // The host waits until the batch file ends.
    void WaitForBatch(Process& process)
    {
        const auto code = process.WaitForExit(program_.StartPatience());
        ASSERT_TRUE(code) << "the batch file did not end";
    }

    std::string CmdLog() const { return ReadBytes(log_); }

    // The message box that the run started by the batch file shows alone: its text as the
    // user reads it, then its OK (which has the focus) pressed. Empty when none came.
    std::string CloseMessageBox(Process& batch)
    {
        std::vector<std::string> boxes;
        const auto deadline = std::chrono::steady_clock::now() + program_.StartPatience();
        while (boxes.empty() && batch.Running() && std::chrono::steady_clock::now() < deadline)
            boxes = program_.WaitForWindows(batch, DialogTitle(), 1, 1s);
        EXPECT_EQ(boxes.size(), 1u) << "no message box; cmd said: " << CmdLog();
        if (boxes.empty())
            return {};
        const std::string text = program_.MessageText(DialogTitle());
        EXPECT_TRUE(Xdotool({"key", "Return"}));
        return text;
    }

    // A user's own preset: a copy of a shipped batch file with another description and
    // another option, written in Notepad (CP932, CR LF).
    fs::path OwnPreset(const std::string& name, const std::string& description, const std::string& from,
                       const std::string& to)
    {
        std::string text = ReadBytes(folder_ / kMidpointsBatch);
        const size_t firstEnd = text.find("\r\n");
        text = Cp932("REM " + description) + text.substr(firstEnd);
        const size_t option = text.find(from);
        EXPECT_NE(option, std::string::npos);
        text.replace(option, from.size(), to);
        const fs::path batch = folder_ / name;
        WriteBytes(batch, text);
        return batch;
    }

    vemo_test::ScratchDir scratch_;
    fs::path folder_, log_;
    Program program_;
};

TEST_F(HostSide, MidpointsBatchFileDrawsThePointsOnPaper)
{
    const auto batch = StartBatch(folder_ / kMidpointsBatch);
    WaitForBatch(*batch);
    ExpectDrawn(ReadBack(Exchange()), {{50, 0}, {50, 20}});
    // Nothing else left beside Vemo.exe: no settings file from a run without the dialog.
    EXPECT_FALSE(fs::exists(folder_ / "Vemo.dat"));
}

// The split preset: the host deletes the selection ("hd") and draws each line as its two
// halves, in its own group, layer and colour, on paper ("bz").
TEST_F(HostSide, SplitBatchFileReplacesEachLineByItsHalves)
{
    const auto batch = StartBatch(folder_ / kSplitBatch);
    WaitForBatch(*batch);
    const HostReading reading = ReadBack(Exchange());
    ASSERT_GE(reading.lines.size(), 2u) << CmdLog();
    EXPECT_EQ(reading.lines[0], "hd");
    EXPECT_EQ(reading.lines[1], "bz");
    EXPECT_TRUE(reading.points.empty());
    std::vector<std::string> drawn; // the geometry lines, each after the attributes it takes
    for (const std::string& line : reading.lines)
        if (line == "lg1" || line == "ly2" || line == "lc3" ||
            (!line.empty() && (std::isdigit(static_cast<unsigned char>(line[0])) != 0)))
            drawn.push_back(line);
    EXPECT_EQ(drawn, (std::vector<std::string>{"0 0 50 0", "50 0 100 0", "lg1", "ly2", "lc3", "0 20 50 20",
                                               "50 20 100 20"}));
}

// 2500 mm in real size: 25 mm on paper at 1:100, 50 mm at 1:50.
TEST_F(HostSide, OwnPitchPresetIsARealSizeLengthPerLayerGroupsScale)
{
    const fs::path preset = OwnPreset("Vemo_ピッチ2500.bat", "Vemo ピッチ 2500: 2.5 m ごとに点を打ちます",
                                      "--count 2", "--pitch 2500");
    const auto batch = StartBatch(preset);
    WaitForBatch(*batch);
    ExpectDrawn(ReadBack(Exchange()), {{25, 0}, {50, 0}, {75, 0}, {50, 20}});
}

// --- the gap between two entities, the segment between two clicks ---------------------------

// Both groups at 1:100: what lies between their lines has a size.
const std::string kOneScale = "100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100";

// The host's file with its clicks: "hp" records after the header's "bz" and, for a click
// that caught an entity, "hhpN" before that entity (`marks`: the entity's line, its mark).
std::string WithClicks(std::string file, const std::string& clicks,
                       const std::vector<std::pair<std::string, std::string>>& marks)
{
    file.insert(file.find("bz\r\n") + 4, clicks);
    for (const auto& [entity, mark] : marks)
        file.insert(file.find(entity + "\r\n"), mark + "\r\n");
    return file;
}

// The lines the host draws after "bz" and the attributes: each "x1 y1 x2 y2".
std::vector<std::array<double, 4>> DrawnLines(const HostReading& reading)
{
    std::vector<std::array<double, 4>> lines;
    for (const std::string& line : reading.lines) {
        std::istringstream numbers(line);
        std::array<double, 4> v{};
        if (numbers >> v[0] >> v[1] >> v[2] >> v[3] && numbers.eof())
            lines.push_back(v);
    }
    return lines;
}

void ExpectLines(const HostReading& reading, const std::vector<std::array<double, 4>>& expected)
{
    ASSERT_FALSE(reading.lines.empty());
    EXPECT_EQ(reading.lines[0], "bz");
    const std::vector<std::string> attributes(reading.lines.begin() + 1,
                                              reading.lines.begin() + std::min<size_t>(5, reading.lines.size()));
    EXPECT_EQ(attributes, (std::vector<std::string>{"lg0", "ly1", "lc2", "lt1"}));
    const auto got = DrawnLines(reading);
    ASSERT_EQ(got.size(), expected.size()) << ::testing::PrintToString(reading.lines);
    for (size_t i = 0; i < got.size(); ++i)
        for (size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(got[i][j], expected[i][j], 1e-9) << "line " << i;
}

// The two lines 20 apart in four parts: three lines at 5, 10, 15.
TEST_F(HostSide, BetweenTwoSelectedLinesBatchFileDrawsTheLinesBetween)
{
    WriteBytes(Exchange(), HostFile(kOneScale));
    const auto batch = StartBatch(folder_ / "Vemo_2線間.bat", false, "4");
    WaitForBatch(*batch);
    ExpectLines(ReadBack(Exchange()), {{0, 5, 100, 5}, {0, 10, 100, 10}, {0, 15, 100, 15}});
}

// Among three lines, the two clicked: from the second clicked to the first (the third line
// of the file, then the first).
TEST_F(HostSide, BetweenTwoClickedLinesBatchFileUsesTheClickedOnes)
{
    std::string file = HostFile(kOneScale) + Cp932("0 60 100 60\r\n");
    file = WithClicks(file, "hp1ln 50 60\r\nhp2ln 50 0\r\n", {{"0 60 100 60", "hhp1"}, {"0 0 100 0", "hhp2"}});
    WriteBytes(Exchange(), file);
    const auto batch = StartBatch(folder_ / "Vemo_2線間指示.bat", false, "3");
    WaitForBatch(*batch);
    ExpectLines(ReadBack(Exchange()), {{0, 40, 100, 40}, {0, 20, 100, 20}});
}

// Groups of different scales have no size between them: refused, and the host told in its
// own place ("he": it shows why and draws nothing); no box of Vemo's.
TEST_F(HostSide, BetweenLinesOfDifferentScalesIsRefused)
{
    const auto batch = StartBatch(folder_ / "Vemo_2線間.bat", true, "4");
    WaitForBatch(*batch);
    const std::vector<std::string> lines = ReadBack(Exchange()).lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("he", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("0 (1/100)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("1 (1/50)"), std::string::npos) << lines[0];
}

// The pitch preset with a base point: each line is measured from its end nearest the click,
// the right ends here. 455 mm in real size: 4.55 mm on paper at 1:100, 9.1 mm at 1:50.
TEST_F(HostSide, BasePointPresetMeasuresFromTheEndNearTheClick)
{
    WriteBytes(Exchange(), WithClicks(HostFile(), "hp1 98 1\r\n", {}));
    const auto batch = StartBatch(folder_ / "Vemo_ピッチ455基準点.bat", false);
    WaitForBatch(*batch);
    std::vector<PaperPoint> expected;
    for (int k = 1; k <= 21; ++k)
        expected.push_back({100 - 4.55 * k, 0});
    for (int k = 1; k <= 10; ++k)
        expected.push_back({100 - 9.1 * k, 20});
    ExpectDrawn(ReadBack(Exchange()), expected);
}

// Without the click the same preset says what to click, in the host's own place ("he": it
// shows the message and draws nothing); no box of Vemo's.
TEST_F(HostSide, BasePointPresetWithoutTheClickSaysWhatToClick)
{
    WriteBytes(Exchange(), HostFile());
    const auto batch = StartBatch(folder_ / "Vemo_ピッチ455基準点.bat", false);
    WaitForBatch(*batch);
    const std::vector<std::string> lines = ReadBack(Exchange()).lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("he", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("クリックしてください"), std::string::npos) << lines[0];
}

TEST_F(HostSide, TwoPointsBatchFileDividesTheSegmentBetweenTheClicks)
{
    WriteBytes(Exchange(), WithClicks(HostFile(), "hp1 10 30\r\nhp2 90 30\r\n", {}));
    const auto batch = StartBatch(folder_ / "Vemo_2点間.bat", false, "4");
    WaitForBatch(*batch);
    ExpectDrawn(ReadBack(Exchange()), {{30, 30}, {50, 30}, {70, 30}});
}

TEST_F(HostSide, DialogBatchFileOkDrawsThePoints)
{
    const auto batch = StartBatch(folder_ / kDialogBatch);
    std::string why;
    auto dialog = DialogWindow::Open(program_, *batch, &why);
    ASSERT_TRUE(dialog) << why << "\ncmd said: " << CmdLog();
    ASSERT_TRUE(dialog->Type("4"));
    ASSERT_TRUE(dialog->Keys({"Return"}));
    WaitForBatch(*batch);
    ExpectDrawn(ReadBack(Exchange()), {{25, 0}, {50, 0}, {75, 0}, {25, 20}, {50, 20}, {75, 20}});
}

TEST_F(HostSide, DialogBatchFilePitchIsARealSizeLength)
{
    const auto batch = StartBatch(folder_ / kDialogBatch);
    std::string why;
    auto dialog = DialogWindow::Open(program_, *batch, &why);
    ASSERT_TRUE(dialog) << why << "\ncmd said: " << CmdLog();
    // With the mouse: the details, the pitch, and the box, whose text the typing replaces.
    ASSERT_TRUE(dialog->Click(app::kDetailsToggle));
    ASSERT_TRUE(dialog->Keys({kUnfolded}));
    ASSERT_TRUE(dialog->Click(app::kPitchMode));
    ASSERT_TRUE(dialog->Click(app::kEdit1));
    ASSERT_TRUE(dialog->Keys({"ctrl+a"}));
    ASSERT_TRUE(dialog->Type("2500"));
    ASSERT_TRUE(dialog->Keys({"Return"}));
    WaitForBatch(*batch);
    ExpectDrawn(ReadBack(Exchange()), {{25, 0}, {50, 0}, {75, 0}, {50, 20}});
}

// Cancel: "hq" stays first, and the host draws nothing and says the command was not done.
TEST_F(HostSide, DialogBatchFileCancelLeavesHq)
{
    const auto batch = StartBatch(folder_ / kDialogBatch);
    std::string why;
    auto dialog = DialogWindow::Open(program_, *batch, &why);
    ASSERT_TRUE(dialog) << why << "\ncmd said: " << CmdLog();
    ASSERT_TRUE(dialog->Keys({"Escape"}));
    WaitForBatch(*batch);
    EXPECT_EQ(ReadBytes(Exchange()), HostFile());
    EXPECT_EQ(ReadBack(Exchange()).lines.at(0), "hq");
}

// A run without the dialog that fails shows the dialog's message, since the host's user
// sees no console; "hq" stays.
TEST_F(HostSide, MidpointsBatchFileOnAReadOnlyFileSaysSoInAMessageBox)
{
    // Read-only once the host has written it (Wine shows a file without write permission so).
    WriteBytes(Exchange(), HostFile());
    fs::permissions(Exchange(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto batch = StartBatch(folder_ / kMidpointsBatch, false);
    EXPECT_EQ(CloseMessageBox(*batch), "JWC_TEMP.TXT に書き込めませんでした（アクセスが拒否されました）");
    WaitForBatch(*batch);
    fs::permissions(Exchange(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadBytes(Exchange()), HostFile());
}

// A layer group at the scale 0: a real-size pitch has no length on paper there. The
// refusal names the group, written for the host to show in its place ("he": it draws
// nothing); Vemo shows no box of its own.
TEST_F(HostSide, PitchPresetOnAGroupAtScaleZeroIsRefusedWithTheHostsError)
{
    const fs::path preset = OwnPreset("Vemo_ピッチ2500.bat", "Vemo ピッチ 2500: 2.5 m ごとに点を打ちます",
                                      "--count 2", "--pitch 2500");
    const std::string scales = "0" + kScales.substr(3);
    WriteBytes(Exchange(), HostFile(scales));
    const auto batch = StartBatch(preset, false);
    WaitForBatch(*batch);
    EXPECT_EQ(ReadBytes(Exchange()), Cp932("heレイヤグループ 0 の縮尺 (0) では実寸のピッチを図面の長さにできません。"
                                           "図面の縮尺を確かめてください\r\n"));
}

// Moved away from Vemo.exe, a batch file finds no program: the host's file stays as it was,
// "hq" first, and the host reports that nothing was done.
TEST_F(HostSide, BatchFileAwayFromVemoExeFindsNoProgram)
{
    const fs::path elsewhere = scratch_.path() / "山田 太郎" / "外部 コマンド";
    fs::create_directories(elsewhere);
    fs::copy_file(folder_ / kMidpointsBatch, elsewhere / kMidpointsBatch);
    const auto batch = StartBatch(elsewhere / kMidpointsBatch);
    WaitForBatch(*batch);
    EXPECT_EQ(ReadBytes(elsewhere / "JWC_TEMP.TXT"), HostFile());
    EXPECT_EQ(ReadBack(elsewhere / "JWC_TEMP.TXT").lines.at(0), "hq");
    EXPECT_TRUE(program_.Windows(*batch, DialogTitle()).empty());
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s [GoogleTest flags] <unpacked release folder> <scripts/wine-run> "
                             "<vemo_message_text.exe>\n", argv[0]);
        return 2;
    }
    release = {argv[1], argv[2], argv[3]};
    return RUN_ALL_TESTS();
}
