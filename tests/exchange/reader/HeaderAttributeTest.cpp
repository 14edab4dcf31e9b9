// Header and attribute records: drawing settings, names, the host's current settings,
// brackets and index points.
#include "ReaderTest.h"

#include <gtest/gtest.h>

using JwwGaibu::TJGdata;
using reader_test::AttributesInForce;
using vemo_test::ExplicitTextSizes;
using reader_test::LoadFixture;
using reader_test::Parse;

namespace {

// The same header, as the host writes it in either encoding.
TEST(HeaderRecords, ReadFromTheHostsFileInBothEncodings)
{
    for (const auto& [file, utf8] : {std::pair{"header-ansi.txt", false}, {"header-utf8.txt", true}}) {
        SCOPED_TRACE(file);
        TJGdata jg;
        ASSERT_TRUE(LoadFixture(jg, file));
        EXPECT_EQ(jg.MojiCode, utf8);
        EXPECT_EQ(jg.ZumenFile, u"C:\\\u56F3\u9762\\My Drawing.jww");
        EXPECT_EQ(jg.Jikukaku, 30.0);
        for (int g = 0; g < 16; ++g)
            EXPECT_EQ(jg.LGrpScale[g], g + 1.0) << g;
        EXPECT_EQ(jg.ZumenXsize, 420.0);
        EXPECT_EQ(jg.ZumenYsize, 297.0);
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(jg.Mojisyu[k].mw, k);
            EXPECT_EQ(jg.Mojisyu[k].mh, k + 0.5);
            EXPECT_EQ(jg.Mojisyu[k].mc, k == 10 ? 1 : k);
        }
        EXPECT_EQ(jg.Mojisyu[2].md, 0.5);
        EXPECT_EQ(jg.Mojisyu[10].md, 0.25);
        EXPECT_TRUE(jg.Zusun);
        EXPECT_EQ(jg.AreaX1, -10.0);
        EXPECT_EQ(jg.AreaY1, -20.0);
        EXPECT_EQ(jg.AreaX2, 100.0);
        EXPECT_EQ(jg.AreaY2, 200.0);
        const int32_t rgb[] = {0, 255, 65280, 16711680, 0, 1, 2, 3, 4, 5, 0};
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(jg.RGB[k], rgb[k]) << k;
        EXPECT_EQ(jg.LGrpStat[3], 2);
        EXPECT_EQ(jg.LGrpName[3], u"\u69CB\u9020 \u30B0\u30EB\u30FC\u30D7"); // quoted: one token
        EXPECT_EQ(jg.LayStat[3 * 16 + 1], 4);
        EXPECT_EQ(jg.LayName[3 * 16 + 1], u"\u58C1 \u5916\u5074"); // two tokens joined
        EXPECT_EQ(jg.CurLGrp, 3);
        EXPECT_EQ(jg.CurLay, 1);
        EXPECT_EQ(jg.EntN, 0);
    }
}

TEST(HeaderRecords, Details)
{
    {
        TJGdata jg;
        Parse(jg, {u"xfile=a b", u"lgn A  B", u"lyn"});
        EXPECT_EQ(jg.ZumenFile, u"=a b"); // token 0 less its first five characters
        EXPECT_EQ(jg.LGrpName[0], u" A B");
        EXPECT_EQ(jg.LayName[0], u"");
    }
    {
        TJGdata jg;
        std::u16string line = u"hrgb";
        for (int k = 1; k <= 380; ++k)
            line += u" " + MyFunc::IToStr(k);
        Parse(jg, {line.c_str()});
        EXPECT_EQ(jg.RGB[1], 1);
        EXPECT_EQ(jg.RGB[356], 356);
        EXPECT_EQ(jg.RGB.size(), 357u);
    }
}

// The builders accept any group or layer number; a file read afterwards must not name or
// set a table entry that does not exist.
// Names and states go to the group and layer in force; a group or layer outside the
// tables cannot be put in force (the setters refuse it), so nothing is written outside.
TEST(HeaderRecords, NamesGoToTheGroupAndLayerInForce)
{
    TJGdata jg;
    jg.A_LGrp(20);
    jg.A_Lay(-3);
    Parse(jg, {u"lgnX", u"lynY", u"ly1 5"});
    Parse(jg, {u"lg2", u"lgnZ", u"lyn W"});
    EXPECT_EQ(jg.LGrpName, (std::vector<std::u16string>{u"X", u"", u"Z", u"", u"", u"", u"", u"", u"",
                                                        u"", u"", u"", u"", u"", u"", u""}));
    EXPECT_EQ(jg.LayName[0], u"Y");
    EXPECT_EQ(jg.LayName[2 * 16 + 1], u" W");
    std::vector<int32_t> states(256, 0);
    states[1] = 5;
    EXPECT_EQ(jg.LayStat, states);
}

TEST(AttributeRecords, FirstRecordOfEachKindIsTheHostsSetting)
{
    TJGdata jg;
    ASSERT_TRUE(LoadFixture(jg, "attributes-utf8.txt"));
    EXPECT_TRUE(jg.MojiCode);
    EXPECT_EQ(jg.CurLGrp, 2);
    EXPECT_EQ(jg.CurLay, 5);
    EXPECT_EQ(jg.CurCol, 3);
    EXPECT_EQ(jg.CurLtp, 4);
    EXPECT_EQ(jg.CurWid, 2);
    EXPECT_EQ(jg.CurMjs, 0);
    EXPECT_EQ(jg.CurMjsW, 2.5);
    EXPECT_EQ(jg.CurMjsH, 3.5);
    EXPECT_EQ(jg.CurMjsD, 0.5);
    EXPECT_EQ(jg.CurMjsC, 7);
    EXPECT_EQ(jg.CurFont, u"\uFF2D\uFF33 \u660E\u671D");
    EXPECT_TRUE(jg.WidF);

    ASSERT_EQ(jg.EntCircN, 2);
    const auto& first = jg.EntCirc[0].att;
    EXPECT_EQ(first.IPNo, 12);
    EXPECT_EQ(first.LGrp, 2);
    EXPECT_EQ(first.Lay, 5);
    EXPECT_EQ(first.Col, 3);
    EXPECT_EQ(first.Ltp, 4);
    EXPECT_EQ(first.Wid, 2);
    EXPECT_EQ(first.Attr, 5);
    const auto& second = jg.EntCirc[1].att;
    EXPECT_EQ(second.IPNo, 0);
    EXPECT_EQ(second.LGrp, 10);
    EXPECT_EQ(second.Lay, 15);
    EXPECT_EQ(second.Col, 10);
    EXPECT_EQ(second.Ltp, 6);
    EXPECT_EQ(second.Wid, 9);
    EXPECT_EQ(second.Attr, 0);

    EXPECT_EQ(jg.LGrpStat[10], 1);

    // "hp5ln", "hp5" (the same slot counts again), "hp7ch-"; 100, 0 and "hp7-ch" are none.
    EXPECT_EQ(jg.IPointN, 3);
    EXPECT_TRUE(jg.IPoints[5].flg);
    EXPECT_EQ(jg.IPoints[5].x, 30.0);
    EXPECT_EQ(jg.IPoints[5].y, 40.0);
    EXPECT_EQ(jg.IPoints[5].sta, 0);
    EXPECT_TRUE(jg.IPoints[7].flg);
    EXPECT_EQ(jg.IPoints[7].x, 3.0);
    EXPECT_EQ(jg.IPoints[7].sta, 4);
    EXPECT_FALSE(jg.IPoints[0].flg);

    // The last record of each kind is in force for what comes next.
    const auto in = AttributesInForce(jg);
    EXPECT_EQ(in.solidColour, 16711680);
    EXPECT_EQ(in.text.fo, u"Second");
    EXPECT_EQ(in.text.cn, 3);
    EXPECT_EQ(in.text.cc, 0); // "cc9": outside 0..8
    EXPECT_EQ(in.pointColour, 2);
    EXPECT_EQ(ExplicitTextSizes(jg).mw, 2.5); // a nonzero kind leaves the explicit sizes
}

TEST(AttributeRecords, GroupLayerAndBasePointDigits)
{
    const struct {
        const char16_t* line;
        int32_t group;
    } groups[] = {{u"lgA", 10}, {u"lga", 10}, {u"lg12", 1}, {u"lg", 0}, {u"lgG", 0},
                  {u"lgF", 15}, {u"lg-", 0}, {u"lg\uFF11", 0}};
    for (const auto& g : groups) {
        SCOPED_TRACE(std::string(g.line, g.line + std::char_traits<char16_t>::length(g.line)));
        TJGdata jg;
        Parse(jg, {u"lg7", u"ly7", g.line, u"ly\u00FF"}); // a non-ASCII layer digit reads 0
        const auto in = AttributesInForce(jg).line;
        EXPECT_EQ(in.LGrp, g.group);
        EXPECT_EQ(in.Lay, 0);
        EXPECT_EQ(jg.CurLGrp, 7);
    }
    const struct {
        const char16_t* line;
        int32_t mbs;
    } bases[] = {{u"cc8", 8}, {u"cc9", 0}, {u"cc12", 1}, {u"cc", 0}, {u"ccA", 0}, {u"cc-", 0}};
    for (const auto& b : bases) {
        TJGdata jg;
        Parse(jg, {u"cc5", b.line});
        EXPECT_EQ(AttributesInForce(jg).text.cc, b.mbs);
    }
}

TEST(AttributeRecords, ValuesAndSolidColour)
{
    TJGdata jg;
    Parse(jg, {u"lc10", u"lc9 77"});
    EXPECT_EQ(AttributesInForce(jg).solidColour, 0); // colour 10 without a value, 9 with one
    Parse(jg, {u"lc10 255", u"lc3 1"});
    auto in = AttributesInForce(jg);
    EXPECT_EQ(in.solidColour, 255);
    EXPECT_EQ(in.line.Col, 3);
    EXPECT_EQ(jg.CurCol, 10);
    Parse(jg, {u"lc$1F", u"lt", u"lw-1"});
    in = AttributesInForce(jg);
    EXPECT_EQ(in.line.Col, 31);
    EXPECT_EQ(in.line.Ltp, 0);
    EXPECT_EQ(in.line.Wid, -1);
    // The bits wait for the next entity read; the builders' entities do not use them up.
    Parse(jg, {u"z1", u"z1"});
    EXPECT_EQ(AttributesInForce(jg).line.Attr, 1);
    Parse(jg, {u"z4", u"z5"});
    EXPECT_EQ(AttributesInForce(jg).line.Attr, 25);
}

TEST(AttributeRecords, TextKindAndFont)
{
    TJGdata jg;
    Parse(jg, {u"cn0 9 9 9"}); // kind 0 with three values: the sizes stay
    EXPECT_EQ(jg.CurMjs, 0);
    EXPECT_EQ(jg.CurMjsW, 2.0);
    EXPECT_EQ(AttributesInForce(jg).text.mw, 2.0);
    Parse(jg, {u"cn0 1.5 2.5 0.25 6"});
    EXPECT_EQ(jg.CurMjsW, 2.0); // only the first text-kind record is the host's
    const auto t = AttributesInForce(jg).text;
    EXPECT_EQ(std::tie(t.mw, t.mh, t.md, t.att.Col), std::tuple(1.5, 2.5, 0.25, 6));

    Parse(jg, {u"cn$", u"cn$MS Gothic"});
    EXPECT_EQ(jg.CurFont, u"MS"); // the first non-empty name; unquoted it ends at a blank
    Parse(jg, {u"cn\"$MS Mincho"});
    EXPECT_EQ(AttributesInForce(jg).text.fo, u"MS Mincho");
    EXPECT_EQ(jg.CurFont, u"MS");
}

TEST(AttributeRecords, IndexPointNames)
{
    const struct {
        const char16_t* line;
        bool stored;
        int32_t slot, sta;
    } points[] = {
        {u"hp5ln 1 2", true, 5, 2},  {u"hp5ci 1 2", true, 5, 3}, {u"hp5ch 1 2", true, 5, 4},
        {u"hp5- 1 2", true, 5, 1},     {u"hp5 1 2", true, 5, 0},   {u"hp99 1 2", true, 99, 0},
        {u"hp$A 1 2", true, 10, 0},    {u"hp5-ln 1 2", false, 0, 0}, {u"hp5ln- 1 2", true, 5, 2},
        {u"hp0 1 2", false, 0, 0},     {u"hp100 1 2", false, 0, 0}, {u"hp-3 1 2", false, 0, 0},
        {u"hp 1 2", false, 0, 0},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(std::string(p.line, p.line + std::char_traits<char16_t>::length(p.line)));
        TJGdata jg;
        Parse(jg, {p.line});
        EXPECT_EQ(jg.IPointN, p.stored ? 1 : 0);
        if (p.stored) {
            EXPECT_TRUE(jg.IPoints[p.slot].flg);
            EXPECT_EQ(jg.IPoints[p.slot].sta, p.sta);
            EXPECT_EQ(jg.IPoints[p.slot].x, 1.0);
            EXPECT_EQ(jg.IPoints[p.slot].y, 2.0);
        }
    }
    const struct {
        const char16_t* line;
        int32_t ipno;
    } next[] = {{u"hhp12ci", 12}, {u"hhp7", 7}, {u"hhp7-", 0}, {u"hhp3ln", 3}, {u"hhp4ch", 4},
                {u"hhp", 0},      {u"hhp-2", -2}, {u"hhp150", 150}, {u"hhp1ci2ln", 1}, {u"hhp1ln2ci", 0}};
    for (const auto& n : next) {
        TJGdata jg;
        Parse(jg, {n.line});
        EXPECT_EQ(AttributesInForce(jg).line.IPNo, n.ipno);
    }
}

// Which records close an open polyline ("pl") and an open dimension ("msg"): a line read
// next is part of the polyline, a "cs" text read next completes the dimension.
TEST(AttributeRecords, BracketFlags)
{
    const struct {
        const char16_t* line;
        bool crvKept, dimKept;
    } records[] = {
        {u"lg1", false, true}, {u"ly1", false, true}, {u"lc1", false, true}, {u"lt1", false, true},
        {u"lw1", false, true}, {u"cn$F", false, true}, {u"cn1", false, true}, {u"cc1", false, true},
        {u"pn1", false, true}, {u"file=x", true, true}, {u"hk 1", true, true}, {u"bz", true, true},
        {u"hzs 1 2", true, true}, {u"lgnA", true, true}, {u"lynA", true, true}, {u"z3", true, true},
        {u"hp1 1 2", true, true}, {u"hhp1", true, true}, {u"0 0 1 1", true, true},
        {u"ci 0 0 1", false, false}, {u"#", false, false},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(std::string(r.line, r.line + std::char_traits<char16_t>::length(r.line)));
        TJGdata polyline;
        Parse(polyline, {u"pl", r.line, u"5 5 6 6"});
        EXPECT_EQ(polyline.Lines().back().CrvNo, r.crvKept ? 1 : 0);
        TJGdata dimension;
        Parse(dimension, {u"msg", r.line, u"cs 0 0 1 0 \"5"});
        EXPECT_EQ(dimension.Dims().size(), r.dimKept ? 1u : 0u);
    }
    // Each bracket closes the other; every "pl" numbers a new polyline.
    TJGdata jg;
    Parse(jg, {u"msg", u"pl", u"0 0 1 1", u"cs 0 0 1 0 \"a"});
    EXPECT_EQ(jg.Lines().back().CrvNo, 1);
    EXPECT_TRUE(jg.Dims().empty());
    Parse(jg, {u"pl", u"msg", u"2 2 3 3", u"cs 0 0 1 0 \"b"});
    EXPECT_EQ(jg.Lines().size(), 1u); // the line went to the dimension
    ASSERT_EQ(jg.Dims().size(), 1u);
    EXPECT_EQ(jg.Dims()[0].lin.x1, 2.0);
    Parse(jg, {u"pl", u"4 4 5 5"});
    EXPECT_EQ(jg.Lines().back().CrvNo, 3);
}

} // namespace
