// Built drawings sent as commands, saved, and read back by the reader: every kind whose
// written form the reader takes comes back with its geometry and its attributes.
#include "AttributesInForce.h"
#include "JwwGaibu.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace JwwGaibu;
using vemo_test::AttributeFields;

// Each overload turns a record into a tuple of its attribute fields and its geometry, so one
// EXPECT_EQ compares every field and prints both tuples on failure. The numbers pass through text,
// so equality is exact: the written digits must read back as the same double.
auto Fields(const TJwwEntLine& e) { return std::make_tuple(AttributeFields(e.att), e.x1, e.y1, e.x2, e.y2); }
auto Fields(const TJwwEntCircle& e) { return std::make_tuple(AttributeFields(e.att), e.cx, e.cy, e.cr); }
auto Fields(const TJwwEntArc& e)
{
    return std::make_tuple(AttributeFields(e.att), e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}
auto Fields(const TJwwEntPnt& e) { return std::make_tuple(AttributeFields(e.att), e.px, e.py); }
auto Fields(const TJwwEntMark& e) { return std::make_tuple(AttributeFields(e.att), e.px, e.py, e.bai, e.ang, e.cod); }
auto Fields(const TJwwEntSld2& e) { return std::make_tuple(AttributeFields(e.att), e.Color, e.x1, e.y1, e.x2, e.y2); }
auto Fields(const TJwwEntSld3& e)
{
    return std::make_tuple(AttributeFields(e.att), e.Color, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}
auto Fields(const TJwwEntSld4& e)
{
    return std::make_tuple(AttributeFields(e.att), e.Color, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}
auto Fields(const TJwwEntSldC& e)
{
    return std::make_tuple(AttributeFields(e.att), e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}
auto Fields(const TJwwEntSldD& e)
{
    return std::make_tuple(AttributeFields(e.att), e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

// Works for every record kind through the Fields overloads that its element type selects.
template <typename Record>
void ExpectSameRecords(const char* kind, const std::vector<Record>& built, int32_t builtN,
                       const std::vector<Record>& read, int32_t readN)
{
    SCOPED_TRACE(kind);
    // Counts are compared before the loop so that it indexes only records both sides have. ASSERT
    // in a helper returns from the helper only, so the test goes on to the next kind.
    ASSERT_EQ(readN, builtN);
    for (int32_t i = 0; i < builtN; ++i)
        EXPECT_EQ(Fields(read[i]), Fields(built[i])) << "element " << i;
}

// Every kind the reader takes back, with attributes that differ from one entity to the next.
void BuildDrawing(TJGdata& jg)
{
    // The first line carries group 1, layer 15, colour 3, line type 4, width 5 and bit 1; each
    // later entity changes some of these, so any attribute the reader attaches to the wrong record
    // shows up.
    jg.A_LGrp(1);
    jg.A_Lay(15);
    jg.A_Col(3, 0);
    jg.A_Ltp(4, 0);
    jg.A_Wid(5);
    jg.A_Attr(1);
    jg.A_Line(0, 0, 1.5, -2.25);
    jg.A_Attr(0);
    jg.A_LGrp(10);
    jg.A_Circle(1e6, -3.25, 0.125);
    jg.A_Col(105, 0);
    jg.A_Ltp(31, 0);
    // An end angle of 400, past a full turn, and a negative start angle must come back as written.
    jg.A_Arc(1, 2, 3, -30, 400, 0.5, 12.5);
    jg.A_PCol(7, 0);
    jg.A_Attr(16);
    jg.A_Ten(0.1, 1e-5);
    jg.A_Attr(2 | 4 | 8);
    jg.A_Wid(0);
    jg.A_Mark(2, 3, 1.5, -45, -7);
    jg.A_Attr(0);
    jg.A_Col(10, 0); // solids in their own RGB values
    jg.A_SCol(255);
    jg.A_Solid2(0, 0, 1, 1);
    // Later solids carry this RGB value; the first solid keeps 255.
    jg.A_SColRGB(1, 2, 3);
    jg.A_Solid3(0, 0, 1, 0, 0, 1);
    jg.A_Solid4(0, 0, 4, 0, 4, 4, 0, 4);
    // Layer goes back to 0 only for the round solids, so a layer carried over from the earlier
    // solids would show.
    jg.A_Lay(0);
    jg.A_SolidC(5, 5, 2, 0.5, 30, 0, 270, 5);
    jg.A_SolidD(5, 5, 2, 1, 0, 10, 20, 100);
    jg.A_SolidO(5, 5, 2, 1, 0, 0, 360, 1.25);
    jg.A_SolidG(5, 5, 2, 0.75, 15, 90, 180, 0.5);
    jg.A_Col(2, 0);
    // A last line in plain colour 2 after the RGB solids, with a tiny and a large coordinate.
    jg.A_Line(-1, -1, 1e-4, 123456.75);
}

// Sends the drawing with the given walk, saves it and reads the saved file.
void RoundTrip(TJGdata& built, TJGdata& read, bool grouped, bool utf8)
{
    // The scratch directory lives until this function returns, and the file is read before then.
    vemo_test::ScratchDir dir;
    const std::u16string file = vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT");
    // The encoding is set before anything is sent; the check after reading shows the reader finds
    // it from the saved file alone.
    built.MojiCode = utf8;
    built.S_Init();
    if (grouped)
        built.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    else
        built.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    // If saving or reading fails, this helper returns early and the caller's first ASSERT on
    // counts stops the test.
    ASSERT_TRUE(built.SaveTempFile(file));
    ASSERT_TRUE(read.OpenTempFile(file));
    EXPECT_EQ(read.MojiCode, utf8);
}

TEST(RoundTrip, EveryKindWithItsAttributesInIndexOrder)
{
    // Both encodings, since MojiCode decides how the saved file is written.
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "ANSI");
        TJGdata built;
        built.WidF = true; // the host wrote widths, so widths are sent
        // Zusun makes the first sent line "bz"; the reader must set Zusun again from it.
        built.Zusun = true;
        BuildDrawing(built);
        TJGdata read;
        RoundTrip(built, read, false, utf8);

        EXPECT_TRUE(read.Zusun);
        // Both fields of every index entry must match, so the order of the walk comes back, not
        // only the records.
        ASSERT_EQ(read.EntN, built.EntN);
        for (int32_t i = 0; i < built.EntN; ++i) {
            EXPECT_EQ(read.EntNo[i].yn, built.EntNo[i].yn) << "index " << i;
            EXPECT_EQ(read.EntNo[i].no, built.EntNo[i].no) << "index " << i;
        }
        ExpectSameRecords("lines", built.EntLine, built.EntLineN, read.EntLine, read.EntLineN);
        ExpectSameRecords("circles", built.EntCirc, built.EntCircN, read.EntCirc, read.EntCircN);
        ExpectSameRecords("arcs", built.EntArc, built.EntArcN, read.EntArc, read.EntArcN);
        ExpectSameRecords("points", built.EntPnt, built.EntPntN, read.EntPnt, read.EntPntN);
        ExpectSameRecords("marks", built.EntMark, built.EntMarkN, read.EntMark, read.EntMarkN);
        ExpectSameRecords("2-point solids", built.EntSld2, built.EntSld2N, read.EntSld2, read.EntSld2N);
        ExpectSameRecords("3-point solids", built.EntSld3, built.EntSld3N, read.EntSld3, read.EntSld3N);
        ExpectSameRecords("4-point solids", built.EntSld4, built.EntSld4N, read.EntSld4, read.EntSld4N);
        ExpectSameRecords("sc solids", built.EntSldC, built.EntSldCN, read.EntSldC, read.EntSldCN);
        ExpectSameRecords("se solids", built.EntSldE, built.EntSldEN, read.EntSldE, read.EntSldEN);
        ExpectSameRecords("so solids", built.EntSldO, built.EntSldON, read.EntSldO, read.EntSldON);
        ExpectSameRecords("sg solids", built.EntSldG, built.EntSldGN, read.EntSldG, read.EntSldGN);
    }
}

TEST(RoundTrip, PolylineGroupsComeBackAsGroups)
{
    TJGdata built;
    built.A_Col(4, 0);
    // Curve 1: three lines with a circle and a single line between them; curve 2: two lines.
    const double curve1[3][4] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}};
    // Insertion order of the lines is curve1[0], single, curve 2, curve1[1], curve 2, curve1[2];
    // the circle comes between the third and fourth.
    built.A_Line(curve1[0][0], curve1[0][1], curve1[0][2], curve1[0][3]);
    built.A_Line(10, 10, 20, 20);
    built.A_Line(5, 0, 6, 0);
    built.A_Circle(0, 0, 7);
    built.A_Line(curve1[1][0], curve1[1][1], curve1[1][2], curve1[1][3]);
    built.A_Line(6, 0, 6, 1);
    built.A_Line(curve1[2][0], curve1[2][1], curve1[2][2], curve1[2][3]);
    // Curve numbers in that same insertion order: 1, 0, 2, 1, 2, 1.
    const int32_t crvNo[] = {1, 0, 2, 1, 2, 1};
    for (int i = 0; i < 6; ++i)
        built.EntLine[i].CrvNo = crvNo[i];

    TJGdata read;
    RoundTrip(built, read, true, false);

    // Other entities first, then group 1 and group 2, each in index order.
    const struct {
        int32_t crvNo;
        double x1, y1, x2, y2;
    } expected[] = {
        {0, 10, 10, 20, 20}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {1, 1, 1, 0, 1}, {2, 5, 0, 6, 0}, {2, 6, 0, 6, 1},
    };
    // The reader stores lines in the order they arrive, so the grouped walk reorders them: the
    // single line, then curve 1's three lines, then curve 2's two.
    ASSERT_EQ(read.EntLineN, 6);
    ASSERT_EQ(read.EntCircN, 1);
    // The first two index entries differ in kind: the single line and the circle are read ahead of
    // every group.
    EXPECT_EQ(read.EntNo[0].yn, 1);
    EXPECT_EQ(read.EntNo[1].yn, 2);
    for (int i = 0; i < 6; ++i) {
        const TJwwEntLine& l = read.EntLine[i];
        EXPECT_EQ(std::make_tuple(l.CrvNo, l.x1, l.y1, l.x2, l.y2),
                  std::make_tuple(expected[i].crvNo, expected[i].x1, expected[i].y1, expected[i].x2,
                                  expected[i].y2))
            << "line " << i;
        // Each line keeps colour 4, including lines sent inside a group.
        EXPECT_EQ(l.att.Col, 4);
    }
}

TEST(RoundTrip, AttributeCommandsBecomeTheHostsCurrentSettings)
{
    // Attribute commands with no entity after them must still set the reader's current values.
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "ANSI");
        vemo_test::ScratchDir dir;
        const std::u16string file = vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT");
        TJGdata sent;
        sent.WidF = true;
        sent.MojiCode = utf8;
        sent.S_Init();
        sent.S_LGrp(10);
        sent.S_Lay(3);
        sent.S_Col(105, 0);
        sent.S_Ltp(31, 0);
        sent.S_Wid(7);
        // Text settings 0, 2.5, 3.5, 0.5 and 4 come back as CurMjs, CurMjsW, CurMjsH, CurMjsD and
        // CurMjsC.
        sent.S_Mjs(0, 2.5, 3.5, 0.5, 4, 0);
        sent.S_Font(u"ＭＳ 明朝"); // spaces and characters of the ANSI code page
        // A solid sent with an RGB value is read back as colour 10 with that value in Color.
        sent.S_SCol(0x123456);
        sent.S_Solid2(0, 0, 1, 1);
        ASSERT_TRUE(sent.SaveTempFile(file));

        TJGdata read;
        ASSERT_TRUE(read.OpenTempFile(file));
        EXPECT_EQ(std::make_tuple(read.CurLGrp, read.CurLay, read.CurCol, read.CurLtp, read.CurWid, read.WidF),
                  std::make_tuple(10, 3, 105, 31, 7, true));
        EXPECT_EQ(std::make_tuple(read.CurMjs, read.CurMjsW, read.CurMjsH, read.CurMjsD, read.CurMjsC),
                  std::make_tuple(0, 2.5, 3.5, 0.5, 4));
        EXPECT_EQ(read.CurFont, u"ＭＳ 明朝");
        ASSERT_EQ(read.EntSld2N, 1);
        EXPECT_EQ(read.EntSld2[0].att.Col, 10);
        EXPECT_EQ(read.EntSld2[0].Color, 0x123456);
    }
}

TEST(RoundTrip, LineBreaksInATextCannotInjectCommands)
{
    vemo_test::ScratchDir dir;
    const std::u16string file = vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT");
    TJGdata sent;
    // Both a CRLF pair and a lone LF are tested, in a text and in a dimension's text.
    sent.S_Text(0, 0, 0, 1, 0, u"first\r\nlg5");
    sent.S_Dim(0, 0, 1, 0, 0, 1, 1, 0, u"10\nly7");
    ASSERT_TRUE(sent.SaveTempFile(file));

    // Had the breaks gone through, "lg5" and "ly7" would be group and layer records.
    TJGdata read;
    ASSERT_TRUE(read.OpenTempFile(file));
    EXPECT_EQ(read.CurLGrp, 0);
    EXPECT_EQ(read.CurLay, 0);
    // Each break becomes one space on the same line, so "first lg5" and "10 ly7" stay texts. The
    // direct S_ calls send only their own commands, with no group or layer lines.
    EXPECT_EQ(vemo_test::ReadBytes(dir / "JWC_TEMP.TXT"),
              "ch 0 0 1 0 \"\r\nfirst lg5\r\nmsg\r\n0 0 1 0\r\ncs 0 1 1 0 \"\r\n10 ly7\r\n");
}

} // namespace
