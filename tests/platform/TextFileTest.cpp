// Text files on disk in every encoding the host uses, through this build's own codecs
// (Win32 under Wine for the Windows build, iconv for the Linux build).
#include "platform/TextFile.h"
#include "TestFiles.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

using platform::FileError;
using platform::TextEncoding;
using vemo_test::ToProgramPath;

namespace {

using Lines = std::vector<std::u16string>;

// The fixture's lines: commands, a layer name, the default font, half-width katakana.
const Lines kJapanese = {u"lg0", u"ly1", u"cn 0 一般", u"fn<ＭＳ ゴシック>", u"ｶﾀｶﾅ ﾃｽﾄ｡",
                         u"入力範囲は、2～10000 です", u"hq"};

std::string Utf16Bytes(std::u16string_view text, bool bigEndian)
{
    std::string bytes;
    for (char16_t c : text) {
        const char high = char(c >> 8), low = char(c & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

class TextFile : public ::testing::Test {
protected:
    vemo_test::ScratchDir dir;
    std::u16string path = ToProgramPath(dir / "JWC_TEMP.TXT");

    platform::TextLines Load(const std::string& bytes)
    {
        vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", bytes);
        auto loaded = platform::LoadTextLines(path);
        EXPECT_TRUE(loaded.has_value());
        return loaded.value_or(platform::TextLines{});
    }
    std::vector<std::string> Content() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Saved(const Lines& lines, TextEncoding encoding)
    {
        EXPECT_TRUE(platform::SaveTextLines(path, lines, encoding));
        return vemo_test::ReadBytes(dir / "JWC_TEMP.TXT");
    }
};

TEST_F(TextFile, AnsiIsCodePage932BothWays)
{
    const std::string fixture = vemo_test::ReadBytes(vemo_test::FixturePath("platform/cp932.txt"));
    ASSERT_FALSE(fixture.empty());
    const auto loaded = platform::LoadTextLines(ToProgramPath(vemo_test::FixturePath("platform/cp932.txt")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->encoding, TextEncoding::Ansi);
    EXPECT_EQ(loaded->lines, kJapanese);
    EXPECT_EQ(Saved(loaded->lines, TextEncoding::Ansi), fixture);
}

TEST_F(TextFile, EveryEncodingRoundTripsJapaneseText)
{
    std::u16string text;
    for (const auto& line : kJapanese)
        text += line + u"\r\n";
    const struct { std::string bom; bool bigEndian; TextEncoding encoding; } utf16[] = {
        {"\xFF\xFE", false, TextEncoding::Utf16LE}, {"\xFE\xFF", true, TextEncoding::Utf16BE}};
    for (const auto& u : utf16) {
        const auto loaded = Load(u.bom + Utf16Bytes(text, u.bigEndian));
        EXPECT_EQ(loaded.encoding, u.encoding);
        EXPECT_EQ(loaded.lines, kJapanese);
    }

    const std::string utf8 = Saved(kJapanese, TextEncoding::Utf8);
    EXPECT_EQ(utf8.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(utf8.substr(3, 5), "lg0\r\n");
    EXPECT_NE(utf8.find("fn<\xEF\xBC\xAD\xEF\xBC\xB3 "), std::string::npos); // ＭＳ in UTF-8
    const auto loaded = Load(utf8);
    EXPECT_EQ(loaded.encoding, TextEncoding::Utf8);
    EXPECT_EQ(loaded.lines, kJapanese);
}

TEST_F(TextFile, CharactersOutsideTheBasicPlaneSurviveUtf)
{
    const Lines lines = {u"\U0001F600 \U00020B9F"};
    const auto saved = Saved(lines, TextEncoding::Utf8);
    EXPECT_EQ(saved, "\xEF\xBB\xBF\xF0\x9F\x98\x80 \xF0\xA0\xAE\x9F\r\n");
    EXPECT_EQ(Load(saved).lines, lines);
    EXPECT_EQ(Load("\xFE\xFF" + Utf16Bytes(lines[0], true)).lines, lines);
}

TEST_F(TextFile, LineBreaksAndTheEndOfTheText)
{
    const struct { std::string bytes; Lines lines; } cases[] = {
        {"", {}},
        {"a", {u"a"}},
        {"a\r\n", {u"a"}},
        {"a\r\nb", {u"a", u"b"}},
        {"a\n\nb\r\rc\r", {u"a", u"", u"b", u"", u"c"}},
        {"\r\n", {u""}},
        {"\n\r", {u"", u""}},                     // LF then a lone CR: two breaks
        {"a\r\n\r\n", {u"a", u""}},
        // a NUL is a character of its line, as any other control character
        {std::string("a\r\nb\0c\r\nd", 9), {u"a", std::u16string(u"b\0c", 3), u"d"}},
        {std::string("\0abc", 4), {std::u16string(u"\0abc", 4)}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF" "a\rb", {u"a", u"b"}},
        {"\xFF\xFE" + Utf16Bytes(u"x\ry\r\n", false), {u"x", u"y"}},
        {"\xFF\xFE" + Utf16Bytes(std::u16string(u"x\0y", 3), false), {std::u16string(u"x\0y", 3)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Load(c.bytes).lines, c.lines) << ::testing::PrintToString(c.bytes);
}

TEST_F(TextFile, ABomDecidesTheEncodingEvenForValidUtf8)
{
    const std::string kana = "\xE3\x81\x82"; // あ in UTF-8: three CP932 characters without a mark
    const auto withMark = Load("\xEF\xBB\xBF" + kana);
    EXPECT_EQ(withMark.lines, Lines{u"あ"});
    const auto withoutMark = Load(kana);
    EXPECT_EQ(withoutMark.encoding, TextEncoding::Ansi);
    ASSERT_EQ(withoutMark.lines.size(), 1u);
    EXPECT_NE(withoutMark.lines[0], u"あ");
}

TEST_F(TextFile, InvalidBytesDecodeToAReplacementAndTheRestSurvives)
{
    // A stray byte in UTF-8: exactly one U+FFFD in both builds' codecs.
    EXPECT_EQ(Load("\xEF\xBB\xBF" "a\xFF" "b\r\n\xC3\r\nok").lines, (Lines{u"a\uFFFDb", u"\uFFFD", u"ok"}));
    // Half a UTF-16 unit at the end.
    EXPECT_EQ(Load(std::string("\xFF\xFE" "a\0b\0c", 7)).lines, Lines{u"ab\uFFFD"});
    // A CP932 lead byte without its trail byte, and one at the very end.
    const auto ansi = Load("ab\x81\r\nxyz\r\n\x82");
    ASSERT_GE(ansi.lines.size(), 2u);
    EXPECT_EQ(ansi.lines[0].substr(0, 2), u"ab");
    EXPECT_NE(ansi.lines[0], u"ab");
#ifndef _WIN32
    EXPECT_EQ(ansi.lines, (Lines{u"ab\uFFFD", u"xyz", u"\uFFFD"}));
#endif
}

TEST_F(TextFile, ABigSingleLineLoads)
{
    std::string big(10 * 1024 * 1024, 'x');
    big[5] = '\x82'; // あ in CP932
    big[6] = '\xA0';
    const auto loaded = Load(big);
    ASSERT_EQ(loaded.lines.size(), 1u);
    EXPECT_EQ(loaded.lines[0].size(), big.size() - 1);
    EXPECT_EQ(loaded.lines[0][5], u'あ');
}

TEST_F(TextFile, UnreadableFilesAreACleanFailure)
{
    EXPECT_FALSE(platform::LoadTextLines(u""));
    EXPECT_FALSE(platform::LoadTextLines(ToProgramPath(dir / "missing.txt")));
    EXPECT_FALSE(platform::LoadTextLines(ToProgramPath(dir.path()))); // a folder
    EXPECT_FALSE(platform::LoadTextLines(ToProgramPath(dir / "a") + char16_t(0xDC00)));
}

TEST_F(TextFile, SavingWritesCrLfAfterEveryLine)
{
    EXPECT_EQ(Saved({u"hq"}, TextEncoding::Utf8), "\xEF\xBB\xBFhq\r\n");
    EXPECT_EQ(Saved({u"hq"}, TextEncoding::Ansi), "hq\r\n");
    EXPECT_EQ(Saved({}, TextEncoding::Utf8), "\xEF\xBB\xBF");
    EXPECT_EQ(Saved({}, TextEncoding::Ansi), "");
    EXPECT_EQ(Saved({u"", u"a", u""}, TextEncoding::Ansi), "\r\na\r\n\r\n");
    // Saving replaces a longer file completely.
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", std::string(1000, 'z'));
    EXPECT_EQ(Saved({u"bz"}, TextEncoding::Ansi), "bz\r\n");
}

TEST_F(TextFile, SavingReplacesWhatTheEncodingCannotHold)
{
    // Hangul is not in code page 932; both builds write '?'.
    EXPECT_EQ(Saved({u"a한b"}, TextEncoding::Ansi), "a?b\r\n");
    // An unpaired surrogate has no UTF-8 form.
    std::u16string lone = u"a_b";
    lone[1] = char16_t(0xD800);
    EXPECT_EQ(Saved({lone}, TextEncoding::Utf8), "\xEF\xBB\xBF" "a\xEF\xBF\xBD" "b\r\n");
}

TEST_F(TextFile, ALongTextIsSavedInPiecesWithTheBytesOfTheWholeText)
{
    // Far more text than one piece the writer converts at a time, and one line longer
    // than a piece whose surrogate pairs fall on every piece boundary: the bytes are those
    // of the whole text converted at once, and the text loads back as it was.
    std::u16string longLine = u"ab";
    std::string longUtf8 = "ab";
    for (int i = 0; i < 100'000; ++i) {
        longLine += u"一\U0002000B";
        longUtf8 += "\xE4\xB8\x80\xF0\xA0\x80\x8B";
    }
    Lines lines{longLine};
    std::string utf8 = "\xEF\xBB\xBF" + longUtf8 + "\r\n";
    Lines ansiLines;
    std::string ansi;
    for (int i = 0; i < 60'000; ++i) {
        const std::string n = std::to_string(i);
        const std::u16string wide(n.begin(), n.end());
        lines.push_back(u"pt " + wide + u" 一");
        utf8 += "pt " + n + " \xE4\xB8\x80\r\n";
        ansiLines.push_back(u"ly" + wide + (i % 1000 ? u"" : u"一"));
        ansi += "ly" + n + (i % 1000 ? "" : "\x88\xEA") + "\r\n";
    }
    // Compared without printing megabytes on a failure.
    auto firstDifference = [](const std::string& a, const std::string& b) {
        return std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    };
    const std::string savedUtf8 = Saved(lines, TextEncoding::Utf8);
    EXPECT_TRUE(savedUtf8 == utf8) << "first difference at byte " << firstDifference(savedUtf8, utf8);
    const auto loaded = platform::LoadTextLines(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->lines == lines);
    const std::string savedAnsi = Saved(ansiLines, TextEncoding::Ansi);
    EXPECT_TRUE(savedAnsi == ansi) << "first difference at byte " << firstDifference(savedAnsi, ansi);
    const auto loadedAnsi = platform::LoadTextLines(path);
    ASSERT_TRUE(loadedAnsi.has_value());
    EXPECT_TRUE(loadedAnsi->lines == ansiLines);
}

TEST_F(TextFile, ALongFileIsReadInPiecesAsAWhole)
{
    // Megabytes of lines, with lead bytes cut off before a line break, lone CRs, lines
    // ending in double-byte characters and a NUL far from the start: the lines are those
    // of the whole text decoded at once by the code page's own conversion, the NUL kept in
    // its line and the lines after it read.
    std::string bytes;
    for (int i = 0; i < 150'000; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 5) {
        case 0: bytes += "pt " + n + "\r\n"; break;
        case 1: bytes += "ly" + n + "\x88\xEA\r\n"; break;
        case 2: bytes += n + "\x88\n"; break;
        case 3: bytes += n + "\r"; break;
        default: bytes += "ch " + n + " \"\x88\xEA\n"; break;
        }
    }
    bytes += std::string("tail\0after", 10) + "\r\nmore\r\n";

    const std::u16string whole = platform::DecodeAnsi(bytes);
    Lines expected;
    size_t start = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] != u'\r' && whole[i] != u'\n')
            continue;
        expected.push_back(whole.substr(start, i - start));
        if (whole[i] == u'\r' && i + 1 < whole.size() && whole[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    ASSERT_EQ(expected.back(), u"more");
    ASSERT_EQ(expected[expected.size() - 2], std::u16string(u"tail\0after", 10));

    const Lines lines = Load(bytes).lines;
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_TRUE(lines == expected);
}

// The lines of `whole` (a text decoded at once): breaks at CR LF, CR or LF, a NUL kept in
// its line, no empty line after a break at the very end.
Lines SplitWhole(const std::u16string& whole)
{
    Lines lines;
    size_t start = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] != u'\r' && whole[i] != u'\n')
            continue;
        lines.push_back(whole.substr(start, i - start));
        if (whole[i] == u'\r' && i + 1 < whole.size() && whole[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < whole.size())
        lines.push_back(whole.substr(start));
    return lines;
}

TEST_F(TextFile, OnlyTheBytesAroundNonAsciiGoThroughTheCodec)
{
    // Random texts of ASCII around lead bytes, trail bytes in and out of the ASCII range,
    // UTF-8 sequences whole and broken, half-width katakana, line breaks and the odd NUL:
    // in each encoding, the lines are those of the whole text decoded at once by the
    // codec, however the loader cuts it into parts to decode on their own.
    const std::string alphabet[] = {"a", "7", " ", "\"", ".", "\r", "\n", "\r\n", "@", "A", "\\", "~", "\x7F",
                                    "\x81", "\x88", "\x9F", "\xE0", "\xFC", "\x80", "\xA0", "\xB1", "\xFD",
                                    "\xFF", "\x82\xA0", "\x88\xEA", "\xC3", "\xE3\x81\x82", "\xE3\x81",
                                    "\xF0\x9F\x98\x80", "\x3F"};
    uint32_t state = 12345;
    auto random = [&](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    };
    for (int round = 0; round < 240; ++round) {
        std::string text;
        const uint32_t pieces = round >= 236 ? 60'000 : 1 + random(120); // the last ones in pieces of the file
        for (uint32_t k = 0; k < pieces; ++k) {
            // Mostly ASCII, as in a drawing; sometimes a run of anything.
            const uint32_t pick = random(10) < 6 ? random(13) : random(uint32_t(std::size(alphabet)));
            text += alphabet[pick];
        }
        if (random(20) == 0)
            text.insert(random(uint32_t(text.size())), 1, '\0');
        SCOPED_TRACE(text.size() < 1000 ? testing::PrintToString(text) : "a long text");
        const bool utf8 = round % 2;
        const Lines expected = SplitWhole(utf8 ? platform::Utf8ToUtf16(text) : platform::DecodeAnsi(text));
        // A text that begins with a byte-order mark of its own stays out: its encoding would differ.
        if (!utf8 && (text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")))
            continue;
        EXPECT_EQ(Load(utf8 ? "\xEF\xBB\xBF" + text : text).lines, expected);
    }
}

TEST_F(TextFile, SavingFailsCleanlyWithItsReason)
{
    const std::vector<std::u16string> lines = {u"hq"};
    std::filesystem::create_directory(dir / "folder");
    const struct {
        std::u16string path;
        TextEncoding encoding;
        FileError error;
    } cases[] = {
        {u"", TextEncoding::Utf8, FileError::NotFound},
        {ToProgramPath(dir / "missing" / "a.txt"), TextEncoding::Utf8, FileError::NotFound},
        {ToProgramPath(dir / "folder"), TextEncoding::Ansi, FileError::NotAFile},
        {path, TextEncoding::Utf16LE, FileError::Other}, // never written
    };
    for (const auto& c : cases) {
        FileError error = FileError::None;
        EXPECT_FALSE(platform::SaveTextLines(c.path, lines, c.encoding, error));
        EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(Content(), (std::vector<std::string>{"folder"})); // no temporary file left
}

TEST_F(TextFile, LoadingReportsWhy)
{
    std::filesystem::create_directory(dir / "folder");
    const struct {
        std::u16string path;
        FileError error;
    } cases[] = {
        {u"", FileError::NotFound},
        {ToProgramPath(dir / "missing.txt"), FileError::NotFound},
        {ToProgramPath(dir / "folder"), FileError::NotAFile},
    };
    for (const auto& c : cases) {
        FileError error = FileError::None;
        EXPECT_FALSE(platform::LoadTextLines(c.path, error));
        EXPECT_EQ(error, c.error);
    }
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", "a");
    FileError error = FileError::Other;
    EXPECT_TRUE(platform::LoadTextLines(path, error));
    EXPECT_EQ(error, FileError::None);
}

// The old file stays whole until the new one is complete, then the name moves over.
TEST_F(TextFile, SavingReplacesTheFileInOneStepAndLeavesNoTemporaryFile)
{
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", "old\r\n");
    FileError error = FileError::Other;
    EXPECT_TRUE(platform::SaveTextLines(path, std::vector<std::u16string>{u"new"}, TextEncoding::Ansi, error));
    EXPECT_EQ(error, FileError::None);
    EXPECT_EQ(vemo_test::ReadBytes(dir / "JWC_TEMP.TXT"), "new\r\n");
    EXPECT_EQ(Content(), (std::vector<std::string>{"JWC_TEMP.TXT"}));
}

TEST_F(TextFile, AReadOnlyFileIsNotReplaced)
{
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", "old\r\n");
    std::filesystem::permissions(dir / "JWC_TEMP.TXT", std::filesystem::perms::owner_read);
#ifdef _WIN32
    const auto check = [&](auto body) { body(); };
#else
    // The user's own folder and file: only the file's read-only mode stands in the way.
    vemo_test::GiveToCheckingUser(dir.path());
    vemo_test::GiveToCheckingUser(dir / "JWC_TEMP.TXT");
    const auto check = [](auto body) { vemo_test::AsUnprivilegedUser(body); };
#endif
    check([&] {
        FileError error = FileError::None;
        EXPECT_FALSE(platform::SaveTextLines(path, std::vector<std::u16string>{u"new"},
                                             TextEncoding::Ansi, error));
        EXPECT_EQ(error, FileError::AccessDenied);
#ifdef _WIN32
        EXPECT_EQ(platform::LastFileErrorCode(), uint32_t(ERROR_ACCESS_DENIED));
#else
        EXPECT_EQ(platform::LastFileErrorCode(), uint32_t(EACCES));
#endif
        EXPECT_EQ(vemo_test::ReadBytes(dir / "JWC_TEMP.TXT"), "old\r\n");
        EXPECT_EQ(Content(), (std::vector<std::string>{"JWC_TEMP.TXT"}));
    });
    std::filesystem::permissions(dir / "JWC_TEMP.TXT", std::filesystem::perms::owner_all);
}

#ifdef _WIN32
// Held open without sharing (here by a handle of this process; the Wine end-to-end cases
// by another program): said as in use before anything is written.
TEST_F(TextFile, AFileHeldWithoutSharingIsNotReplaced)
{
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", "old\r\n");
    const std::wstring wide = (dir / "JWC_TEMP.TXT").wstring();
    HANDLE held = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    FileError error = FileError::None;
    EXPECT_FALSE(platform::SaveTextLines(path, std::vector<std::u16string>{u"new"}, TextEncoding::Ansi, error));
    EXPECT_EQ(error, FileError::InUse);
    CloseHandle(held);
    EXPECT_EQ(vemo_test::ReadBytes(dir / "JWC_TEMP.TXT"), "old\r\n");
    EXPECT_EQ(Content(), (std::vector<std::string>{"JWC_TEMP.TXT"}));
}
#endif

#ifndef _WIN32
// A pipe where the file belongs: refused at once in both directions, never waited on.
TEST_F(TextFile, APipeIsNeitherReadNorWritten)
{
    ASSERT_EQ(mkfifo((dir / "JWC_TEMP.TXT").c_str(), 0666), 0);
    FileError error = FileError::None;
    EXPECT_FALSE(platform::SaveTextLines(path, std::vector<std::u16string>{u"bz"}, TextEncoding::Ansi, error));
    EXPECT_EQ(error, FileError::NotAFile);
    EXPECT_FALSE(platform::LoadTextLines(path, error));
    EXPECT_EQ(error, FileError::NotAFile);
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "JWC_TEMP.TXT"));
    EXPECT_EQ(Content(), (std::vector<std::string>{"JWC_TEMP.TXT"}));
}

// A save that runs out of space half way is said as a full disk (the words the user reads
// depend on it), and leaves the old file and nothing else. Vemo.exe's full disk is played
// by the end-to-end scenarios on a tmpfs through drive Z:.
TEST_F(TextFile, AFullDiskIsSaidAsSuchAndTheFileStays)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root (scripts/test runs as root)";
    const std::filesystem::path disk = dir / "disk";
    std::filesystem::create_directory(disk);
    ASSERT_EQ(mount("vemo-test", disk.c_str(), "tmpfs", 0, "size=1m"), 0) << "cannot mount a tmpfs";
    struct Unmount {
        std::filesystem::path at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    vemo_test::WriteBytes(disk / "JWC_TEMP.TXT", "old\r\n");
    struct statvfs space {};
    ASSERT_EQ(statvfs(disk.c_str(), &space), 0);
    vemo_test::WriteBytes(disk / "filler", std::string(space.f_bavail * space.f_bsize - (16 << 10), 'x'));

    const Lines lines(10000, u"pt 1234.5678 -8765.4321"); // 250 KB
    FileError error = FileError::None;
    EXPECT_FALSE(platform::SaveTextLines(ToProgramPath(disk / "JWC_TEMP.TXT"), lines, TextEncoding::Ansi, error));
    EXPECT_EQ(error, FileError::DiskFull);
    EXPECT_EQ(vemo_test::ReadBytes(disk / "JWC_TEMP.TXT"), "old\r\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(disk))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"JWC_TEMP.TXT", "filler"}));
}

TEST_F(TextFile, TheReplacementKeepsPermissionsAndSymbolicLinks)
{
    namespace fs = std::filesystem;
    vemo_test::WriteBytes(dir / "target.txt", "old\r\n");
    fs::permissions(dir / "target.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("target.txt", dir / "JWC_TEMP.TXT");
    EXPECT_TRUE(platform::SaveTextLines(path, std::vector<std::u16string>{u"new"}, TextEncoding::Ansi));
    EXPECT_TRUE(fs::is_symlink(dir / "JWC_TEMP.TXT"));
    EXPECT_EQ(vemo_test::ReadBytes(dir / "target.txt"), "new\r\n");
    EXPECT_EQ(fs::status(dir / "target.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Content(), (std::vector<std::string>{"JWC_TEMP.TXT", "target.txt"}));
}
#endif

TEST(AnsiCodePage, ConvertsOnItsOwn)
{
    EXPECT_EQ(platform::DecodeAnsi("\x95\xaa\x8a\x84\x93\x5f"), u"分割点");
    EXPECT_EQ(platform::EncodeAnsi(u"分割点ｱ"), "\x95\xaa\x8a\x84\x93\x5f\xb1");
    EXPECT_EQ(platform::DecodeAnsi(""), u"");
    EXPECT_EQ(platform::EncodeAnsi(u""), "");
}

} // namespace

namespace {

// A failure keeps the system's own code, for the message of one nobody foresaw (on Linux a
// link that leads back to itself); a load that works has none.
TEST_F(TextFile, AFailureKeepsTheSystemsOwnCode)
{
    FileError error = FileError::None;
    EXPECT_FALSE(platform::LoadTextLines(path, error));
    EXPECT_EQ(error, FileError::NotFound);
#ifdef _WIN32
    EXPECT_EQ(platform::LastFileErrorCode(), uint32_t(ERROR_FILE_NOT_FOUND));
#else
    EXPECT_EQ(platform::LastFileErrorCode(), uint32_t(ENOENT));
    std::filesystem::create_symlink("JWC_TEMP.TXT", dir / "JWC_TEMP.TXT");
    EXPECT_FALSE(platform::LoadTextLines(path, error));
    EXPECT_EQ(error, FileError::Other);
    EXPECT_EQ(platform::LastFileErrorCode(), uint32_t(ELOOP));
    EXPECT_FALSE(platform::SaveTextLines(path, std::vector<std::u16string>{u"new"}, TextEncoding::Ansi, error));
    EXPECT_EQ(error, FileError::Other);
    EXPECT_EQ(platform::LastFileErrorCode(), uint32_t(ELOOP));
    std::filesystem::remove(dir / "JWC_TEMP.TXT");
#endif
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", "a");
    EXPECT_TRUE(platform::LoadTextLines(path, error));
    EXPECT_EQ(platform::LastFileErrorCode(), 0u);
}

} // namespace

namespace {

// Only the head of a file within the limit: the last line read may be cut, so it goes.
TEST_F(TextFile, AHeadIsReadUpToItsLimit)
{
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", "\xEF\xBB\xBF" "10\r\n20\r\n" + std::string(1 << 20, '4') + "\r\nx\r\n");
    const struct {
        size_t limit;
        Lines lines;
    } cases[] = {
        {SIZE_MAX, {u"10", u"20", std::u16string(1 << 20, u'4'), u"x"}},
        {64 << 10, {u"10", u"20"}},
        {9, {u"10"}},
        {3, {}},
    };
    for (const auto& c : cases) {
        FileError error = FileError::Other;
        const auto head = platform::LoadTextHead(path, c.limit, error);
        ASSERT_TRUE(head);
        EXPECT_EQ(error, FileError::None);
        EXPECT_EQ(head->encoding, TextEncoding::Utf8);
        EXPECT_EQ(head->lines, c.lines) << c.limit;
    }
}

} // namespace
