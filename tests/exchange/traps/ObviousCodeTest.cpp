// The code a command author writes first, as the README leads to it: each case once fell
// into a trap of the library (freed memory, commands silently dropped, numbers the host
// cannot read, a group the host reads as another, texts that did not read back).
#include "JwwGaibu.h"
#include "ReadRecords.h"
#include "SentLines.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using JwwGaibu::TJGdata;
using vemo_test::Lines;
using vemo_test::SentLines;

// A copy of every line 100 higher, and every command sent again, while the loop walks the
// very array it adds to: past a thousand the array moves (run under AddressSanitizer).
TEST(ObviousCode, ALoopThatAddsToTheModelVisitsWhatWasThere)
{
    TJGdata jg;
    for (int i = 0; i < 999; ++i)
        jg.A_Line(i, 0, i, 1);
    for (auto& l : jg.Lines())
        jg.A_Line(l.x1, l.y1 + 100, l.x2, l.y2 + 100);
    ASSERT_EQ(jg.Lines().size(), 1998u);
    for (size_t i = 0; i < 999; ++i)
        EXPECT_EQ(jg.Lines()[999 + i].y1, 100.0) << i;

    for (int i = 0; i < 600; ++i)
        jg.S_Ten(i, 0);
    for (const std::u16string& line : jg.Commands())
        jg.SendMem(line);
    ASSERT_EQ(jg.Commands().size(), 1200u);
    EXPECT_EQ(jg.Commands()[1199], u"pt 599 0");
}

// Without S_Init after OpenTempFile the host's current settings, which are the last ones
// read, were taken as sent already: the attribute commands were dropped.
TEST(ObviousCode, AttributeCommandsRightAfterLoadingGoOut)
{
    const Lines expected{u"lg2", u"ly3", u"lc5", u"lt1", u"lw2", u"0 0 1 1"};
    for (const bool init : {false, true}) {
        SCOPED_TRACE(init ? "S_Init again" : "no S_Init");
        TJGdata jg;
        vemo_test::ReadRecords(jg, {u"lg2", u"ly3", u"lc5", u"lt1", u"lw2", u"0 0 10 0"});
        if (init)
            jg.S_Init();
        jg.S_CurAttr();
        jg.S_Line(0, 0, 1, 1);
        EXPECT_EQ(SentLines(jg), expected);
    }
}

// A text, a text that looks like a line and a dimension, saved and read back as the host
// reads them: the texts are texts again, nothing is a line.
TEST(ObviousCode, WhatACommandWroteReadsBack)
{
    vemo_test::ScratchDir dir;
    const std::u16string file = vemo_test::ToProgramPath(dir / "JWC_TEMP.TXT");
    TJGdata sent;
    sent.S_Font(u"MS Gothic");
    sent.S_Text(JwwGaibu::Keyword::Ch, 15, 20, 0.6, 0.8, u"L=50.00");
    sent.S_Text(JwwGaibu::Keyword::Ch, 0, 0, 1, 0, u"10 20 30 40");
    sent.S_Dim(0, 0, 3, 4, 1, 2.5, 0.6, 0.8, u"");
    sent.S_Text(JwwGaibu::Keyword::Cv, 1, 1, 0, 1, u"\u9577\u3055 \"x\"");
    ASSERT_TRUE(sent.SaveTempFile(file));

    TJGdata back;
    ASSERT_TRUE(back.OpenCommandFile(file));
    EXPECT_TRUE(back.Lines().empty());
    ASSERT_EQ(back.Texts().size(), 3u);
    EXPECT_EQ(back.Texts()[0].st, u"L=50.00");
    EXPECT_EQ(back.Texts()[0].x2, 0.6);
    EXPECT_EQ(back.Texts()[0].fo, u"MS Gothic");
    EXPECT_EQ(back.Texts()[1].st, u"10 20 30 40");
    EXPECT_EQ(back.Texts()[2].no, JwwGaibu::Keyword::Cv);
    EXPECT_EQ(back.Texts()[2].st, u"\u9577\u3055 \"x\"");
    ASSERT_EQ(back.Dims().size(), 1u);
    EXPECT_EQ(back.Dims()[0].lin.x2, 3.0);
    EXPECT_EQ(back.Dims()[0].txt.st, u"5");

    // The same file read as an exchange file: the placement lines alone, texts lost.
    TJGdata asHost;
    ASSERT_TRUE(asHost.OpenTempFile(file));
    EXPECT_EQ(asHost.Texts().size(), 3u);
    EXPECT_EQ(asHost.Texts()[0].st, u"");
}

// Group 16 went out as "lg10", which the host reads as group 1; layer 300 as "ly12C".
TEST(ObviousCode, GroupsAndLayersStayInTheirSixteen)
{
    TJGdata jg;
    jg.S_Init();
    jg.S_LGrp(2);
    jg.S_LGrp(16);
    jg.S_Lay(300);
    jg.S_Lay(-1);
    jg.A_LGrp(16);
    jg.A_Lay(300);
    jg.A_Line(0, 0, 1, 0);
    EXPECT_EQ(SentLines(jg), (Lines{u"lg2"}));
    EXPECT_EQ(jg.Lines()[0].att.LGrp, 2);
    EXPECT_EQ(jg.Lines()[0].att.Lay, 0);
}

// A real length divided by the scale of a group the host wrote as "hs 0": no infinity
// goes to the host, and a number that is one is refused with its command.
TEST(ObviousCode, NoNumberTheHostCannotRead)
{
    TJGdata jg;
    vemo_test::ReadRecords(jg, {u"hs 0 -1 1e999 abc 1 1 1 1 1 1 1 1 1 1 1 50"});
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(jg.LGrpScale[static_cast<size_t>(g)], 1.0) << g;
    // "abc" and "1e999" (past the double range) read as no number; 0 and -1 are numbers.
    for (int g = 0; g < 16; ++g)
        EXPECT_EQ(jg.LGrpScaleNoNumber[static_cast<size_t>(g)], g == 2 || g == 3) << g;
    jg.S_Line(0, 0, 1000 / jg.LGrpScale[0], 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    jg.S_Line(nan, 0, 1, 0);
    jg.S_Circle(0, 0, inf);
    jg.S_Ten(std::numeric_limits<double>::max(), 0);
    EXPECT_EQ(SentLines(jg), (Lines{u"0 0 1000 0"}));
}

// Arguments in the wrong place do not compile; numbers and names both do.
template <typename C, typename M>
concept ColourCall = requires(TJGdata& jg, C c, M m) { jg.S_Col(c, m); };
using JwwGaibu::Colour;
using JwwGaibu::Mode;
static_assert(ColourCall<int32_t, int32_t> && ColourCall<Colour, Mode> && ColourCall<int32_t, Mode>);
static_assert(!ColourCall<Mode, Colour> && !ColourCall<Mode, int32_t> && !ColourCall<int32_t, Colour>);
static_assert(JwwGaibu::Number(Colour::Red) == 8 && 8 == Colour::Red && 1 != Mode::Host);

} // namespace
