// Entity builders: what each appends, with which attributes, and what it refuses.
#include "JwwGaibu.h"
#include "AttributesInForce.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using JwwGaibu::TJGdata;

// Each case runs one builder on a fresh TJGdata; kind 0 means nothing may be appended, any other
// kind means exactly one entity whose index entry carries that kind. The refused cases sit just
// under a limit: a line whose ends differ by 5e-11, an arc of radius 5e-11 and a dimension text
// direction of length 0 are refused, while a circle of radius 2e-10 is kept.
TEST(Builders, AppendOrRefuse)
{
    struct Case {
        const char* name;
        // The builder gets the fresh object by reference, so its append lands straight in the
        // object checked below.
        std::function<void(TJGdata&)> build;
        int32_t kind; // 0: refused, nothing appended
    };
    const Case cases[] = {
        {"line, coinciding points", [](TJGdata& jg) { jg.A_Line(1, 1, 1, 1); }, 0},
        {"line, closer than 1e-10", [](TJGdata& jg) { jg.A_Line(0, 0, 5e-11, -5e-11); }, 0},
        {"line", [](TJGdata& jg) { jg.A_Line(0, 0, 0, 0.001); }, 1},
        {"circle, radius 0", [](TJGdata& jg) { jg.A_Circle(0, 0, 0); }, 0},
        {"circle, negative radius", [](TJGdata& jg) { jg.A_Circle(0, 0, -5); }, 0},
        {"circle", [](TJGdata& jg) { jg.A_Circle(0, 0, 2e-10); }, 2},
        {"arc, radius 0", [](TJGdata& jg) { jg.A_Arc(0, 0, 5e-11, 0, 90, 1, 0); }, 0},
        {"arc, flatness 0 is circular", [](TJGdata& jg) { jg.A_Arc(0, 0, 1, 0, 90, 0, 0); }, 3},
        {"text, blank", [](TJGdata& jg) { jg.A_Text(0, 0, 0, 1, 0, u" \u3000\t"); }, 0},
        {"text, zero direction", [](TJGdata& jg) { jg.A_Text(0, 0, 0, 0, 5e-11, u"a"); }, 0},
        {"text", [](TJGdata& jg) { jg.A_Text(0, 0, 0, 0, 1, u"a"); }, 4},
        {"point", [](TJGdata& jg) { jg.A_Ten(0, 0); }, 5},
        {"mark", [](TJGdata& jg) { jg.A_Mark(0, 0, 0, 0, 99); }, 6},
        {"dimension, coinciding line", [](TJGdata& jg) { jg.A_Dim(0, 0, 0, 0, 0, 0, 1, 0, u"a"); }, 0},
        {"dimension, zero text direction", [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 0, 0, 0, 0, 0, u"a"); }, 0},
        {"dimension", [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 0, 0, 0, 1, 0, u""); }, 7},
        {"solid 2, coinciding", [](TJGdata& jg) { jg.A_Solid2(2, 2, 2, 2); }, 0},
        {"solid 2", [](TJGdata& jg) { jg.A_Solid2(0, 0, 2, 2); }, 9},
        {"solid 3, points 3 and 1", [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 0, 0, 0); }, 0},
        {"solid 3", [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 0, 0, 1); }, 10},
        {"solid 4, P1 = P3", [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 0, 0, 0, 1); }, 0},
        {"solid 4, P2 = P4", [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 1, 1, 1, 0); }, 0},
        {"solid 4, P3 = P4 is a triangle", [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 1, 1, 1, 1); }, 10},
        {"solid 4", [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1); }, 11},
        {"sc, flatness 0", [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 0, 0, 0, 0, 0); }, 0},
        {"sc, code 1", [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1, 0, 0, 0, 1); }, 0},
        {"sc, code 5", [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1, 0, 0, 0, 5); }, 12},
        {"sc, code -1", [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1, 0, 0, 0, -1); }, 12},
        {"se, code 5", [](TJGdata& jg) { jg.A_SolidD(0, 0, 1, 1, 0, 0, 0, 5); }, 0},
        {"se, radius 0", [](TJGdata& jg) { jg.A_SolidD(0, 0, 0, 1, 0, 0, 0, 0); }, 0},
        {"se, code 100", [](TJGdata& jg) { jg.A_SolidD(0, 0, 1, 1, 0, 0, 0, 100); }, 13},
        {"so, inner = outer", [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 0, 2); }, 0},
        {"so, inner 0", [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 0, 0); }, 0},
        {"so, flatness 0", [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 0, 0, 0, 0, 1); }, 0},
        {"so", [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 0, 1); }, 14},
        {"sg, inner beyond outer", [](TJGdata& jg) { jg.A_SolidG(0, 0, 2, 1, 0, 0, 0, 3); }, 0},
        {"sg", [](TJGdata& jg) { jg.A_SolidG(0, 0, 2, 1, 0, 0, 0, 1); }, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        c.build(jg);
        // A refused build leaves the index vector empty as well as the count at 0, so no growth
        // block is reserved for it.
        if (c.kind == 0) {
            EXPECT_EQ(jg.EntN, 0);
            EXPECT_TRUE(jg.EntNo.empty());
            continue;
        }
        // ASSERT rather than EXPECT because EntNo[0] is read next and would not exist if nothing
        // had been appended.
        ASSERT_EQ(jg.EntN, 1);
        EXPECT_EQ(jg.EntNo[0].yn, c.kind);
        // The index entry's no is the slot in that kind's own array, so the first entity of any
        // kind is at 0.
        EXPECT_EQ(jg.EntNo[0].no, 0);
    }
}

TEST(Builders, RecordsTakeTheCurrentAttributes)
{
    TJGdata jg;
    // Read as a record, "hhp4" sets the index point 4 that the entities built next take as IPNo.
    vemo_test::ReadRecords(jg, {u"hhp4"}); // the index point of the next entity
    jg.A_LGrp(2);
    jg.A_Lay(3);
    jg.A_Col(5, 0);
    jg.A_Ltp(6, 0);
    jg.A_Wid(7);
    jg.A_Attr(3);
    jg.A_PCol(8, 0);
    jg.A_SCol(0x123456);

    jg.A_Line(0, 0, 1, 2);
    jg.A_Line(1, 2, 3, 4); // the bits stay in force for every later entity
    jg.A_Ten(5, 6);
    jg.A_Solid2(0, 0, 1, 1);
    // The fields follow the order of the tie below: IPNo 4 from "hhp4", then the values 2, 3, 5,
    // 6, 7 and 3 set above.
    const JwwGaibu::TJwwEntAttr expected{4, 2, 3, 5, 6, 7, 3};
    for (int i = 0; i < 2; ++i) {
        const auto& a = jg.EntLine[i].att;
        EXPECT_EQ(std::tie(a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr),
                  std::tie(expected.IPNo, expected.LGrp, expected.Lay, expected.Col, expected.Ltp,
                           expected.Wid, expected.Attr));
        EXPECT_EQ(jg.EntLine[i].CrvNo, 0);
    }
    EXPECT_EQ(jg.EntLine[1].x2, 3);
    // A point takes the colour 8 from A_PCol rather than the line colour 5, but keeps the width 7.
    EXPECT_EQ(jg.EntPnt[0].att.Col, 8); // points take the point colour
    EXPECT_EQ(jg.EntPnt[0].att.Wid, 7);
    EXPECT_EQ(jg.EntSld2[0].att.Col, 5);
    // A solid keeps the line colour 5 in att.Col, while Color holds the A_SCol value 0x123456 as
    // given.
    EXPECT_EQ(jg.EntSld2[0].Color, 0x123456);
    // After four entities, the attribute bits 3 and the index point 4 are still in force.
    const auto after = vemo_test::AttributesInForce(jg).line;
    EXPECT_EQ(after.Attr, 3);
    EXPECT_EQ(after.IPNo, 4);
}

TEST(Builders, MarksArcsAndSolidFields)
{
    TJGdata jg;
    jg.A_PCol(9, 0);
    // Scale 0 is stored as 1, and code 12 is stored as -3.
    jg.A_Mark(1, 2, 0, -400, 12);
    // A negative scale of -2 and a code of -7 are stored as given.
    jg.A_Mark(1, 2, -2, 30, -7);
    // A scale of 5e-11 counts as zero and becomes 1, while code 11 is kept, unlike the 12 above.
    jg.A_Mark(1, 2, 5e-11, 0, 11);
    EXPECT_EQ(jg.EntMark[0].bai, 1);
    EXPECT_EQ(jg.EntMark[0].ang, -400);
    EXPECT_EQ(jg.EntMark[0].cod, -3);
    EXPECT_EQ(jg.EntMark[0].att.Col, 9);
    EXPECT_EQ(jg.EntMark[1].bai, -2);
    EXPECT_EQ(jg.EntMark[1].cod, -7);
    EXPECT_EQ(jg.EntMark[2].bai, 1);
    EXPECT_EQ(jg.EntMark[2].cod, 11);

    // The fourth to seventh arguments land in sa, ea, he and ka in that order, and a negative he
    // of -0.5 is kept.
    jg.A_Arc(1, 2, 3, 10, 20, -0.5, 45);
    EXPECT_EQ(jg.EntArc[0].he, -0.5);
    EXPECT_EQ(jg.EntArc[0].sa, 10);
    EXPECT_EQ(jg.EntArc[0].ea, 20);
    EXPECT_EQ(jg.EntArc[0].ka, 45);

    // A four-point solid whose last two points coincide goes into the three-point array, with P3
    // (1, 1) as its third point.
    jg.A_Solid4(0, 0, 1, 0, 1, 1, 1, 1); // P3 = P4: triangle P1 P2 P3
    ASSERT_EQ(jg.EntSld3N, 1);
    EXPECT_EQ(jg.EntSld3[0].x3, 1);
    EXPECT_EQ(jg.EntSld3[0].y3, 1);
    // The eight arguments land in cx, cy, cr, he, ka, sa, da and fl in that order, with fl an
    // integer.
    jg.A_SolidC(1, 2, 3, 0.5, 10, 20, 30, 100);
    const auto& c = jg.EntSldC[0];
    EXPECT_EQ(std::tie(c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da), std::make_tuple(1.0, 2.0, 3.0, 0.5, 10.0, 20.0, 30.0));
    EXPECT_EQ(c.fl, 100);
    jg.A_SolidG(1, 2, 3, 0.5, 10, 20, 30, 2.5);
    // The last argument of A_SolidG becomes ri: 2.5 here, inside the outer radius 3.
    EXPECT_EQ(jg.EntSldG[0].ri, 2.5);
}

TEST(Builders, TextSizesComeFromTheKindTable)
{
    TJGdata jg;
    // Entry 3 of the kind table supplies mw, mh, md and the text colour, in that order.
    jg.Mojisyu[3] = {4.5, 5.5, 0.25, 7};
    // With kind 3, the size arguments (all 1 here) do not reach the text: it gets 4.5, 5.5 and
    // 0.25 from the table.
    jg.A_Mjs(3, 1, 1, 1, 1, 0);
    jg.A_Mbs(6);
    jg.A_Font(u"Arial");
    jg.A_Col(2, 0);
    // The 10 passed first does not become no here (it stays 0), while the kind-0 text below keeps
    // its 9. Surrounding spaces in the string are kept.
    jg.A_Text(10, 1, 2, 3, 4, u" a ");
    const auto& t = jg.EntText[0];
    EXPECT_EQ(t.no, 0);
    EXPECT_EQ(t.cc, 6);
    EXPECT_EQ(t.cn, 3);
    EXPECT_EQ(std::tie(t.mw, t.mh, t.md), std::make_tuple(4.5, 5.5, 0.25));
    EXPECT_EQ(t.att.Col, 7); // the kind's colour, not the line colour
    EXPECT_EQ(t.fo, u"Arial");
    EXPECT_EQ(t.st, u" a ");
    EXPECT_EQ(std::tie(t.x1, t.y1, t.x2, t.y2), std::make_tuple(1.0, 2.0, 3.0, 4.0));

    // Kind 0 takes its sizes and colour from the A_Mjs arguments themselves: 2.5, 3.5, 0.5 and
    // colour 6.
    jg.A_Mjs(0, 2.5, 3.5, 0.5, 6, 0);
    jg.A_Text(9, 0, 0, 1, 0, u"b");
    const auto& u = jg.EntText[1];
    EXPECT_EQ(u.no, 9);
    EXPECT_EQ(u.cn, 0);
    EXPECT_EQ(std::tie(u.mw, u.mh, u.md), std::make_tuple(2.5, 3.5, 0.5));
    EXPECT_EQ(u.att.Col, 6);
}

TEST(Builders, DimensionTextAndParts)
{
    TJGdata jg;
    jg.A_Col(4, 0);
    jg.A_Mbs(2);
    jg.A_Mjs(0, 2, 2.5, 0, 3, 0);
    // A blank text is replaced by the measured length: (0,0) to (3,4) gives 5, shown without
    // decimals. The empty text on a (1,1) line gives √2 rounded to ten decimals, 1.4142135624. Any
    // other text is kept, spaces included.
    jg.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u" ");
    jg.A_Dim(0, 0, 1, 1, 1, 1, 1, 0, u"");
    jg.A_Dim(0, 0, 1, 1, 1, 1, 1, 0, u" R5 ");
    ASSERT_EQ(jg.EntDimN, 3);
    EXPECT_EQ(jg.EntDim[0].txt.st, u"5");
    EXPECT_EQ(jg.EntDim[1].txt.st, u"1.4142135624");
    EXPECT_EQ(jg.EntDim[2].txt.st, u" R5 ");
    const auto& d = jg.EntDim[0];
    EXPECT_EQ(d.att.Col, 4);
    // The dimension and its line take the line colour 4, while its text takes colour 3 and height
    // 2.5 from A_Mjs, and cc 2 from A_Mbs.
    EXPECT_EQ(d.lin.att.Col, 4);
    EXPECT_EQ(d.lin.CrvNo, 0);
    EXPECT_EQ(std::tie(d.lin.x2, d.lin.y2), std::make_tuple(3.0, 4.0));
    EXPECT_EQ(d.txt.no, 2);
    EXPECT_EQ(d.txt.cc, 2);
    EXPECT_EQ(d.txt.cn, 0);
    EXPECT_EQ(d.txt.mh, 2.5);
    EXPECT_EQ(d.txt.att.Col, 3);
    // With no A_Font call, the text gets this default font name.
    EXPECT_EQ(d.txt.fo, u"<ＭＳ ゴシック>");
    // The fifth to eighth arguments (1, 1, 1, 0) become the text's two direction points.
    EXPECT_EQ(std::tie(d.txt.x1, d.txt.y1, d.txt.x2, d.txt.y2), std::make_tuple(1.0, 1.0, 1.0, 0.0));
}

TEST(Builders, IndexAndArraysGrowInBlocksOfAThousand)
{
    TJGdata jg;
    for (int i = 0; i < 1000; ++i)
        jg.A_Line(0, 0, i + 1, 0);
    EXPECT_EQ(jg.EntLine.size(), 1000u);
    EXPECT_EQ(jg.EntNo.size(), 1000u);
    // The first circle gets a block of 1000 of its own, while the shared index, full at 1000
    // lines, grows to 2000.
    jg.A_Circle(0, 0, 1);
    EXPECT_EQ(jg.EntNo.size(), 2000u);
    EXPECT_EQ(jg.EntCirc.size(), 1000u);
    // The 1001st line grows the line array to 2000, and its index entry at 1001 points to line
    // slot 1000.
    jg.A_Line(0, 0, 5, 5);
    EXPECT_EQ(jg.EntLineN, 1001);
    EXPECT_EQ(jg.EntLine.size(), 2000u);
    EXPECT_EQ(jg.EntN, 1002);
    EXPECT_EQ(jg.EntNo[1000].yn, 2);
    EXPECT_EQ(jg.EntNo[1000].no, 0);
    EXPECT_EQ(jg.EntNo[1001].yn, 1);
    EXPECT_EQ(jg.EntNo[1001].no, 1000);
    // Slots past the count exist in the grown block but hold zeroed records.
    EXPECT_EQ(jg.EntLine[1001].x2, 0); // beyond the count: zero records
}

TEST(Builders, CopyingAStoredTextSurvivesTheArrayGrowing)
{
    // The 1001st text moves the array while its own argument still points into it.
    TJGdata jg;
    for (int i = 0; i < 1000; ++i)
        jg.A_Text(0, 0, i, 1, 0, u"分割数 " + std::u16string(40, u'x'));
    // The argument refers to a string inside EntText itself, and this call is the one whose growth
    // moves that array. The stored copy must still equal the original.
    jg.A_Text(0, 0, 1000, 1, 0, jg.EntText[7].st);
    ASSERT_EQ(jg.EntTextN, 1001);
    EXPECT_EQ(jg.EntText[1000].st, jg.EntText[7].st);
}

} // namespace
