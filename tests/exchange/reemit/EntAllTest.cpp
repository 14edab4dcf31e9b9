// Re-emission of a stored drawing: every kind's commands, in index order.
#include "JwwGaibu.h"
#include "SentLines.h"

#include <gtest/gtest.h>

namespace {

using JwwGaibu::TJGdata;
using vemo_test::Lines;
using vemo_test::SentLines;

// One entity of every kind, built the way a caller would, plus a block insert and two
// index entries of unknown kinds.
void BuildEveryKind(TJGdata& jg)
{
    jg.A_LGrp(1);
    jg.A_Lay(2);
    jg.A_Col(3, 0);
    jg.A_Ltp(4, 0);
    jg.A_Wid(5);
    jg.A_Attr(1);
    jg.A_Line(0, 0, 1, 0);
    jg.A_Attr(0);
    jg.A_Circle(0, 0, 2);
    jg.A_Arc(0, 0, 3, 0, 90, 0.5, 10);
    jg.A_Mjs(0, 2, 3, 0.5, 6, 0);
    jg.A_Mbs(4);
    jg.A_Font(u"Arial");
    jg.A_Text(1, 1, 1, 1, 0, u"hi");
    jg.A_PCol(7, 0);
    jg.A_Ten(5, 5);
    jg.A_Mark(6, 6, 2, 45, 3);
    jg.A_Dim(0, 0, 3, 4, 0, 1, 1, 0, u"");
    jg.EntBlk.resize(1000);
    jg.EntBlkN = 1;
    for (const JwwGaibu::TJwwEntNo entry : {JwwGaibu::TJwwEntNo{8, 0}, {0, 0}, {16, 0}})
        jg.EntNo[static_cast<size_t>(jg.EntN++)] = entry;
    jg.A_SCol(255);
    jg.A_Solid2(0, 0, 1, 1); // colour 3: drawn in the host colour
    jg.A_Col(10, 0);
    jg.A_Solid3(0, 0, 1, 0, 0, 1); // colour 10: drawn in its RGB value
    jg.A_Wid(9);
    jg.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
    jg.A_SolidC(0, 0, 1, 1, 0, 0, 360, 0);
    jg.A_SolidO(0, 0, 2, 1, 0, 0, 360, 1);
    jg.A_SolidG(0, 0, 2, 1, 0, 0, 360, 1);
    jg.A_SolidD(0, 0, 1, 1, 0, 0, 360, 100); // the only one of these that carries a width
}

const Lines kEveryKind = {
    u"lg1", u"ly2", u"lc3", u"lt4", u"lw5", u"z1", u"0 0 1 0",
    u"ci 0 0 2",
    u"ci 0 0 3 0 90 0.5 10",
    u"cn0 2 3 0.5 6", u"cc4", u"cn\"$Arial", u"cv 1 1 1 0 \"", u"hi",
    u"pn7", u"pt 5 5",
    u"pt 6 6 2 45 3",
    u"msg", u"0 0 3 4", u"cs 0 1 1 0 \"", u"5",
    u"sl 0 0 1 1",
    u"lc10 255", u"sl 0 0 1 0 0 1",
    u"sl 0 0 1 0 1 1 0 1",
    u"sc 0 0 1 1 0 0 360 0",
    u"so 0 0 2 1 0 0 360 1",
    u"sg 0 0 2 1 0 0 360 1",
    u"lw9", u"se 0 0 1 1 0 0 360 100",
};

TEST(EntAll, EveryKindInIndexOrder)
{
    TJGdata jg;
    jg.WidF = true;
    BuildEveryKind(jg);
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    Lines expected = kEveryKind;
    expected.insert(expected.end(), {u"lg0", u"ly0"}); // the host's own group and layer again
    EXPECT_EQ(SentLines(jg), expected);
}

TEST(EntAll, SecondRunSendsOnlyWhatChanged)
{
    // The writer's state carries over: the same drawing again needs group 1 back, and the
    // line attributes only where the previous run left others in force.
    TJGdata jg;
    jg.WidF = true;
    jg.Zusun = true;
    BuildEveryKind(jg);
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    const int32_t first = jg.t_MemN;
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    const Lines all = SentLines(jg);
    const Lines second(all.begin() + first, all.end());
    ASSERT_GE(second.size(), 8u);
    EXPECT_EQ(all.front(), u"bz");
    EXPECT_EQ(Lines(second.begin(), second.begin() + 8),
              (Lines{u"bz", u"lg1", u"ly2", u"lc3", u"lw5", u"z1", u"0 0 1 0", u"ci 0 0 2"}));
    EXPECT_EQ(Lines(second.end() - 2, second.end()), (Lines{u"lg0", u"ly0"}));
}

TEST(EntAll, EmptyModel)
{
    TJGdata jg;
    jg.Zusun = true;
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(SentLines(jg), (Lines{u"bz", u"lg0", u"ly0"}));

    TJGdata quiet;
    quiet.CurLGrp = 3;
    quiet.CurLay = 12;
    quiet.S_Init();
    quiet.S_LGrp(3);
    quiet.S_Lay(12);
    quiet.StopJwwGaibu();
    quiet.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_TRUE(SentLines(quiet).empty());
}

TEST(EntAll, RefusedGeometrySendsItsAttributesOnly)
{
    TJGdata jg;
    jg.A_Col(5, 0);
    jg.A_Circle(0, 0, 1);
    jg.EntCirc[0].cr = 0; // stored as the host wrote it: the command refuses it
    jg.A_Text(0, 0, 0, 1, 0, u"a");
    jg.EntText[0].st = u"  ";
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(SentLines(jg), (Lines{u"lg0", u"ly0", u"lc5", u"lt1", u"cn1", u"cc0",
                                    u"cn\"$<ＭＳ ゴシック>"}));
}

} // namespace
