// vemo-render, the real program: PNG pictures of an exchange file before and after a run.
#include "TestFiles.h"

#include "app/options/OptionTable.h"

#include "JwwGaibu.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

int RenderTool(const std::string& args)
{
    const std::string command = std::string(VEMO_RENDER) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Pixels painted in the dots' red, and in the dark ink (or close to it, antialiased).
struct Inks {
    int red = 0, dark = 0;
};
Inks Count(const QImage& image)
{
    Inks inks;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                ++inks.red;
            else if (c.red() < 120 && c.green() < 120 && c.blue() < 120)
                ++inks.dark;
        }
    return inks;
}

TEST(RenderToolTest, DrawsTheDrawingBeforeAndWithThePointsAfterARun)
{
    vemo_test::ScratchDir dir;
    const auto in = dir.path() / "JWC_TEMP.TXT";
    vemo_test::WriteBytes(in, "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 100 0\r\nci 50 50 20\r\n");
    const auto before = dir.path() / "before.png", after = dir.path() / "after.png";
    ASSERT_EQ(RenderTool(in.string() + " " + before.string() + " --size 320x200"), 0);
    ASSERT_EQ(RenderTool(in.string() + " " + after.string() + " --count 8 --ends --size 320x200"), 0);

    const QImage b(QString::fromStdString(before.string()));
    const QImage a(QString::fromStdString(after.string()));
    ASSERT_EQ(b.size(), QSize(320, 200));
    ASSERT_EQ(a.size(), QSize(320, 200));
    EXPECT_EQ(b.pixelColor(0, 0), QColor(255, 255, 255)); // white paper
    EXPECT_EQ(Count(b).red, 0);
    EXPECT_GT(Count(b).dark, 200);
    EXPECT_GT(Count(a).red, 15 * 4); // 9 + 8 dots of a few pixels each
    // The line runs along the bottom margin (y 194, smoothed over two rows), the drawing's
    // y axis up; above the circle the paper is white.
    EXPECT_LT(std::min(b.pixelColor(160, 193).red(), b.pixelColor(160, 194).red()), 200);
    EXPECT_EQ(b.pixelColor(160, 3), QColor(255, 255, 255));
}

TEST(RenderToolTest, ThePointsARunWroteAreDrawnWhereTheRunPutThem)
{
    vemo_test::ScratchDir dir;
    const auto in = dir.path() / "JWC_TEMP.TXT";
    vemo_test::WriteBytes(in, "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 100 0\r\nci 50 50 20\r\n");
    // What a run into 4 parts writes: the host's commands, then the points.
    const auto run = dir.path() / "after-run.txt";
    vemo_test::WriteBytes(run, "bz\r\nlg0\r\nly1\r\nlc2\r\nlt1\r\npt 25 0\r\npt 50 0\r\npt 75 0\r\n"
                               "pt 70 50\r\npt 50 70\r\npt 30 50\r\npt 50 30\r\n");
    const auto drawn = dir.path() / "drawn.png", computed = dir.path() / "computed.png";
    ASSERT_EQ(RenderTool(in.string() + " " + drawn.string() + " --points " + run.string() + " --size 320x200"), 0);
    ASSERT_EQ(RenderTool(in.string() + " " + computed.string() + " --count 4 --size 320x200"), 0);
    const QImage d(QString::fromStdString(drawn.string()));
    const QImage c(QString::fromStdString(computed.string()));
    EXPECT_GT(Count(d).red, 7 * 4);
    EXPECT_TRUE(d == c) << "the run's points and the computed ones differ";
}

TEST(RenderToolTest, BadArgumentsAndMissingFilesWriteNothing)
{
    vemo_test::ScratchDir dir;
    const auto in = dir.path() / "JWC_TEMP.TXT";
    vemo_test::WriteBytes(in, "0 0 1 0\r\n");
    const auto out = dir.path() / "out.png";
    struct Case {
        std::string args;
        int code;
    } cases[] = {
        {in.string(), 2},
        {in.string() + " " + out.string() + " --count 1", 2},
        {in.string() + " " + out.string() + " --pitch 0", 2},
        {in.string() + " " + out.string() + " --count 4 --pitch 2", 2},
        {in.string() + " " + out.string() + " --size 5x5", 2},
        {in.string() + " " + out.string() + " --frobnicate", 2},
        {in.string() + " " + out.string() + " --points", 2},
        {in.string() + " " + out.string() + " --points " + in.string() + " --count 4", 2},
        {in.string() + " " + out.string() + " --points " + (dir.path() / "missing.txt").string(), 1},
        {(dir.path() / "missing.txt").string() + " " + out.string(), 1},
        {in.string() + " " + (dir.path() / "no-such-folder" / "out.png").string(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(RenderTool(c.args), c.code);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

} // namespace

namespace {

// A program's answer to a line of arguments: its exit code and why it refused the line
// (the first line on standard error, without the program's name).
struct Answer {
    int code = -1;
    std::string why;
    bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answer& a)
{
    return out << a.code << " \"" << a.why << "\"";
}

Answer Answering(const std::string& program, const std::string& args, const std::filesystem::path& err)
{
    // No display: vemo runs without the dialog, or refuses; vemo-render needs none.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 " + program + " " + args +
                                " >/dev/null 2>" + err.string();
    const int status = std::system(command.c_str());
    Answer a{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}};
    std::string line = vemo_test::ReadBytes(err);
    line = line.substr(0, line.find('\n'));
    const size_t colon = line.find(": ");
    a.why = colon == std::string::npos ? line : line.substr(colon + 2);
    return a;
}

std::string Utf8(std::u16string_view s)
{
    return JwwGaibu::ToUtf8(std::u16string(s));
}

// The bad forms of every option the usage lists, from the option table: no value, a value
// that is no value of its kind, a value on a flag, twice, without a mode or without the
// mode it belongs to; and the lines on which the two programs once disagreed.
std::vector<std::string> ArgumentLines()
{
    std::vector<std::string> lines = {
        "--count 4 --ticks 1 --ticks 2", "--pitch 3 --from middle", "--count 4 --from end", "--ticks 1",
        "--count 4", "--count=4 --ends --chains --arc-length --unique", "--pitch 3 --from centre --ticks 0.5",
        "--max-pitch 12", "--max-pitch=12 --from start", "--count 4 --pitch 3", "--count 4 --count 5",
        "--count 4 --bogus", "--count 4 -x", "--count 4 --bogus=1", "--count 4 --quiet=1", "--count=", "--count 4 --",
        "--help", "-h --bogus", "--bogus --help", "--version", "--count 4 --version",
    };
    for (const app::OptionRow& row : app::kOptionRows) {
        const std::string name = "--" + Utf8(row.name);
        const std::string mode = row.mode ? "" : row.onlyWith.empty() ? "--count 4 " : "--" + Utf8(row.onlyWith) + " 3 ";
        if (row.kind == app::OptionKind::Flag) {
            lines.push_back(mode + name + "=1");
            lines.push_back(name);
            lines.push_back(mode + name + " " + name);
            continue;
        }
        const std::string good = row.kind == app::OptionKind::Word    ? Utf8(row.words.back().word)
                                 : row.kind == app::OptionKind::Words ? Utf8(row.words.back().word) + ",lines"
                                                                      : "7";
        for (const std::string bad : {"x", "0", "-1", "1e999", "1e-999", "inf", "0x10", "middle", "lines,", ","})
            lines.push_back(mode + name + " " + bad);
        lines.push_back(mode + name);
        lines.push_back(mode + name + "=");
        lines.push_back(mode + name + " " + good + " " + name + " " + good);
        lines.push_back(name + " " + good);
        lines.push_back("--max-pitch 2 " + name + " " + good);
    }
    return lines;
}

// vemo and vemo-render read their division options with one reader: every line above gets
// the same exit code and the same reason from both.
TEST(RenderToolTest, AcceptsAndRefusesTheOptionsAsVemoDoes)
{
    vemo_test::ScratchDir dir;
    const auto in = dir.path() / "in.txt", out = dir.path() / "out.png", err = dir.path() / "err.txt";
    std::filesystem::copy_file(std::filesystem::path(VEMO_SOURCE_DIR) / "examples" / "host-1to100.txt", in);
    int refused = 0;
    for (const std::string& line : ArgumentLines()) {
        SCOPED_TRACE(line);
        std::filesystem::copy_file(in, dir.path() / "JWC_TEMP.TXT", std::filesystem::copy_options::overwrite_existing);
        const Answer vemo = Answering(VEMO_PROGRAM, "--quiet " + dir.path().string() + " " + line, err);
        const Answer render = Answering(VEMO_RENDER, in.string() + " " + out.string() + " --quiet " + line, err);
        EXPECT_EQ(render, vemo);
        EXPECT_TRUE(vemo.code == 0 || vemo.code == 2) << vemo;
        refused += vemo.code == 2;
    }
    EXPECT_GT(refused, 50);
}

} // namespace
