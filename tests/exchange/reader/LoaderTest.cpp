// Loading whole files: encodings, missing files and hostile content.
#include "FuzzFindings.h"
#include "ModelExercise.h"
#include "ReaderTest.h"
#include "exchange/detail/EntityArrays.h"

#include <gtest/gtest.h>

#include <random>

using JwwGaibu::TJGdata;
using vemo_test::ScratchDir;
using vemo_test::ToProgramPath;
using vemo_test::WriteBytes;

namespace {

// A byte-order mark and the text in UTF-16 of either byte order.
std::string Utf16(const std::u16string& text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : text) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
}

const std::u16string kCircleAndText = u"ci 1 2 3\r\nch 0 0 1 0 \"\u65E5\u672C\r\n";

bool LoadBytes(TJGdata& jg, const ScratchDir& dir, const std::string& bytes)
{
    const auto path = dir / "JWC_TEMP.TXT";
    WriteBytes(path, bytes);
    return jg.OpenTempFile(ToProgramPath(path));
}

TEST(Loader, EncodingByByteOrderMark)
{
    // A circle and a text "日本" in each encoding the host may use.
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"UTF-8 with BOM", "\xEF\xBB\xBF" "ci 1 2 3\r\nch 0 0 1 0 \"\xE6\x97\xA5\xE6\x9C\xAC\r\n", true},
        {"ANSI", "ci 1 2 3\r\nch 0 0 1 0 \"\x93\xFA\x96\x7B\r\n", false},
        {"UTF-16 LE", Utf16(kCircleAndText, false), false},
        {"UTF-16 BE", Utf16(kCircleAndText, true), false},
        {"lone CR line ends", "ci 1 2 3\rch 0 0 1 0 \"\x93\xFA\x96\x7B", false},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        ASSERT_TRUE(LoadBytes(jg, dir, c.bytes));
        EXPECT_EQ(jg.MojiCode, c.utf8);
        ASSERT_EQ(jg.EntCircN, 1);
        EXPECT_EQ(jg.EntCirc[0].cr, 3.0);
        ASSERT_EQ(jg.EntTextN, 1);
        EXPECT_EQ(jg.EntText[0].st, u"\u65E5\u672C");
    }
}

TEST(Loader, UtfEightWithoutMarkIsReadAsAnsi)
{
    // "日" in UTF-8 is E6 97 A5; read as CP932 it is not "日".
    ScratchDir dir;
    TJGdata jg;
    ASSERT_TRUE(LoadBytes(jg, dir, "ch 0 0 1 0 \"\xE6\x97\xA5\r\n"));
    EXPECT_FALSE(jg.MojiCode);
    ASSERT_EQ(jg.EntTextN, 1);
    EXPECT_NE(jg.EntText[0].st, u"\u65E5");
}

// A NUL is dropped as the other control characters are: the records around it, after it
// and in its own line are read, in every encoding.
TEST(Loader, ANulIsAControlCharacterLikeTheOthers)
{
    ScratchDir dir;
    static constexpr char kRecords[] = "ci 1 2 3\r\n\0\0ci 4 5 6\r\nlc\0" "5\r\n0 0 1\0 1\r\n";
    const std::string records(kRecords, sizeof kRecords - 1);
    for (const std::string& bytes : {records, "\xEF\xBB\xBF" + records,
                                     Utf16(JwwGaibu::FromUtf8(records), false)}) {
        TJGdata jg;
        ASSERT_TRUE(LoadBytes(jg, dir, bytes));
        EXPECT_EQ(jg.EntCircN, 2);
        ASSERT_EQ(jg.EntLineN, 1);
        EXPECT_EQ(jg.EntLine[0].att.Col, 5);
        EXPECT_EQ(jg.EntLine[0].y2, 1.0);
    }
}

TEST(Loader, MissingOrUnreadableFileLeavesTheDefaults)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir / "folder");
    const struct {
        std::u16string name;
        JwwGaibu::TFileError error;
    } cases[] = {
        {std::u16string(), JwwGaibu::TFileError::NotFound},
        {ToProgramPath(dir / "missing.txt"), JwwGaibu::TFileError::NotFound},
        {ToProgramPath(dir / "missing" / "JWC_TEMP.TXT"), JwwGaibu::TFileError::NotFound},
        {ToProgramPath(dir / "folder"), JwwGaibu::TFileError::NotAFile},
    };
    for (const auto& c : cases) {
        TJGdata jg;
        jg.MojiCode = true;
        EXPECT_FALSE(jg.OpenTempFile(c.name));
        EXPECT_EQ(jg.FileError(), c.error);
        EXPECT_FALSE(jg.MojiCode);
        EXPECT_EQ(jg.EntN, 0);
        EXPECT_EQ(jg.CurCol, 1);
    }
    TJGdata jg;
    EXPECT_TRUE(LoadBytes(jg, dir, ""));
    EXPECT_EQ(jg.FileError(), JwwGaibu::TFileError::None);
    EXPECT_EQ(jg.EntN, 0);
}

TEST(Loader, ASecondFileContinuesFromTheFirst)
{
    ScratchDir dir;
    TJGdata jg;
    ASSERT_TRUE(LoadBytes(jg, dir, "lc3\r\npl\r\n0 0 1 1\r\n"));
    ASSERT_TRUE(LoadBytes(jg, dir, "\xEF\xBB\xBFlc5\r\n1 1 2 2\r\n"));
    EXPECT_TRUE(jg.MojiCode);
    EXPECT_EQ(jg.CurCol, 3);
    ASSERT_EQ(jg.EntLineN, 2);
    EXPECT_EQ(jg.EntLine[0].CrvNo, 1);
    EXPECT_EQ(jg.EntLine[1].att.Col, 5);
}

// The index and the kinds' arrays agree: one entry per record, each pointing inside the
// array of its kind; the fixed tables keep their sizes.
void ExpectConsistentModel(const TJGdata& jg)
{
    int32_t counts[16] = {}; // by kind code, the index (0) left out
    JwwGaibu::detail::ForEachEntityArray(jg, [&](const auto&, int32_t count, int code) {
        counts[code] = code == 0 ? 0 : count;
    });
    int32_t records = 0;
    for (int32_t count : counts)
        records += count;
    EXPECT_EQ(jg.EntN, records);
    ASSERT_GE(jg.EntNo.size(), static_cast<size_t>(jg.EntN));
    for (int32_t i = 0; i < jg.EntN; ++i) {
        const auto& entry = jg.EntNo[static_cast<size_t>(i)];
        ASSERT_GE(entry.yn, 1) << i;
        ASSERT_LE(entry.yn, 15) << i;
        EXPECT_GE(entry.no, 0) << i;
        EXPECT_LT(entry.no, counts[entry.yn]) << i;
    }
    EXPECT_EQ(jg.IPoints.size(), 100u);
    EXPECT_EQ(jg.LGrpName.size(), 16u);
    EXPECT_EQ(jg.RGB.size(), 357u);
}

// Whatever the bytes, loading ends normally with a bounded model.
TEST(Loader, HostileContentLoadsSafely)
{
    std::string garbage(64 * 1024, '\0');
    std::mt19937 random(12345);
    for (char& c : garbage)
        c = static_cast<char>(random());
    std::string manyTokens;
    for (int i = 0; i < 10000; ++i)
        manyTokens += " 1";
    manyTokens = "hrgb" + manyTokens + "\r\nlgn" + manyTokens + "\r\n" + manyTokens + "\r\n";
    std::string longLine(10 * 1024 * 1024, 'x');
    longLine.replace(0, 4, "ch 0");

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"binary garbage", garbage},
        {"NUL bytes", std::string("ci 1 2 3\r\n\0\0\0ci 4 5 6\r\n", 22)},
        {"ten megabyte line", longLine},
        {"ten thousand tokens", manyTokens},
        {"huge numbers", "ci 1e400 -1e400 99999999999999999999\r\nhp99999999999999999999 1 2\r\n"
                         "hhp99999999999999999999\r\nlc99999999999999999999 1\r\npt 1 2 3 4 1e99999\r\n"},
        {"odd group digits", "lgZ 1\r\nly\xFF 1\r\nlg\r\nly\r\nlgnA\r\nlynB\r\n"},
        {"odd slots", "hp-1 1 2\r\nhp0 1 2\r\nhp100 1 2\r\nhp2147483647 1 2\r\nhp-2147483648 1 2\r\n"},
        {"invalid UTF-8 after a mark", "\xEF\xBB\xBF" "ch 0 0 1 0 \"\xC3\x28\xA0\xA1\xF0\x28\x8C\xBC\r\n"},
        {"odd UTF-16 length", Utf16(u"ci 1 2 3", false) + "x"},
        {"unpaired surrogates", Utf16(u"\xD800 \xDC00\xDBFF", false)},
        {"only line breaks", std::string(100000, '\n')},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        LoadBytes(jg, dir, c.bytes);
        ExpectConsistentModel(jg);
    }
}

TEST(Loader, HostileValuesReadAsTheirDefinedResults)
{
    ScratchDir dir;
    TJGdata jg;
    ASSERT_TRUE(LoadBytes(jg, dir, "ci 1e400 99999999999999999999 5\r\nhp100 1 2\r\nhp0 1 2\r\n"
                                   "lgZ\r\nhrgb 1 2 3 4 5 6 7 8 9\r\n"));
    ASSERT_EQ(jg.EntCircN, 1);
    EXPECT_EQ(jg.EntCirc[0].cx, 0.0); // beyond the double range: unreadable
    EXPECT_EQ(jg.EntCirc[0].cy, 1e20);
    EXPECT_EQ(jg.IPointN, 0);
    EXPECT_EQ(jg.CurLGrp, 0);
    EXPECT_EQ(jg.RGB[9], 9);
}

// Inputs that once broke the reader or what runs on its model (kept by scripts/fuzz under
// the fuzzer's names): they load, the index holds, and re-emission runs over them.
TEST(Loader, FormerFuzzFindingsLoad)
{
    const auto files = vemo_test::FormerFuzzFindings();
    EXPECT_FALSE(files.empty()) << "the findings folder lost its files";
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        TJGdata jg;
        static_cast<void>(jg.OpenTempFile(ToProgramPath(file))); // read or not, the model holds together
        ExpectConsistentModel(jg);
        vemo_test::Reemit(jg);
    }
}

} // namespace
