// Entity records: fields, colours, polyline groups, dimensions and solid reduction.
#include "ReaderTest.h"

#include <gtest/gtest.h>

#include <vector>

using JwwGaibu::TJGdata;
using reader_test::LoadFixture;
using reader_test::Parse;

namespace {

// Reads the kind yn of the first EntN index entries. The loop bound is EntN, not EntNo.size(),
// because the array grows in blocks and the slots beyond the count are zero records.
std::vector<int32_t> Kinds(const TJGdata& jg)
{
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < jg.EntN; ++i)
        kinds.push_back(jg.EntNo[static_cast<size_t>(i)].yn);
    return kinds;
}

// The ANSI and the UTF-8 fixtures must give the same model, field for field.
TEST(EntityRecords, EveryKindFromTheHostsFile)
{
    for (const auto& file : {"entities-ansi.txt", "entities-utf8.txt"}) {
        SCOPED_TRACE(file);
        TJGdata jg;
        ASSERT_TRUE(LoadFixture(jg, file));
        // Kind numbers in order of arrival: circle 2, arc 3, three texts 4, point 5, mark 6, block
        // 8, the four curved solids 12 to 15, and a two-corner solid 9.
        EXPECT_EQ(Kinds(jg), (std::vector<int32_t>{2, 3, 4, 4, 4, 5, 6, 8, 12, 13, 14, 15, 9}));
        for (int32_t i = 0; i < jg.EntN; ++i)
            EXPECT_GE(jg.EntNo[i].no, 0);

        ASSERT_EQ(jg.EntCircN, 1);
        EXPECT_EQ(jg.EntCirc[0].cx, 10.0);
        EXPECT_EQ(jg.EntCirc[0].cy, 20.0);
        EXPECT_EQ(jg.EntCirc[0].cr, 5.0);
        // A circle takes the line colour and line type in force.
        EXPECT_EQ(jg.EntCirc[0].att.Col, 2);
        EXPECT_EQ(jg.EntCirc[0].att.Ltp, 3);

        ASSERT_EQ(jg.EntArcN, 1);
        const auto& arc = jg.EntArc[0];
        EXPECT_EQ(arc.cr, 5.0);
        EXPECT_EQ(arc.sa, 0.0);
        EXPECT_EQ(arc.ea, 90.0);
        EXPECT_EQ(arc.he, 0.5);
        EXPECT_EQ(arc.ka, 30.0);
        EXPECT_EQ(arc.att.Col, 2);

        ASSERT_EQ(jg.EntTextN, 3);
        const auto& ch = jg.EntText[0];
        EXPECT_EQ(ch.no, 0);
        EXPECT_EQ(ch.cc, 2);
        EXPECT_EQ(ch.cn, 3);
        EXPECT_EQ(ch.mw, 4.0); // text kind 3 of the "hcw" ... "hcc" records
        EXPECT_EQ(ch.mh, 5.0);
        EXPECT_EQ(ch.md, 1.0);
        EXPECT_EQ(ch.att.Col, 6);
        EXPECT_EQ(ch.att.Ltp, 3);
        EXPECT_EQ(ch.x2, 1.0);
        EXPECT_EQ(ch.fo, u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF");
        // Spaces, quotes, equals signs and half-width katakana of the user's text survive.
        EXPECT_EQ(ch.st, u"\u65E5\u672C\u8A9E \"quoted\" a=b  \uFF76\uFF80\uFF76\uFF85");
        const auto& cv = jg.EntText[1];
        EXPECT_EQ(cv.no, 1);
        EXPECT_EQ(cv.x1, 1.0);
        EXPECT_EQ(cv.y1, 2.0);
        EXPECT_EQ(cv.y2, 1.0);
        EXPECT_EQ(cv.st, u"\u5358\u8A9E"); // unquoted: the first word only
        // Kind 0 takes the explicit sizes and colour of its own "cn0" record rather than the kind
        // table.
        const auto& c2 = jg.EntText[2];
        EXPECT_EQ(c2.no, 9);
        EXPECT_EQ(c2.cn, 0);
        EXPECT_EQ(c2.mw, 2.5);
        EXPECT_EQ(c2.mh, 2.5);
        EXPECT_EQ(c2.md, 0.0);
        EXPECT_EQ(c2.att.Col, 7);
        // An empty text is kept as an entity with an empty string.
        EXPECT_EQ(c2.st, u"");

        ASSERT_EQ(jg.EntPntN, 1);
        EXPECT_EQ(jg.EntPnt[0].px, 3.0);
        EXPECT_EQ(jg.EntPnt[0].py, 4.0);
        EXPECT_EQ(jg.EntPnt[0].att.Col, 5); // the point colour, not colour 2
        ASSERT_EQ(jg.EntMarkN, 1);
        EXPECT_EQ(jg.EntMark[0].bai, 2.0);
        EXPECT_EQ(jg.EntMark[0].ang, 45.0);
        // A negative mark code is stored as read.
        EXPECT_EQ(jg.EntMark[0].cod, -3);
        EXPECT_EQ(jg.EntMark[0].att.Col, 5);

        ASSERT_EQ(jg.EntBlkN, 1);
        EXPECT_EQ(jg.EntBlk[0].px, 7.0);
        EXPECT_EQ(jg.EntBlk[0].py, 8.0);
        EXPECT_EQ(jg.EntBlk[0].nam, u"\u30D6\u30ED\u30C3\u30AF \u540D");
        EXPECT_EQ(jg.EntBlk[0].att.Col, 2);

        ASSERT_EQ(jg.EntSldCN, 1);
        const auto& sc = jg.EntSldC[0];
        EXPECT_EQ(sc.Color, 0);
        EXPECT_EQ(sc.cr, 3.0);
        EXPECT_EQ(sc.he, 1.0);
        EXPECT_EQ(sc.da, 360.0);
        EXPECT_EQ(sc.fl, 1);
        ASSERT_EQ(jg.EntSldEN, 1);
        EXPECT_EQ(jg.EntSldE[0].he, 0.5);
        EXPECT_EQ(jg.EntSldE[0].ka, 10.0);
        EXPECT_EQ(jg.EntSldE[0].sa, 20.0);
        EXPECT_EQ(jg.EntSldE[0].da, 90.0);
        EXPECT_EQ(jg.EntSldE[0].fl, 2);
        ASSERT_EQ(jg.EntSldON, 1);
        EXPECT_EQ(jg.EntSldO[0].ri, 1.5);
        ASSERT_EQ(jg.EntSldGN, 1);
        EXPECT_EQ(jg.EntSldG[0].ri, 0.5);
        EXPECT_EQ(jg.EntSldG[0].ka, 10.0);

        ASSERT_EQ(jg.EntSld2N, 1);
        // Color holds the RGB solid colour, kept apart from the colour number in att.Col.
        EXPECT_EQ(jg.EntSld2[0].Color, 255);
        EXPECT_EQ(jg.EntSld2[0].att.Col, 10);
        EXPECT_EQ(jg.EntSld2[0].x2, 5.0);
    }
}

TEST(EntityRecords, PolylineGroupsAndDimensionsFromTheHostsFile)
{
    TJGdata jg;
    ASSERT_TRUE(LoadFixture(jg, "brackets-ansi.txt"));
    ASSERT_EQ(jg.EntLineN, 8);
    // Lines of one polyline share its number and lines outside any polyline have 0, so two runs of
    // 1 and 2 are two polylines.
    const int32_t curves[] = {1, 1, 1, 0, 2, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(jg.EntLine[i].CrvNo, curves[i]) << i;
    EXPECT_EQ(jg.EntLine[5].att.Col, 3);

    ASSERT_EQ(jg.EntDimN, 1);
    const auto& dim = jg.EntDim[0];
    EXPECT_EQ(dim.lin.x1, 0.0);
    EXPECT_EQ(dim.lin.x2, 10.0);
    EXPECT_EQ(dim.lin.CrvNo, 0);
    EXPECT_EQ(dim.txt.no, 2);
    EXPECT_EQ(dim.txt.y1, 1.0);
    EXPECT_EQ(dim.txt.st, u"1000 mm");
    EXPECT_EQ(dim.att.Col, 3);

    ASSERT_EQ(jg.EntTextN, 2);
    EXPECT_EQ(jg.EntText[0].no, 2); // "cs" after "msg", "#" and a line is a text
    EXPECT_EQ(jg.EntText[0].st, u"plain");
    EXPECT_EQ(jg.EntText[1].no, 0); // "ch" during a dimension is a text and ends it
    // Index order: six lines, the dimension, two more lines and the two texts. The dimension's
    // line is not among the lines.
    EXPECT_EQ(Kinds(jg), (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 7, 1, 1, 4, 4}));
    // Parse continues in the model the fixture filled.
    Parse(jg, {u"cs 0 0 1 0 \"after"}); // no dimension is open: a text
    EXPECT_EQ(jg.Texts().size(), 3u);
    EXPECT_EQ(jg.Dims().size(), 1u);
}

TEST(EntityRecords, DimensionTakesTheWaitingLine)
{
    {
        // No line since the start: the default line from (0, 0) to (1, 0), colour 1, type 1.
        TJGdata jg;
        // lc5 and lt2 reach the dimension's own attributes, but the default line keeps colour 1
        // and line type 1.
        Parse(jg, {u"lc5", u"lt2", u"msg", u"cs 0 0 1 0 \"10"});
        ASSERT_EQ(jg.EntDimN, 1);
        const auto& lin = jg.EntDim[0].lin;
        EXPECT_EQ(lin.x2, 1.0);
        EXPECT_EQ(lin.att.Col, 1);
        EXPECT_EQ(lin.att.Ltp, 1);
        EXPECT_EQ(jg.EntDim[0].att.Col, 5);
        EXPECT_EQ(jg.EntDim[0].txt.st, u"10");
    }
    {
        // The line carries its own attributes; a second line replaces the first; the
        // next dimension without a line of its own reuses the last one.
        TJGdata jg;
        // Traced: the first line waits with the bits from z2 and hhp3; "3 3 4 4", read under lc6,
        // replaces it; "cs ... a" closes the first dimension with it. The second "cs" closes a
        // dimension that reuses the waiting line, and only "5 5 6 6" is stored as a line.
        Parse(jg, {u"msg", u"lc4", u"msg", u"z2", u"hhp3", u"1 1 2 2", u"lc6", u"msg",
                   u"3 3 4 4", u"cn0 1 1 0 9", u"cs 0 0 1 0 a", u"msg", u"cs 0 0 1 0 b",
                   u"5 5 6 6"});
        ASSERT_EQ(jg.EntDimN, 2);
        ASSERT_EQ(jg.EntLineN, 1);
        EXPECT_EQ(jg.EntLine[0].x1, 5.0);
        // The dimension takes the colour in force when it closes, here 6.
        const auto& d = jg.EntDim[0];
        EXPECT_EQ(d.lin.x1, 3.0);
        EXPECT_EQ(d.lin.att.Col, 6);
        EXPECT_EQ(d.lin.att.Attr, 0); // the attribute bits went to the first line
        EXPECT_EQ(d.txt.att.Col, 9);  // the text's colour is that of its text kind
        EXPECT_EQ(d.txt.mw, 1.0);
        EXPECT_EQ(d.att.Col, 6);
        EXPECT_EQ(jg.EntDim[1].lin.x1, 3.0);
        EXPECT_EQ(jg.EntSunLine.x1, 3.0);
        EXPECT_EQ(Kinds(jg), (std::vector<int32_t>{7, 7, 1}));
    }
}

TEST(EntityRecords, AttributeBitsAndIndexNumbersApplyToOneEntity)
{
    TJGdata jg;
    // "z1"/"hhp4" and "z5"/"hhp8" each reach only the entity right after them; the second circle
    // and the point get none.
    Parse(jg, {u"z1", u"hhp4", u"ci 0 0 1", u"ci 0 0 2", u"z5", u"hhp8", u"0 0 1 1", u"pt 1 1"});
    EXPECT_EQ(jg.EntCirc[0].att.Attr, 1);
    EXPECT_EQ(jg.EntCirc[0].att.IPNo, 4);
    EXPECT_EQ(jg.EntCirc[1].att.Attr, 0);
    EXPECT_EQ(jg.EntCirc[1].att.IPNo, 0);
    EXPECT_EQ(jg.EntLine[0].att.Attr, 16);
    EXPECT_EQ(jg.EntLine[0].att.IPNo, 8);
    EXPECT_EQ(jg.EntPnt[0].att.Attr, 0);
    EXPECT_EQ(jg.EntPnt[0].att.IPNo, 0);
}

// Kinds 1..10 use the table, here with kind 3 changed; kind 0, and the kinds 11 and -1 outside the
// table, take the explicit sizes of "cn0". The line colour 4 never reaches the text.
TEST(EntityRecords, TextKindDecidesSizesAndColour)
{
    const struct {
        const char16_t* kind;
        double mw;
        int32_t col;
    } cases[] = {{u"cn3", 4.0, 6}, {u"cn0", 2.5, 7}, {u"cn11", 2.5, 7}, {u"cn-1", 2.5, 7},
                 {u"cn10", 3.0, 2}};
    for (const auto& c : cases) {
        TJGdata jg;
        // The order of the braced values is mw, mh, md, mc.
        jg.Mojisyu[3] = {4, 5, 1, 6};
        // "ct" is text number 6, whichever kind is in force.
        Parse(jg, {u"lc4", u"cn0 2.5 2.5 0 7", c.kind, u"ct 0 0 1 0 x"});
        ASSERT_EQ(jg.EntTextN, 1);
        EXPECT_EQ(jg.EntText[0].mw, c.mw);
        EXPECT_EQ(jg.EntText[0].att.Col, c.col);
        EXPECT_EQ(jg.EntText[0].no, 6);
    }
}

struct SolidCase {
    const char16_t* line;
    int32_t kind;
    std::vector<double> corners;
};

// Traced from the rows: with three corners only neighbours that coincide are merged, so "1 1 5 5 1
// 1" stays three. With four corners a repeat of any earlier corner is dropped. Two corners left
// give kind 9, three give 10, four give 11. The first of two coinciding corners is kept.
TEST(EntityRecords, DegenerateSolidsAreReduced)
{
    const SolidCase cases[] = {
        {u"sl 0 0 5 0", 9, {0, 0, 5, 0}},
        // Three corners.
        {u"sl 1 1 1 1 5 5", 9, {1, 1, 5, 5}},
        {u"sl 1 1 5 5 5 5", 9, {1, 1, 5, 5}},
        {u"sl 1 1 5 5 1 1", 10, {1, 1, 5, 5, 1, 1}},
        {u"sl 0 0 5 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
        // Four corners, case by case.
        {u"sl 1 1 1 1 1 1 1 1", 9, {1, 1, 1, 1}},
        {u"sl 2 2 2 2 2 2 7 7", 9, {2, 2, 7, 7}},
        {u"sl 0 0 5 5 5 5 5 5", 9, {0, 0, 5, 5}},
        {u"sl 0 0 0 0 5 5 5 5", 9, {0, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5 0 0", 10, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5 5 0", 10, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5 5 5", 10, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 5 0 0 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 5 0 5 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 0 0 5 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5 0 5", 11, {0, 0, 5, 0, 5, 5, 0, 5}},
        // The tolerance: 1e-12 apart is the same corner, 1e-11 is not.
        {u"sl 0 0 1e-12 0 5 5", 9, {0, 0, 5, 5}},
        {u"sl 0 0 0 -1e-12 5 5", 9, {0, 0, 5, 5}},
        {u"sl 0 0 1e-11 0 5 5", 10, {0, 0, 1e-11, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5 1e-12 1e-12", 10, {0, 0, 5, 0, 5, 5}},
        {u"sl 0 0 5 0 5 5 1e-11 0", 11, {0, 0, 5, 0, 5, 5, 1e-11, 0}},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(std::string(c.line, c.line + std::char_traits<char16_t>::length(c.line)));
        TJGdata jg;
        // "lc10 65280" sets the solid colour, then "lc3" sets the colour number the solid carries
        // in att.Col.
        Parse(jg, {u"lc10 65280", u"lc3", c.line});
        // Exactly one entity, of the expected kind, must come from each line.
        ASSERT_EQ(Kinds(jg), std::vector<int32_t>{c.kind});
        std::vector<double> corners;
        int32_t colour = 0, col = 0;
        if (c.kind == 9) {
            const auto& s = jg.EntSld2[0];
            corners = {s.x1, s.y1, s.x2, s.y2};
            colour = s.Color;
            col = s.att.Col;
        } else if (c.kind == 10) {
            const auto& s = jg.EntSld3[0];
            corners = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
            colour = s.Color;
            col = s.att.Col;
        } else {
            const auto& s = jg.EntSld4[0];
            corners = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
            colour = s.Color;
            col = s.att.Col;
        }
        EXPECT_EQ(corners, c.corners);
        EXPECT_EQ(colour, 65280); // the last solid colour, whatever the colour now is
        EXPECT_EQ(col, 3);
        EXPECT_EQ(jg.EntSld2N + jg.EntSld3N + jg.EntSld4N, 1);
    }
}

TEST(EntityRecords, NoValidationOnReading)
{
    TJGdata jg;
    // Nothing is checked on reading: a radius of 0, a line of length 0, a text of size 0 and
    // values that are no number are all stored.
    Parse(jg, {u"ci 1 2 0", u"0 0 0 0", u"ch 0 0 0 0 x", u"ci a b c", u"sc 0 0 0 0 0 0 0 x"});
    EXPECT_EQ(Kinds(jg), (std::vector<int32_t>{2, 1, 4, 2, 12}));
    // "ci a b c" still makes a circle, with its values read as 0.
    EXPECT_EQ(jg.EntCirc[1].cx, 0.0);
    // The "x" given for the fill reads as 0.
    EXPECT_EQ(jg.EntSldC[0].fl, 0);
}

} // namespace
