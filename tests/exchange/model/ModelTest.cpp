// The exchange model as a caller sees it: what a new object builds, sends and saves, what a
// small file leaves at the defaults, what DataInit and DataFree leave behind, growth of the
// arrays, and the colour and line-type numbers.
#include "AttributesInForce.h"
#include "CallersView.h"
#include "JwwGaibu.h"
#include "ReadRecords.h"
#include "SentLines.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using JwwGaibu::TJGdata;
using JwwGaibu::TJwwEntAttr;
using model_test::CallersView;
using model_test::ExpectSameView;
using vemo_test::AttributeFields;
using vemo_test::AttributesInForce;
using vemo_test::Encoding;
using vemo_test::InForce;
using vemo_test::Lines;
using vemo_test::ReadRecords;
using vemo_test::SentLines;

namespace {

// "<ＭＳ ゴシック>", the font of a new object's texts.
const std::u16string kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// A new object builds with the host's defaults: group and layer 0, colour and line type 1,
// width 0, no bits or index point, point colour 1, solid colour 0, and texts of kind 1 (whose
// size and colour come from the kind table: 3 x 3, spacing 0, colour 2), base point 0.
TEST(Model, NewObjectBuildsWithTheHostsDefaults)
{
    TJGdata jg;
    // Empty: no entity of any kind, no command, no polyline segment collected.
    const size_t sizes[] = {jg.Index().size(),   jg.Lines().size(),   jg.Circles().size(),
                            jg.Arcs().size(),    jg.Texts().size(),   jg.Points().size(),
                            jg.Marks().size(),   jg.Dims().size(),    jg.Blocks().size(),
                            jg.Solids2().size(), jg.Solids3().size(), jg.Solids4().size(),
                            jg.SolidsC().size(), jg.SolidsE().size(), jg.SolidsO().size(),
                            jg.SolidsG().size(), jg.Commands().size()};
    for (size_t n : sizes)
        EXPECT_EQ(n, 0u);
    jg.S_PLine();
    EXPECT_TRUE(jg.Commands().empty());

    const InForce in = AttributesInForce(jg);
    EXPECT_EQ(AttributeFields(in.line), AttributeFields(TJwwEntAttr{0, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(in.pointColour, 1);
    EXPECT_EQ(in.solidColour, 0);
    EXPECT_EQ(std::tie(in.text.cn, in.text.cc, in.text.mw, in.text.mh, in.text.md, in.text.att.Col),
              std::tuple(1, 0, 3.0, 3.0, 0.0, 2));
    EXPECT_EQ(in.text.fo, kDefaultFont);
    EXPECT_EQ(in.text.fo.size(), 9u); // an ASCII space between the two names
    for (int32_t kind = 1; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        jg.A_Mjs(kind, 0, 0, 0, 0, 0);
        jg.A_Text(0, 0, 0, 1, 0, u"x");
        const auto& t = jg.Texts().back();
        EXPECT_EQ(std::tie(t.cn, t.mw, t.mh, t.md, t.att.Col), std::tuple(kind, 3.0, 3.0, 0.0, 2));
    }
    // Nothing is sent, nothing read.
    EXPECT_TRUE(jg.Commands().empty());
    EXPECT_EQ(jg.FileError(), JwwGaibu::TFileError::None);
}

// What a new object's first commands put in the exchange file: every attribute of the first
// entity goes out once (the writer starts armed), then only what changes; without a file
// read, the file is written in the ANSI code page and no width goes out.
TEST(Model, NewObjectSendsItsAttributesOnceAndSavesInTheAnsiCodePage)
{
    TJGdata jg;
    jg.A_Text(0, 1, 2, 1, 0, u"\u9577\u3055"); // 長さ, with the defaults of a new object
    jg.A_Line(0, 0, 10, 0);
    jg.A_Ten(5, 0);
    jg.SendMem(u"bz");
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    jg.S_Col(1, 0); // unchanged: nothing
    jg.S_Wid(3);    // no width record was read: nothing
    jg.S_SCol(0);   // the solid colour is 0 already, but the line colour becomes 10

    vemo_test::ScratchDir dir;
    const auto path = dir / "JWC_TEMP.TXT";
    ASSERT_TRUE(jg.SaveTempFile(vemo_test::ToProgramPath(path)));
    EXPECT_EQ(vemo_test::ReadBytes(path),
              "bz\r\nlg0\r\nly0\r\ncn1\r\ncc0\r\n"
              "cn\"$<\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E>\r\n" // <ＭＳ ゴシック>
              "ch 1 2 1 0 \"\r\n\x92\xB7\x82\xB3\r\n"
              "lc1\r\nlt1\r\n0 0 10 0\r\n"
              "pn1\r\npt 5 0\r\n"
              "lc10 0\r\n");
}

// What a file leaves that it does not set: an A0 sheet, scale 1, the kind table, the host's
// current settings of a new object, empty tables, no index points, no colour values.
TEST(Model, SmallFileLeavesWhatItDoesNotSayAtTheDefaults)
{
    TJGdata jg;
    ReadRecords(jg, {u"0 0 1 1", u"cs 0 0 1 0 \"t", u"ci 0 0 1", u"msg", u"cs 0 0 1 0 \"5",
                     u"ch 0 0 1 0 \"x"},
                Encoding::Ansi);

    EXPECT_FALSE(jg.MojiCode);
    EXPECT_FALSE(jg.Zusun);
    EXPECT_FALSE(jg.WidF);
    EXPECT_TRUE(jg.ZumenFile.empty());
    EXPECT_EQ(jg.Jikukaku, 0.0);
    EXPECT_EQ(std::tie(jg.ZumenXsize, jg.ZumenYsize), std::tuple(1189.0, 841.0));
    EXPECT_EQ(std::tie(jg.AreaX1, jg.AreaY1, jg.AreaX2, jg.AreaY2), std::tuple(0.0, 0.0, 0.0, 0.0));
    EXPECT_TRUE(std::all_of(jg.LGrpScale.begin(), jg.LGrpScale.end(), [](double s) { return s == 1.0; }));
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(std::tie(jg.Mojisyu[k].mw, jg.Mojisyu[k].mh, jg.Mojisyu[k].md, jg.Mojisyu[k].mc),
                  std::tuple(3.0, 3.0, 0.0, 2))
            << k;
    EXPECT_TRUE(std::all_of(jg.RGB.begin(), jg.RGB.end(), [](int32_t v) { return v == 0; }));
    EXPECT_EQ(std::tie(jg.CurLGrp, jg.CurLay, jg.CurCol, jg.CurLtp, jg.CurWid, jg.CurMjs),
              std::tuple(0, 0, 1, 1, 0, 1));
    EXPECT_EQ(std::tie(jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC), std::tuple(2.0, 2.0, 0.0, 1));
    EXPECT_TRUE(jg.CurFont.empty());
    EXPECT_EQ(jg.LGrpStat, std::vector<int32_t>(16, 0));
    EXPECT_EQ(jg.LGrpName, std::vector<std::u16string>(16));
    EXPECT_EQ(jg.LayStat, std::vector<int32_t>(256, 0));
    EXPECT_EQ(jg.LayName, std::vector<std::u16string>(256));
    ASSERT_EQ(jg.IPoints.size(), 100u);
    EXPECT_TRUE(std::none_of(jg.IPoints.begin(), jg.IPoints.end(), [](const auto& p) { return p.flg; }));
    EXPECT_EQ(jg.IPointN, 0);
    EXPECT_EQ(std::tie(jg.aCol, jg.aSCol), std::tuple(0, 0));

    // No bracket is open at the start: the first line is no polyline's, the first "cs" a
    // text. The entities took the defaults; the dimension without a line of its own took
    // the line from (0, 0) to (1, 0) in colour 1, line type 1.
    ASSERT_EQ(jg.Lines().size(), 1u);
    EXPECT_EQ(jg.Lines()[0].CrvNo, 0);
    ASSERT_EQ(jg.Circles().size(), 1u);
    EXPECT_EQ(AttributeFields(jg.Circles()[0].att), AttributeFields(TJwwEntAttr{0, 0, 0, 1, 1, 0, 0}));
    ASSERT_EQ(jg.Dims().size(), 1u);
    const auto& lin = jg.Dims()[0].lin;
    EXPECT_EQ(AttributeFields(lin.att), AttributeFields(TJwwEntAttr{0, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(std::tie(lin.CrvNo, lin.x1, lin.y1, lin.x2, lin.y2), std::tuple(0, 0.0, 0.0, 1.0, 0.0));
    ASSERT_EQ(jg.Texts().size(), 2u);
    EXPECT_EQ(jg.Texts()[0].no, 2);
    EXPECT_EQ(std::tie(jg.Texts()[1].cn, jg.Texts()[1].mw, jg.Texts()[1].fo),
              std::tuple(1, 3.0, kDefaultFont));

    // Kind 0 without its four values keeps the explicit sizes of a new object: 2 x 2,
    // spacing 0, colour 1.
    ReadRecords(jg, {u"cn0 9 9 9", u"ch 0 0 1 0 \"y"});
    const auto& t = jg.Texts().back();
    EXPECT_EQ(std::tie(t.cn, t.mw, t.mh, t.md, t.att.Col), std::tuple(0, 2.0, 2.0, 0.0, 1));
}

TEST(Model, DataInitStartsOverButKeepsColourValues)
{
    TJGdata fresh;
    const CallersView expected(fresh);

    TJGdata jg;
    ReadRecords(jg, {u"file=C:\\a.jww", u"hk 30", u"hzs 420 297", u"hn 1 2 3 4",
                     u"hs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2", u"hcw 9 9 9 9 9 9 9 9 9 9",
                     u"hcc 7 7 7 7 7 7 7 7 7 7",
                     u"hrgb 1 2 3 4 5 6 7 8", u"bz", u"lg2", u"ly1 3", u"lgnName", u"lyn Wall",
                     u"lc5", u"lt3", u"lw2", u"cn0 1 2 3 4", u"cn\"$Font", u"pn4", u"cc6",
                     u"lc10 255", u"hp3 1 2", u"z1", u"hhp3", u"pl", u"ci 1 2 3", u"msg", u"5 5 9 9"});
    jg.A_Col(7, 0);
    jg.A_SCol(9);
    jg.SendMem(u"bz");
    jg.DataInit();

    EXPECT_EQ(jg.RGB[1], 1); // colour values stay for the host's next exchange
    EXPECT_EQ(jg.RGB[8], 8);
    EXPECT_TRUE(jg.Lines().empty());
    EXPECT_TRUE(jg.Circles().empty());
    EXPECT_TRUE(jg.Index().empty());
    EXPECT_TRUE(jg.EntCirc.empty()); // the arrays themselves, not only their counts
    EXPECT_TRUE(jg.EntNo.empty());
    EXPECT_TRUE(jg.t_Mem.empty());
    ExpectSameView(CallersView(jg), expected);
    EXPECT_EQ(expected.sent, (Lines{u"lc1", u"pn1", u"cc0", u"lc10 0"}));
}

TEST(Model, DataFreeReleasesArraysWithTheirCounts)
{
    TJGdata jg;
    ReadRecords(jg, {u"ci 1 2 3", u"0 0 1 1"});
    jg.SendMem(u"x");
    jg.DataFree();
    EXPECT_TRUE(jg.Circles().empty());
    EXPECT_TRUE(jg.Lines().empty());
    EXPECT_TRUE(jg.Index().empty());
    EXPECT_TRUE(jg.Commands().empty());
    EXPECT_EQ(std::tie(jg.EntN, jg.EntCircN, jg.EntLineN, jg.t_MemN, jg.IPointN),
              std::tuple(0, 0, 0, 0, 0));
    EXPECT_TRUE(jg.EntCirc.empty());
    EXPECT_TRUE(jg.IPoints.empty());
    EXPECT_TRUE(jg.LayName.empty());
    EXPECT_TRUE(jg.LGrpStat.empty());
}

TEST(Model, ArraysGrowInBlocksOfAThousand)
{
    TJGdata jg;
    for (int i = 1; i <= 2001; ++i) {
        jg.A_Ten(1, 2);
        if (i == 1 || i == 1000 || i == 1001 || i == 2000 || i == 2001) {
            SCOPED_TRACE(i);
            const size_t expected = (static_cast<size_t>(i) + 999) / 1000 * 1000;
            EXPECT_EQ(jg.EntPnt.size(), expected);
            EXPECT_EQ(jg.EntNo.size(), expected);
        }
    }
    EXPECT_EQ(jg.EntPntN, 2001);
    EXPECT_EQ(jg.EntN, 2001);
    // Elements beyond the count are zero records.
    EXPECT_EQ(jg.EntPnt[2001].px, 0.0);
    EXPECT_EQ(jg.EntNo[2001].yn, 0);
    EXPECT_EQ(std::tie(jg.EntNo[2000].yn, jg.EntNo[2000].no), std::tuple(5, 2000));

    // The reader grows the same arrays by the same rule.
    TJGdata read;
    vemo_test::ScratchDir dir;
    std::string file;
    for (int i = 0; i < 1001; ++i)
        file += "pt 1 2\r\n";
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", file);
    ASSERT_TRUE(read.OpenTempFile(vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT")));
    EXPECT_EQ(read.EntPnt.size(), 2000u);
    EXPECT_EQ(read.EntNo.size(), 2000u);
    EXPECT_EQ(read.Points().size(), 1001u);

    // The reader makes room for a large file early, from the share read so far; the
    // lengths stay those of the rule, whether the kinds are spread evenly or bunched at
    // the start (circles only in the first tenth, texts only in the last line).
    TJGdata mixed;
    file.clear();
    for (int i = 0; i < 30000; ++i) {
        file += std::to_string(i) + " 0 1 1\r\n";
        if (i < 3000)
            file += "ci " + std::to_string(i) + " 0 1\r\n";
    }
    file += "ch 1 2 3 0 \"last\r\n";
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", file);
    ASSERT_TRUE(mixed.OpenTempFile(vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT")));
    EXPECT_EQ(std::tie(mixed.EntLineN, mixed.EntCircN, mixed.EntTextN, mixed.EntN), std::tuple(30000, 3000, 1, 33001));
    EXPECT_EQ(std::tuple(mixed.EntLine.size(), mixed.EntCirc.size(), mixed.EntText.size(), mixed.EntNo.size()),
              std::tuple(size_t(30000), size_t(3000), size_t(1000), size_t(34000)));
    EXPECT_EQ(mixed.EntLine[29999].x1, 29999.0);
    EXPECT_EQ(mixed.EntCirc[2999].cx, 2999.0);
    EXPECT_EQ(mixed.EntText[0].st, u"last");
    EXPECT_EQ(std::tie(mixed.EntNo[33000].yn, mixed.EntNo[33000].no), std::tuple(4, 0));

    // A small second file read into the same model is guessed by its own records: the
    // room is not that of the first drawing at the second one's rate.
    file.clear();
    for (int i = 0; i < 100; ++i)
        file += "1 2 3 4\r\n";
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", file);
    ASSERT_TRUE(mixed.OpenTempFile(vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT")));
    EXPECT_EQ(mixed.EntLineN, 30100);
    EXPECT_LT(mixed.EntLine.capacity(), 2 * mixed.EntLine.size());
}

// The index holds kind and position in each kind's array, in the order the entities came.
TEST(Model, IndexRecordsKindAndPositionInOrder)
{
    TJGdata jg;
    ReadRecords(jg, {u"ci 0 0 1", u"0 0 1 1", u"ci 0 0 2"});
    jg.A_Ten(1, 1);
    jg.A_Line(0, 0, 2, 2);
    std::vector<std::pair<int32_t, int32_t>> index;
    for (const auto& e : jg.Index())
        index.emplace_back(e.yn, e.no);
    EXPECT_EQ(index, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {1, 0}, {2, 1}, {5, 0}, {1, 1}}));
    EXPECT_EQ(jg.EntNo.size(), 1000u);
}

TEST(Model, EntitiesTakeTheAttributesInForceAndCopyThem)
{
    TJGdata jg;
    ReadRecords(jg, {u"hhp4"}); // the index point of the next entity
    jg.A_LGrp(2);
    jg.A_Lay(3);
    jg.A_Col(5, 0);
    jg.A_Ltp(6, 0);
    jg.A_Wid(7);
    jg.A_Attr(24); // "z4" is dropped with "z5"
    const TJwwEntAttr att = AttributesInForce(jg).line;
    EXPECT_EQ(AttributeFields(att), AttributeFields(TJwwEntAttr{4, 2, 3, 5, 6, 7, 16}));
    TJwwEntAttr copy;
    jg.CopyEntAttr(copy, att);
    EXPECT_EQ(AttributeFields(copy), AttributeFields(att));
}

// Compact codes (mode 1): 0 and below the host's current value, 1..9 themselves, above
// that the standard colours 101.. and the line types 11.. and 31.. .
TEST(Model, ColourAndLineTypeCodes)
{
    const struct {
        int32_t code, colour;
    } colours[] = {{0, 7}, {-3, 7}, {1, 1}, {9, 9}, {10, 101}, {25, 116}, {26, 117}};
    for (const auto& c : colours) {
        TJGdata jg;
        jg.CurCol = 7;
        jg.S_Col(c.code, 1);
        jg.S_PCol(c.code, 1);
        jg.A_Col(c.code, 1);
        jg.A_Line(0, 0, 1, 0);
        EXPECT_EQ(SentLines(jg), (Lines{u"lc" + MyFunc::IToStr(c.colour), u"pn" + MyFunc::IToStr(c.colour)}))
            << c.code;
        EXPECT_EQ(jg.Lines()[0].att.Col, c.colour) << c.code;
    }
    const struct {
        int32_t code, ltp;
    } types[] = {{0, 4}, {-1, 4}, {1, 1}, {9, 9}, {10, 11}, {18, 19}, {19, 31}, {20, 32}};
    for (const auto& t : types) {
        TJGdata jg;
        jg.CurLtp = 4;
        jg.S_Ltp(t.code, 1);
        jg.A_Ltp(t.code, 1);
        jg.A_Line(0, 0, 1, 0);
        EXPECT_EQ(SentLines(jg), Lines{u"lt" + MyFunc::IToStr(t.ltp)}) << t.code;
        EXPECT_EQ(jg.Lines()[0].att.Ltp, t.ltp) << t.code;
    }
}

// The host's colour numbers: pen colours 1..9 and the standard colours 101..116. A caller
// sees their RGB value in aCol after setting the colour.
TEST(Model, ColourNumbersToRgb)
{
    TJGdata jg;
    const auto toRgb = [&jg](int32_t col) {
        jg.A_Col(col, 0);
        return jg.aCol;
    };
    const auto rgb = [](int32_t r, int32_t g, int32_t b) { return r + g * 256 + b * 65536; };
    // Colours every host user knows by name (the standard colours' black, red, green, blue,
    // yellow, magenta, cyan, light grey and grey; the pens' black and blue).
    const struct {
        int32_t col, rgb;
    } known[] = {{101, rgb(0, 0, 0)},     {102, rgb(255, 0, 0)},     {103, rgb(0, 255, 0)},
                 {104, rgb(0, 0, 255)},   {105, rgb(255, 255, 0)},   {106, rgb(255, 0, 255)},
                 {107, rgb(0, 255, 255)}, {115, rgb(192, 192, 192)}, {116, rgb(128, 128, 128)},
                 {2, rgb(0, 0, 0)},       {6, rgb(0, 0, 255)}};
    for (const auto& c : known)
        EXPECT_EQ(toRgb(c.col), c.rgb) << c.col;

    // Every number of the table is a 24-bit colour, and the pens are told apart from each other.
    std::vector<int32_t> pens;
    for (int32_t col = 1; col <= 116; col = col == 9 ? 101 : col + 1) {
        const int32_t value = toRgb(col);
        EXPECT_GE(value, 0) << col;
        EXPECT_LE(value, 0xFFFFFF) << col;
        if (col <= 9)
            pens.push_back(value);
    }
    std::sort(pens.begin(), pens.end());
    EXPECT_EQ(std::adjacent_find(pens.begin(), pens.end()), pens.end()) << "two pens alike";
    // Numbers outside the table have no colour.
    for (int32_t outside : {0, -1, 10, 100, 117, 1000}) {
        jg.A_Col(2, 0); // a pen that is not 0 itself, so that a stale value shows
        jg.A_Col(6, 0);
        EXPECT_EQ(toRgb(outside), 0) << outside;
    }
}

} // namespace
