// The command buffer, the writer's reset and the stateless header commands.
#include "Access.h"
#include "JwwGaibu.h"
#include "SentLines.h"

#include <gtest/gtest.h>

#include <vector>

using JwwGaibu::TJGdata;
using JwwGaibu::detail::Access;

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
    Access::Col(jg) = 5;
    Access::FlgCol(jg) = false;
    jg.SendMem(u"lc5");
    jg.StopJwwGaibu();
    EXPECT_EQ(jg.t_MemN, 0);
    EXPECT_TRUE(jg.t_Mem.empty());
    EXPECT_EQ(Access::Col(jg), 5);
    EXPECT_FALSE(Access::FlgCol(jg));
    jg.SendMem(u"bz");
    EXPECT_EQ(Sent(jg), std::vector<std::u16string>{u"bz"});
    EXPECT_EQ(jg.t_Mem.size(), 1000u);
}

TEST(CommandBuffer, InitResetsTheWriterStateAndLeavesTheReaderState)
{
    TJGdata jg;
    for (const char16_t* line : {u"lg3", u"ly4", u"lc10 255", u"lt2", u"lw3", u"cn0 1 2 3 4",
                                 u"cc5", u"cn$Font", u"pn7", u"z1", u"hhp9", u"pl", u"1 2 3 4"})
        Access::ParseLine(jg, line);
    Access::ParseLine(jg, u"z2");
    Access::ParseLine(jg, u"hhp6");
    Access::ParseLine(jg, u"msg");

    jg.S_Init();

    EXPECT_TRUE(Access::FlgLGrp(jg) && Access::FlgLay(jg) && Access::FlgCol(jg) &&
                Access::FlgLtp(jg) && Access::FlgWid(jg) && Access::FlgMjs(jg) &&
                Access::FlgMbs(jg) && Access::FlgFont(jg) && Access::FlgPCol(jg) &&
                Access::FlgSCol(jg));
    EXPECT_EQ(Access::LGrp(jg), 0);
    EXPECT_EQ(Access::Lay(jg), 0);
    EXPECT_EQ(Access::Col(jg), 1);
    EXPECT_EQ(Access::Ltp(jg), 1);
    EXPECT_EQ(Access::Wid(jg), 0);
    EXPECT_EQ(Access::Mjs(jg), 1);
    EXPECT_EQ(Access::MjsW(jg), 2.0);
    EXPECT_EQ(Access::MjsH(jg), 2.0);
    EXPECT_EQ(Access::MjsD(jg), 0.0);
    EXPECT_EQ(Access::MjsC(jg), 1);
    EXPECT_EQ(Access::Mbs(jg), 0);
    EXPECT_EQ(Access::Font(jg), u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>");
    EXPECT_EQ(Access::PtCol(jg), 1);
    EXPECT_EQ(Access::SlCol(jg), 0);
    // The reader's own state and what it learnt stay.
    EXPECT_EQ(Access::Attr(jg), 2);
    EXPECT_EQ(Access::IPNo(jg), 6);
    EXPECT_EQ(Access::CrvNo(jg), 1);
    EXPECT_TRUE(Access::DimFl(jg));
    EXPECT_EQ(jg.CurLGrp, 3);
    EXPECT_EQ(jg.CurCol, 10);
    EXPECT_EQ(jg.CurFont, u"Font");
    EXPECT_TRUE(jg.WidF);
    EXPECT_EQ(jg.t_MemN, 0);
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
