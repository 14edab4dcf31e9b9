// The command buffer, the writer's reset and the stateless header commands.
#include "AttributesInForce.h"
#include "JwwGaibu.h"
#include "ReadRecords.h"
#include "SentLines.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using JwwGaibu::TJGdata;

namespace {

const auto Sent = vemo_test::SentLines;

TEST(CommandBuffer, LinesAreKeptUnchangedInOrder)
{
    TJGdata jg;
    jg.SendMem(u"bz");
    jg.SendMem(u"  spaced \"quoted\" = ");
    jg.SendMem(u"");
    jg.SendMem(u"\u65E5\u672C\U0001F600");
    EXPECT_EQ(Sent(jg), (std::vector<std::u16string>{u"bz", u"  spaced \"quoted\" = ", u"",
                                                     u"\u65E5\u672C\U0001F600"}));
}

TEST(CommandBuffer, GrowsInBlocksOfAThousandLines)
{
    TJGdata jg;
    for (int i = 1; i <= 2001; ++i) {
        jg.SendMem(u"pt 0 0");
        if (i == 1 || i == 1000) {
            EXPECT_EQ(jg.t_Mem.size(), 1000u) << i;
        } else if (i == 1001 || i == 2000) {
            EXPECT_EQ(jg.t_Mem.size(), 2000u) << i;
        }
    }
    EXPECT_EQ(jg.t_Mem.size(), 3000u);
    EXPECT_EQ(jg.t_MemN, 2001);
}

TEST(CommandBuffer, ALineSentAgainSurvivesTheBufferGrowing)
{
    TJGdata jg;
    for (int i = 0; i < 1000; ++i)
        jg.SendMem(u"h#" + std::u16string(40, u'x') + u"\u5206");
    jg.SendMem(jg.t_Mem[3]); // the 1001st line moves the buffer it points into
    ASSERT_EQ(jg.t_MemN, 1001);
    EXPECT_EQ(jg.t_Mem[1000], jg.t_Mem[3]);
}

TEST(CommandBuffer, StopDiscardsEveryLineButNotTheAttributeState)
{
    TJGdata jg;
    jg.S_Init();
    jg.S_Col(5, 0);
    jg.StopJwwGaibu();
    EXPECT_EQ(jg.t_MemN, 0);
    EXPECT_TRUE(jg.t_Mem.empty());
    jg.S_Col(5, 0); // the host has colour 5 already: nothing
    jg.SendMem(u"bz");
    EXPECT_EQ(Sent(jg), std::vector<std::u16string>{u"bz"});
    EXPECT_EQ(jg.t_Mem.size(), 1000u);
}

TEST(CommandBuffer, InitResetsTheWriterStateAndLeavesTheReaderState)
{
    TJGdata jg;
    vemo_test::ReadRecords(jg, {u"lg3", u"ly4", u"lc10 255", u"lt2", u"lw3", u"cn0 1 2 3 4",
                                u"cc5", u"cn$Font", u"pn7", u"z1", u"hhp9", u"pl", u"1 2 3 4",
                                u"z2", u"hhp6", u"msg"});

    jg.S_Init();

    // The entities built next take the writer's reset values; the attribute bits and the
    // index point waiting for the next entity stay.
    const vemo_test::InForce in = vemo_test::AttributesInForce(jg);
    const auto& a = in.line;
    EXPECT_EQ(std::tie(a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr),
              std::tuple(6, 0, 0, 1, 1, 0, 2));
    EXPECT_EQ(std::tie(in.pointColour, in.solidColour), std::tuple(1, 0));
    EXPECT_EQ(std::tie(in.text.cn, in.text.cc, in.text.fo),
              std::tuple(1, 0, std::u16string(u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>")));
    // Every attribute command goes out once, whatever its value.
    jg.S_SCol(0);
    jg.S_LGrp(0);
    jg.S_Lay(0);
    jg.S_Col(1, 0);
    jg.S_Ltp(1, 0);
    jg.S_Wid(0);
    jg.S_Mjs(1, 0, 0, 0, 0, 0);
    jg.S_Mbs(0);
    jg.S_Font(u"Font");
    jg.S_PCol(1, 0);
    EXPECT_EQ(Sent(jg), (std::vector<std::u16string>{u"lc10 0", u"lg0", u"ly0", u"lc1", u"lt1",
                                                     u"lw0", u"cn1", u"cc0", u"cn\"$Font",
                                                     u"pn1"}));
    // What the reader learnt stays.
    EXPECT_EQ(jg.CurLGrp, 3);
    EXPECT_EQ(jg.CurCol, 10);
    EXPECT_EQ(jg.CurFont, u"Font");
    EXPECT_TRUE(jg.WidF);
    // So do its brackets: the "msg" waits for its text, the next polyline is the second.
    vemo_test::ReadRecords(jg, {u"cs 0 0 1 0 \"5", u"pl", u"0 0 1 1", u"#"});
    EXPECT_EQ(jg.Dims().size(), 1u);
    EXPECT_EQ(jg.Lines().back().CrvNo, 2);
    // The explicit text sizes went back to 2 x 2, spacing 0, colour 1: a kind-0 record
    // without its four values keeps them.
    vemo_test::ReadRecords(jg, {u"cn0 9 9 9", u"ch 0 0 1 0 \"x"});
    const auto& t = jg.Texts().back();
    EXPECT_EQ(std::tie(t.cn, t.mw, t.mh, t.md, t.att.Col), std::tuple(0, 2.0, 2.0, 0.0, 1));
}

TEST(CommandBuffer, CommentAndArea)
{
    TJGdata jg;
    jg.S_Comment(u"");
    jg.S_Comment(u" two  words ");
    jg.S_Comment(u"a\r\nlg5\nb");
    jg.S_Area();
    jg.AreaX1 = -0.5;
    jg.AreaY1 = 1500;
    jg.AreaX2 = 1.0 / 3;
    jg.AreaY2 = 1e-5;
    jg.S_Area();
    EXPECT_EQ(Sent(jg), (std::vector<std::u16string>{u"h#", u"h# two  words ", u"h#a lg5 b",
                                                     u"hn 0 0 0 0",
                                                     u"hn -0.5 1500 0.333333333333333 1E-5"}));
}

} // namespace
