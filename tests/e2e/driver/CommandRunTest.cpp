// The real program run without the dialog, as a script or a fixed command on a CAD button
// runs it: no display at all (DISPLAY unset), a folder whose name holds Japanese and a
// space, every option, the exit codes and messages of bad input, and the files afterwards.
// With no option the exchange file must come out byte for byte as the dialog wrote it
// before the options existed (demo-count-*.txt); each set of options must give the same
// bytes in both builds (demo-*.txt, written by the Linux build and checked against the
// division tables' properties), and the run ends the file with the host's notice. Failures
// run with --quiet: console text and exit code, no message box. A folder path beyond 260
// characters in both builds (under Wine the long "\\?\" paths of the file functions);
// under Wine also a save onto a read-only exchange file and onto one that another program
// holds open without sharing (vemo_hold_file).
//   vemo_command_run [GoogleTest flags] --qt <vemo>
//   vemo_command_run [GoogleTest flags] --wine <Vemo.exe> <scripts/wine-run>
//                                              <vemo_hold_file.exe> <vemo_message_text.exe>
#include "Program.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace vemo_e2e;
namespace fs = std::filesystem;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;

const Program* program = nullptr;
const fs::path kRoot = VEMO_SOURCE_DIR;
const fs::path kFixtures = kRoot / "tests/e2e/cli/fixtures";
const fs::path kDemo = kRoot / "examples/demo-cp932.txt";

std::string Quote(const std::string& s)
{
    std::string quoted = "'";
    for (char c : s)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string WithoutCr(std::string s)
{
    std::erase(s, '\r');
    return s;
}

struct Ran {
    int code = -1;
    std::string out, err;
};

// UTF-8 text in the host's code page (the exchange files here are CP932).
std::string Cp932(const std::string& utf8)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in = utf8, out(utf8.size() * 2 + 8, '\0');
    char* from = in.data();
    char* to = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    EXPECT_NE(iconv(cd, &from, &inLeft, &to, &outLeft), static_cast<size_t>(-1));
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// The host's line for what the run said it wrote: "h#24 点を作図しました" after the summary
// "… → 24 点を書き込みました: …", a split's sentence as it is.
std::string NoticeLine(const std::string& summary)
{
    std::smatch m;
    std::string notice;
    if (std::regex_search(summary, m, std::regex("→ ([0-9,]+ (点|本の目盛り線))を書き込みました")))
        notice = m[1].str() + "を作図しました";
    else if (std::regex_search(summary, m, std::regex("^([0-9,]+ 本に切断しました[^:]*): ")))
        notice = m[1].str();
    EXPECT_FALSE(notice.empty()) << "no count in the summary: " << summary;
    return Cp932("h#" + notice) + "\r\n";
}

class CommandRun : public testing::Test {
protected:
    fs::path Folder() const { return work_.path() / "分割 テスト"; }
    fs::path Exchange() const { return Folder() / "JWC_TEMP.TXT"; }

    // The folder as the program takes it: Wine serves the Unix root as drive Z:.
    std::string ProgramPath(const fs::path& path) const
    {
        return program->backend == Backend::Wine ? WinePath(path) : path.string();
    }

    // The folder with nothing but this exchange file.
    void Fresh(const fs::path& drawing = kDemo)
    {
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        fs::copy_file(drawing, Exchange());
    }

    // The program (or `exe`, a copy of it) with no display, started from the scratch folder.
    Ran Run(const std::vector<std::string>& args, const fs::path& exe = {}) const
    {
        std::string line = "cd " + Quote(work_.path().string()) + " && exec env -u DISPLAY -u WAYLAND_DISPLAY";
        if (program->backend == Backend::Wine)
            line += " " + Quote(program->wineRun.string()) + " --no-display";
        line += " " + Quote((exe.empty() ? program->built : exe).string());
        for (const std::string& a : args)
            line += " " + Quote(a);
        const fs::path out = work_.path() / "out", err = work_.path() / "err";
        line += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
        // The first start of a wineserver can take many seconds.
        const std::string command = "timeout 120 sh -c " + Quote(line);
        Ran ran;
        const int status = std::system(command.c_str());
        ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ran.out = WithoutCr(ReadBytes(out));
        ran.err = WithoutCr(ReadBytes(err));
        return ran;
    }

    // Nothing but these files in the folder.
    static void ExpectOnly(const fs::path& folder, std::vector<std::string> names)
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(found, names);
    }

    static std::vector<std::string> Words(const std::string& args)
    {
        std::vector<std::string> words;
        std::istringstream in(args);
        for (std::string w; in >> w;)
            words.push_back(w);
        return words;
    }

    vemo_test::ScratchDir work_;
};

// --- the defaults: today's bytes ------------------------------------------------------

TEST_F(CommandRun, CountsWriteTheDialogsBytesAndSayWhatWasWritten)
{
    for (const int count : {2, 4}) {
        SCOPED_TRACE("--count " + std::to_string(count));
        Fresh();
        const Ran ran = Run({"--count", std::to_string(count), ProgramPath(Folder())});
        EXPECT_EQ(ran.code, 0) << ran.err;
        // The dialog's bytes, and the host's notice after them.
        const std::string expected = ReadBytes(kFixtures / ("demo-count-" + std::to_string(count) + ".txt"));
        EXPECT_EQ(ReadBytes(Exchange()), expected + NoticeLine(ran.out));
        ExpectOnly(Folder(), {"JWC_TEMP.TXT"});
        size_t points = 0;
        for (size_t at = 0; (at = expected.find("\npt ", at)) != std::string::npos; ++at)
            ++points;
        EXPECT_EQ(ran.out, "線 3・円 2・弧 4 → " + std::to_string(points) +
                               " 点を書き込みました: " + ProgramPath(Exchange()) + "\n");
        EXPECT_EQ(ran.err, "");
    }
}

TEST_F(CommandRun, TheClassicWholeRun)
{
    Fresh(kRoot / "tests/e2e/wine/fixtures/line.txt");
    const Ran ran = Run({"--count=4", ProgramPath(Folder())});
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ(ReadBytes(Exchange()),
              ReadBytes(kRoot / "tests/e2e/wine/fixtures/line-divided-by-4.txt") + Cp932("h#3 点を作図しました\r\n"));
}

// Started from the host's batch file, a run tells the host in its own place: an error
// instead of drawing ("he" and the dialog's text), for a refusal or a selection with
// nothing to divide. --quiet writes the dialog's bytes, or leaves the file as it was.
TEST_F(CommandRun, TheHostIsToldInsteadOfDrawing)
{
    Fresh();
    Ran ran = Run({"--pitch", "0.0001", ProgramPath(Folder())});
    EXPECT_EQ(ran.code, 2);
    EXPECT_EQ(ReadBytes(Exchange()),
              Cp932("heピッチが小さすぎます: 1 つの線に分割点が 10000 を超えます。ピッチを大きくしてください\r\n"));
    ExpectOnly(Folder(), {"JWC_TEMP.TXT"});

    const fs::path text = work_.path() / "text.txt";
    WriteBytes(text, "lg0\r\nly1\r\n0 0\r\n");
    for (const char* kinds : {"lines,circles,arcs", "circles"}) {
        SCOPED_TRACE(kinds);
        Fresh(kinds == std::string("circles") ? kRoot / "tests/e2e/wine/fixtures/line.txt" : text);
        ran = Run({"--count", "2", "--kinds", kinds, ProgramPath(Folder())});
        EXPECT_EQ(ran.code, 0) << ran.err;
        EXPECT_EQ(ReadBytes(Exchange()), Cp932("he分割できる線・円・弧がありません\r\n"));
    }

    Fresh();
    ran = Run({"--count", "4", "--quiet", ProgramPath(Folder())});
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ(ReadBytes(Exchange()), ReadBytes(kFixtures / "demo-count-4.txt"));
}

// --- each option ------------------------------------------------------------------------

struct OptionCase {
    const char* fixture; // demo-<fixture>.txt
    const char* args;
    bool windowsStyle = false; // "/" options: Vemo.exe only
};

const OptionCase kOptionCases[] = {
    {"count-4-arc-length-chains", "--count 4 --arc-length --chains"},
    {"count-3-ends", "--count 3 --ends"},
    {"count-5-arc-length", "--count 5 --arc-length"},
    {"pitch-10-ends", "--pitch 10 --ends"},
    {"pitch-7.5-arc-length-chains", "--chains --pitch 7.5 --arc-length"},
    {"pitch-10-from-centre", "--pitch 10 --from centre"},
    {"pitch-10-from-end-chains-ends", "--pitch 10 --from end --chains --ends"},
    {"max-pitch-12-arc-length", "--max-pitch 12 --arc-length"},
    {"count-4-ticks-2-ends-unique", "--count 4 --ticks 2 --ends --unique"},
    {"pitch-10-ticks-1-chains", "--chains --pitch 10 --ticks 1"},
    {"count-3-split", "--count 3 --split"},
    {"pitch-10-chains-split", "--pitch 10 --chains --split"},
    {"count-4-arc-length-chains", "/count 4 /arc-length /chains", true},
    {"pitch-10-from-centre", "/pitch 10 /from centre", true},
    {"count-4-ticks-2-ends-unique", "/count 4 /ticks 2 /ends /unique", true},
};

TEST_F(CommandRun, EachOptionWritesTheSameBytesInBothBuilds)
{
    for (const OptionCase& c : kOptionCases) {
        if (c.windowsStyle && program->backend != Backend::Wine)
            continue;
        SCOPED_TRACE(c.args);
        Fresh();
        std::vector<std::string> args = Words(c.args);
        args.push_back(ProgramPath(Folder()));
        const Ran ran = Run(args);
        EXPECT_EQ(ran.code, 0) << ran.err;
        EXPECT_EQ(ReadBytes(Exchange()),
                  ReadBytes(kFixtures / (std::string("demo-") + c.fixture + ".txt")) + NoticeLine(ran.out));
        ExpectOnly(Folder(), {"JWC_TEMP.TXT"});
    }
}

TEST_F(CommandRun, NoFolderIsTheProgramsOwnAndNoSettingsFileIsWritten)
{
    Fresh();
    const fs::path copy = Folder() / program->FileName();
    fs::copy_file(program->built, copy);
    const Ran ran = Run({"--count", "4"}, copy);
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ(ReadBytes(Exchange()), ReadBytes(kFixtures / "demo-count-4.txt") + NoticeLine(ran.out));
    ExpectOnly(Folder(), {"JWC_TEMP.TXT", program->FileName()});
}

// --- usage and version ------------------------------------------------------------------

TEST_F(CommandRun, HelpAndVersion)
{
    const Ran help = Run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(std::regex_search(help.out, std::regex("--count N[^]*--pitch L[^]*--from[^]*--max-pitch L[^]*"
                                                       "--arc-length[^]*--ends[^]*--chains[^]*--ticks LEN[^]*--unique")))
        << help.out;
    const Ran version = Run({"--version"});
    EXPECT_EQ(version.code, 0);
    std::smatch project;
    const std::string lists = ReadBytes(kRoot / "CMakeLists.txt");
    ASSERT_TRUE(std::regex_search(lists, project, std::regex("project\\(Vemo VERSION ([0-9.]+)")));
    EXPECT_EQ(version.out, "Vemo " + project[1].str() + "\n");
}

// --- bad input: its message, its code, every file untouched -----------------------------

struct BadInput {
    int code;
    const char* message; // a part of standard error
    const char* args;
    bool usage = true; // the usage follows the message
};

const BadInput kBadInputs[] = {
    {2, "分割数がありません", "--count"},
    {2, "数字として読めません: abc", "--count abc"},
    {2, "2～10000", "--count 0"},
    {2, "2～10000", "--count -3"},
    {2, "2～10000", "--count 10001"},
    {2, "数値ではありません: x", "--pitch x"},
    {2, "0 より大きい", "--pitch 0"},
    {2, "0 より大きい", "--pitch -5"},
    {2, "大きすぎます", "--pitch 1e400"},
    {2, "数値ではありません", "--pitch inf"},
    {2, "10000 を超えます", "--pitch 0.0001", false},
    {2, "不明なオプションです: --bogus", "--count 4 --bogus"},
    {2, "--count か --pitch", "--ends"},
    {2, "--max-pitch の後に最大間隔がありません", "--max-pitch"},
    {2, "最大間隔が数値ではありません: x", "--max-pitch x"},
    {2, "最大間隔は 0 より大きい", "--max-pitch 0"},
    {2, "最大間隔は 0 より大きい", "--max-pitch -2"},
    {2, "最大間隔が大きすぎます", "--max-pitch 1e400"},
    {2, "目盛りの長さがありません", "--count 4 --ticks"},
    {2, "目盛りの長さが数値ではありません: inf", "--count 4 --ticks inf"},
    {2, "目盛りの長さは 0 より大きい", "--count 4 --ticks 0"},
    {2, "目盛りの長さは 0 より大きい", "--count 4 --ticks -1"},
    {2, "start、end、centre、nearest のどれか", "--pitch 3 --from middle"},
    {2, "--from は --pitch と一緒にだけ", "--count 4 --from centre"},
    {2, "目盛りの長さが図面の大きさに比べて長すぎます", "--count 4 --ticks 1e12", false},
    {2, "目盛り線では切断できません", "--count 4 --ticks 1 --split", false},
    {2, "端点の点では切断できません", "--count 4 --ends --split", false},
};

TEST_F(CommandRun, BadInputIsToldAndTouchesNothing)
{
    const std::string demo = ReadBytes(kDemo);
    for (const BadInput& c : kBadInputs) {
        SCOPED_TRACE(c.args);
        Fresh();
        std::vector<std::string> args{"--quiet", ProgramPath(Folder())};
        for (const std::string& w : Words(c.args))
            args.push_back(w);
        const Ran ran = Run(args);
        EXPECT_EQ(ran.code, c.code);
        EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
        EXPECT_EQ(ran.out, "");
        if (c.usage) {
            EXPECT_NE(ran.err.find("--count N"), std::string::npos) << "no usage: " << ran.err;
        }
        EXPECT_EQ(ReadBytes(Exchange()), demo);
        ExpectOnly(Folder(), {"JWC_TEMP.TXT"});
    }
}

// A split that could not send back what the host deletes tells the host ("he"), which then
// shows the message and deletes nothing; no box of Vemo's, so none waits for a display.
TEST_F(CommandRun, ASplitOfASelectionWithABlockTellsTheHost)
{
    const fs::path block = work_.path() / "block.txt";
    WriteBytes(block, "hq\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\n#\r\n0 0 10 0\r\nBL 5 5 \"x\r\n");
    Fresh(block);
    const Ran ran = Run({"--split", "--count", "2", ProgramPath(Folder())});
    EXPECT_EQ(ran.code, 2);
    EXPECT_NE(ran.err.find("書き戻せないため切断できません"), std::string::npos) << ran.err;
    const std::string written = ReadBytes(Exchange());
    EXPECT_EQ(written.substr(0, 2), "he") << written.substr(0, 40);
    EXPECT_EQ(written.find("\nhd"), std::string::npos) << "hd written";
    EXPECT_NE(written.substr(0, 2), "hd");
    ExpectOnly(Folder(), {"JWC_TEMP.TXT"});
}

TEST_F(CommandRun, AFolderThatDoesNotExist)
{
    const Ran ran = Run({"--count", "4", "--quiet", ProgramPath(work_.path() / "なし")});
    EXPECT_EQ(ran.code, 2);
    EXPECT_NE(ran.err.find("フォルダーがありません"), std::string::npos) << ran.err;
    EXPECT_FALSE(fs::exists(work_.path() / "なし")) << "the folder was made";
}

// Without --quiet a failure is told in a message box too; with no display to show one on,
// the console and the exit code tell it alone and nothing waits for a user.
TEST_F(CommandRun, NoExchangeFileWithAndWithoutQuiet)
{
    for (const bool quiet : {true, false}) {
        SCOPED_TRACE(quiet ? "--quiet" : "no display for the message box");
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        std::vector<std::string> args{"--count", "4", ProgramPath(Folder())};
        if (quiet)
            args.insert(args.begin() + 2, "--quiet");
        const Ran ran = Run(args);
        EXPECT_EQ(ran.code, 1);
        EXPECT_NE(ran.err.find("交換ファイルがありません"), std::string::npos) << ran.err;
        ExpectOnly(Folder(), {});
    }
}

// A folder the program may not write to: a read-only file system (root ignores permission
// bits, so as root it is a private read-only mount), else one without write permission.
// Linux only: Windows refuses a read-only file instead (CommandRunWine).
using CommandRunLinux = CommandRun;
TEST_F(CommandRunLinux, AFolderThatIsNotWritable)
{
    Fresh();
    const std::string demo = ReadBytes(kDemo);
    Ran ran;
    if (geteuid() == 0) {
        ASSERT_EQ(std::system("unshare -m true 2>/dev/null"), 0)
            << "as root without private mounts (unshare -m) the read-only case cannot be made";
        const fs::path err = work_.path() / "err";
        const std::string script =
            "set -e; mount -t tmpfs none \"$1\"; cp \"$3\" \"$1/JWC_TEMP.TXT\"; mount -o remount,ro \"$1\"; "
            "code=0; env -u DISPLAY \"$2\" --count 4 --quiet \"$1\" 2>\"$4\" || code=$?; "
            "cmp -s \"$1/JWC_TEMP.TXT\" \"$3\" || exit 99; exit $code";
        const int status = std::system(("unshare -m bash -c " + Quote(script) + " _ " + Quote(Folder().string()) + " " +
                                        Quote(program->built.string()) + " " + Quote(kDemo.string()) + " " +
                                        Quote(err.string()))
                                           .c_str());
        ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ran.err = ReadBytes(err);
        EXPECT_NE(ran.code, 99) << "the exchange file changed";
    } else {
        fs::permissions(Folder(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        ran = Run({"--count", "4", "--quiet", Folder().string()});
        fs::permissions(Folder(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(ReadBytes(Exchange()), demo);
    }
    EXPECT_EQ(ran.code, 1);
    EXPECT_NE(ran.err.find("書き込めません"), std::string::npos) << ran.err;
}

// Windows refuses to write a read-only file, and to read one that another program holds
// without sharing (the dialog run saves onto a held file: Scenarios.cpp); the message
// names the file and the reason, the host's file stays as it was and no temporary file is
// left beside it.
using CommandRunWine = CommandRun;
TEST_F(CommandRunWine, AReadOnlyExchangeFile)
{
    Fresh();
    fs::permissions(Exchange(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove); // Wine shows a file without write permission as read-only
    const Ran ran = Run({"/count", "4", "/quiet", ProgramPath(Folder())});
    fs::permissions(Exchange(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ran.code, 1);
    EXPECT_TRUE(std::regex_search(ran.err, std::regex("書き込めません[^]*JWC_TEMP\\.TXT（アクセスが拒否されました）")))
        << ran.err;
    EXPECT_EQ(ReadBytes(Exchange()), ReadBytes(kDemo));
    ExpectOnly(Folder(), {"JWC_TEMP.TXT"});
}

TEST_F(CommandRunWine, AnExchangeFileHeldByAnotherProgram)
{
    Fresh();
    const fs::path release = work_.path() / "release", said = work_.path() / "holder.out";
    // The holder in the same prefix as the program: one Wine server keeps the sharing modes.
    const std::string holder = Quote(program->wineRun.string()) + " --no-display " +
                               Quote(program->holdFile.string()) + " " + Quote(WinePath(Exchange())) + " " +
                               Quote(WinePath(release)) + " >" + Quote(said.string()) + " 2>&1";
    std::thread hold([&] { std::system(("timeout 180 sh -c " + Quote(holder)).c_str()); });
    bool held = false;
    for (int i = 0; i < 600 && !held; ++i) {
        held = ReadBytes(said).find("held") != std::string::npos;
        if (!held)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    Ran ran;
    if (held)
        ran = Run({"--count", "4", "--quiet", ProgramPath(Folder())});
    WriteBytes(release, "");
    hold.join();
    ASSERT_TRUE(held) << "vemo_hold_file did not take the file: " << ReadBytes(said);
    EXPECT_EQ(ran.code, 1);
    EXPECT_TRUE(std::regex_search(ran.err, std::regex("読めません[^]*JWC_TEMP\\.TXT（ほかのプログラムが使用中です）")))
        << ran.err;
    EXPECT_EQ(ReadBytes(Exchange()), ReadBytes(kDemo));
    ExpectOnly(Folder(), {"JWC_TEMP.TXT"});
}

// --- a folder path beyond 260 characters (the classic limit of Windows) -----------------

TEST_F(CommandRun, AFolderPathBeyond260Characters)
{
    fs::path longFolder = work_.path();
    for (const char part : {'d', 'e', 'f', 'g', 'h'})
        longFolder /= std::string(60, part);
    fs::create_directories(longFolder);
    fs::copy_file(kDemo, longFolder / "JWC_TEMP.TXT");
    ASSERT_GT(longFolder.string().size(), 300u);
    const Ran ran = Run({"--count", "4", "--quiet", ProgramPath(longFolder)});
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ(ReadBytes(longFolder / "JWC_TEMP.TXT"), ReadBytes(kFixtures / "demo-count-4.txt"));
    ExpectOnly(longFolder, {"JWC_TEMP.TXT"});
}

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
    static auto given = ProgramFromArguments(argc, argv);
    if (!given) {
        std::fprintf(stderr, "usage: %s [GoogleTest flags] --qt <vemo> | --wine <Vemo.exe> <wine-run> "
                             "<vemo_hold_file.exe> <vemo_message_text.exe>\n", argv[0]);
        return 2;
    }
    // Each run starts from a scratch folder.
    for (fs::path* path : {&given->built, &given->wineRun, &given->holdFile, &given->messageText})
        if (!path->empty())
            *path = fs::absolute(*path);
    program = &*given;
    // The other program's own cases are left out, not skipped.
    std::string filter = GTEST_FLAG_GET(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    filter += program->backend == Backend::Wine ? "CommandRunLinux.*" : "CommandRunWine.*";
    GTEST_FLAG_SET(filter, filter);
    return RUN_ALL_TESTS();
}
