// The builders' attribute setters: conversions, range rules and display values, and how
// they share the attribute state with the command writer.
#include "AttributesInForce.h"
#include "JwwGaibu.h"
#include "SentLines.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using JwwGaibu::TJGdata;
using vemo_test::AttributesInForce;
using vemo_test::ExplicitTextSizes;

// What the setters store shows in the entities built after them.
JwwGaibu::TJwwEntAttr LineAttributes(TJGdata& jg)
{
    return AttributesInForce(jg).line;
}

TEST(Setters, WidthRange)
{
    struct {
        int32_t curWid, wid, stored;
    } const cases[] = {
        {0, 30000, 30000}, {0, 30001, 0}, {0, -5, 0}, {3, -1, 3}, {40000, -1, 0}, {-2, -1, 0},
    };
    for (const auto& c : cases) {
        TJGdata jg;
        jg.CurWid = c.curWid;
        jg.A_Wid(c.wid);
        EXPECT_EQ(LineAttributes(jg).Wid, c.stored) << "CurWid " << c.curWid << ", A_Wid(" << c.wid << ")";
    }
}

TEST(Setters, ColoursAndTheirDisplayValues)
{
    TJGdata jg;
    jg.A_Col(1, 0);
    EXPECT_EQ(LineAttributes(jg).Col, 1);
    EXPECT_EQ(jg.aCol, 0 + 192 * 256 + 192 * 65536);
    jg.A_Col(10, 1); // compact 10 is host 101, black
    EXPECT_EQ(LineAttributes(jg).Col, 101);
    EXPECT_EQ(jg.aCol, 0);
    jg.A_Col(26, 1); // beyond the table: stored, shown as 0
    EXPECT_EQ(LineAttributes(jg).Col, 117);
    EXPECT_EQ(jg.aCol, 0);
    jg.CurCol = 6;
    jg.A_PCol(0, 1);
    EXPECT_EQ(AttributesInForce(jg).pointColour, 6);
    EXPECT_EQ(jg.aCol, 255 * 65536);
    jg.A_Ltp(19, 1);
    EXPECT_EQ(LineAttributes(jg).Ltp, 31);
    jg.A_Ltp(19, 0);
    EXPECT_EQ(LineAttributes(jg).Ltp, 19);
    jg.A_Mbs(9);
    EXPECT_EQ(AttributesInForce(jg).text.cc, 0);
    jg.A_Mbs(8);
    EXPECT_EQ(AttributesInForce(jg).text.cc, 8);
    jg.A_LGrp(15);
    jg.A_Lay(15);
    jg.A_LGrp(16); // outside 0..15: refused, the group and layer in force stay
    jg.A_Lay(-1);
    EXPECT_EQ(LineAttributes(jg).LGrp, 15);
    EXPECT_EQ(LineAttributes(jg).Lay, 15);
}

TEST(Setters, SolidColour)
{
    TJGdata jg;
    jg.A_SColRGB(300, 10, 20);
    EXPECT_EQ(AttributesInForce(jg).solidColour, 1313280);
    EXPECT_EQ(jg.aSCol, 1313280);
    jg.A_SCol(16777215);
    EXPECT_EQ(jg.aSCol, 16777215);
    jg.A_SCol(16777216);
    EXPECT_EQ(jg.aSCol, 0);
    const vemo_test::InForce in = AttributesInForce(jg);
    EXPECT_EQ(in.solidColour, 0);
    EXPECT_EQ(in.line.Col, 1); // the line colour does not become 10
}

TEST(Setters, TextKind)
{
    TJGdata jg;
    jg.CurMjs = 0;
    jg.CurMjsW = 2.5;
    jg.CurMjsH = 3.5;
    jg.CurMjsD = 0.5;
    jg.CurMjsC = 5;
    jg.A_Mjs(11, 9, 9, 9, 9, 0);
    EXPECT_EQ(jg.aCol, 192 + 192 * 65536);
    const auto host = AttributesInForce(jg).text;
    EXPECT_EQ(std::tie(host.cn, host.mw, host.mh, host.md, host.att.Col),
              std::tuple(0, 2.5, 3.5, 0.5, 5));

    jg.CurMjs = 4;
    jg.A_Mjs(-1, 7, 8, 1, 10, 1);
    EXPECT_EQ(AttributesInForce(jg).text.cn, 4);
    const auto given = ExplicitTextSizes(jg); // the host's kind stores the given sizes
    EXPECT_EQ(std::tie(given.mw, given.mh, given.md, given.att.Col), std::tuple(7.0, 8.0, 1.0, 101));

    jg.A_Mjs(3, 1, 2, 0, 2, 0); // kinds 1..10 store the given sizes too
    EXPECT_EQ(AttributesInForce(jg).text.cn, 3);
    EXPECT_EQ(ExplicitTextSizes(jg).mh, 2.0);
}

TEST(Setters, FontAndAttributeBits)
{
    TJGdata jg;
    jg.CurFont = u"<MS 明朝>";
    jg.A_Font(u"Arial");
    EXPECT_EQ(AttributesInForce(jg).text.fo, u"Arial");
    jg.A_Font(u"<>");
    EXPECT_EQ(AttributesInForce(jg).text.fo, u"<MS 明朝>");
    jg.A_Font(u"x");
    jg.A_Font(u"");
    EXPECT_EQ(AttributesInForce(jg).text.fo, u"<MS 明朝>");

    for (auto [att, stored] : {std::pair{24, 16}, {8, 8}, {255, 23}, {7, 7}, {32, 0}, {-1, 23}}) {
        jg.A_Attr(att);
        EXPECT_EQ(LineAttributes(jg).Attr, stored) << "A_Attr(" << att << ")";
    }
}

TEST(Setters, ShareTheStateWithTheWriterWithoutSending)
{
    TJGdata jg;
    jg.S_Init();
    jg.A_Col(5, 0);
    jg.A_LGrp(2);
    EXPECT_EQ(jg.t_MemN, 0);
    jg.S_Col(5, 0); // flags untouched: the first command still goes out
    jg.S_Col(3, 0);
    jg.A_Col(7, 0);
    jg.S_Col(7, 0); // equal to what the setter stored, flag clear: suppressed
    jg.S_LGrp(2);
    EXPECT_EQ(vemo_test::SentLines(jg), (vemo_test::Lines{u"lc5", u"lc3", u"lg2"}));

    // ... and a value sent becomes the current attribute of the next entity.
    jg.S_Ltp(4, 0);
    jg.A_Line(0, 0, 1, 0);
    EXPECT_EQ(jg.EntLine[0].att.Ltp, 4);
    EXPECT_EQ(jg.EntLine[0].att.Col, 7);
}

} // namespace
