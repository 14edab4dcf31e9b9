// The eight override arguments of the re-emitters, and the dimension's split attributes.
#include "JwwGaibu.h"
#include "SentLines.h"

#include <gtest/gtest.h>

namespace {

using JwwGaibu::TJGdata;
using vemo_test::Lines;
using vemo_test::SentLines;

// Sends the drawing from a freshly armed writer whose first commands are already out,
// so that each case shows only what the overrides change.
Lines Reemit(TJGdata& jg, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
             int32_t a7, int32_t a8)
{
    jg.S_Init();
    jg.S_LGrp(0);
    jg.S_Lay(0);
    jg.S_Col(1, 0);
    jg.S_Ltp(1, 0);
    jg.S_Wid(0);
    jg.S_PCol(1, 0);
    jg.S_Mjs(1, 0, 0, 0, 0, 0);
    jg.S_Mbs(0);
    jg.S_Font(u"<ＭＳ ゴシック>");
    jg.StopJwwGaibu();
    jg.S_EntAll(a1, a2, a3, a4, a5, a6, a7, a8);
    return SentLines(jg);
}

TEST(Overrides, GroupAndLayerOnlyInsideZeroToFifteen)
{
    TJGdata jg;
    jg.A_LGrp(3);
    jg.A_Lay(4);
    jg.A_Ten(0, 0);
    jg.A_LGrp(5);
    jg.A_Ten(1, 1);
    EXPECT_EQ(Reemit(jg, -1, 16, -1, -1, -1, -1, -1, -1),
              (Lines{u"lg3", u"ly4", u"pt 0 0", u"lg5", u"ly4", u"pt 1 1", u"lg0", u"ly0"}));
    EXPECT_EQ(Reemit(jg, 0, 15, -1, -1, -1, -1, -1, -1),
              (Lines{u"lyF", u"pt 0 0", u"pt 1 1", u"ly0"}));
}

TEST(Overrides, ColourTenWithAnRgbValue)
{
    TJGdata jg;
    jg.A_Col(3, 0);
    jg.A_Line(0, 0, 1, 0);
    jg.A_Ten(1, 1);
    jg.A_SCol(100);
    jg.A_Solid2(0, 0, 1, 1);
    jg.A_SolidC(0, 0, 1, 1, 0, 0, 0, 5);
    EXPECT_EQ(Reemit(jg, -1, -1, 10, -1, -1, -1, -1, 65280),
              (Lines{u"lc10", u"0 0 1 0", u"pn10", u"pt 1 1", u"lc10 65280", u"sl 0 0 1 1",
                     u"sc 0 0 1 1 0 0 0 5"}));
    // Any other colour replaces the solid's too, and the RGB argument is not used.
    EXPECT_EQ(Reemit(jg, -1, -1, 5, -1, -1, -1, -1, 65280),
              (Lines{u"lc5", u"0 0 1 0", u"pn5", u"pt 1 1", u"sl 0 0 1 1", u"sc 0 0 1 1 0 0 0 5"}));
    // Own colours: the solids were built with colour 3, so their RGB value is not used.
    EXPECT_EQ(Reemit(jg, -1, -1, -1, -1, -1, -1, -1, 65280),
              (Lines{u"lc3", u"0 0 1 0", u"pt 1 1", u"sl 0 0 1 1", u"sc 0 0 1 1 0 0 0 5"}));
}

TEST(Overrides, LineTypeAndWidth)
{
    TJGdata jg;
    jg.WidF = true;
    jg.A_Ltp(2, 0);
    jg.A_Wid(3);
    jg.A_Arc(0, 0, 1, 0, 90, 1, 0);
    jg.A_Mark(0, 0, 1, 0, 1);
    jg.A_Solid3(0, 0, 1, 0, 0, 1);
    EXPECT_EQ(Reemit(jg, -1, -1, -1, 6, 7, -1, -1, -1),
              (Lines{u"lt6", u"lw7", u"ci 0 0 1 0 90 1 0", u"pt 0 0 1 0 1", u"sl 0 0 1 0 0 1"}));
    EXPECT_EQ(Reemit(jg, -1, -1, -1, -1, -1, -1, -1, -1),
              (Lines{u"lt2", u"lw3", u"ci 0 0 1 0 90 1 0", u"pt 0 0 1 0 1", u"sl 0 0 1 0 0 1"}));
    // Values other than -1 go to the command, which applies its own rules.
    jg.CurWid = 4;
    EXPECT_EQ(Reemit(jg, -1, -1, -1, -1, 40000, -1, -1, -1),
              (Lines{u"lt2", u"ci 0 0 1 0 90 1 0", u"pt 0 0 1 0 1", u"sl 0 0 1 0 0 1"}));
}

TEST(Overrides, TextColourMakesAFreeSizeText)
{
    TJGdata jg;
    jg.Mojisyu[3] = {4, 5, 0.5, 2};
    jg.A_Mjs(3, 0, 0, 0, 0, 0);
    jg.A_Mbs(7);
    jg.A_Text(0, 0, 0, 1, 0, u"abc");
    EXPECT_EQ(Reemit(jg, -1, -1, -1, -1, -1, 5, -1, -1),
              (Lines{u"cn0 4 5 0.5 5", u"cc7", u"ch 0 0 1 0 \"", u"abc"}));
    EXPECT_EQ(Reemit(jg, -1, -1, -1, -1, -1, -1, 2, -1),
              (Lines{u"cn3", u"cc2", u"ch 0 0 1 0 \"", u"abc"}));
    // Texts take no line colour, line type or width.
    EXPECT_EQ(Reemit(jg, -1, -1, 9, 9, 9, -1, -1, -1),
              (Lines{u"cn3", u"cc7", u"ch 0 0 1 0 \"", u"abc"}));
}

TEST(Overrides, DimensionTakesItsPartsAttributes)
{
    TJGdata jg;
    jg.WidF = true;
    jg.A_Dim(0, 0, 10, 0, 5, 1, 1, 0, u"10");
    auto& d = jg.EntDim[0];
    d.att = {0, 2, 3, 4, 5, 6, 4};     // group, layer and bits come from here
    d.lin.att = {0, 9, 9, 7, 8, 9, 0}; // colour, line type and width from the line
    d.txt.att.Col = 6;                 // text colour from the text
    d.txt.cn = 0;
    d.txt.mw = 2;
    d.txt.mh = 3;
    d.txt.md = 0;
    d.txt.cc = 5;
    d.txt.fo = u"Arial";
    EXPECT_EQ(Reemit(jg, -1, -1, -1, -1, -1, -1, -1, -1),
              (Lines{u"lg2", u"ly3", u"lc7", u"lt8", u"lw9", u"cn0 2 3 0 6", u"cc5", u"cn\"$Arial", u"z3",
                     u"msg", u"0 0 10 0", u"cs 5 1 1 0 \"", u"10", u"lg0", u"ly0"}));
    EXPECT_EQ(Reemit(jg, 1, 1, 2, 3, 4, 5, 6, -1),
              (Lines{u"lg1", u"ly1", u"lc2", u"lt3", u"lw4", u"cn0 2 3 0 5", u"cc6", u"cn\"$Arial", u"z3",
                     u"msg", u"0 0 10 0", u"cs 5 1 1 0 \"", u"10", u"lg0", u"ly0"}));
}

} // namespace
