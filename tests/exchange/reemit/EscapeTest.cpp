// Esc stops a re-emission: it returns false, the lines it sent are taken back, the commands
// sent before it stay, and the writer's state is as before it, so the same call without
// the key sends what it would have sent. The key is polled every hundred entities, and
// once per curve number in the polyline pass.
#include "JwwGaibu.h"
#include "QuietKeyboard.h"
#include "SentLines.h"
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

namespace {

using JwwGaibu::TJGdata;
using vemo_test::Lines;
using vemo_test::SentLines;

// Reports the key held from the given poll on (1-based; 0: never) and counts the polls.
class EscapeKey {
public:
    explicit EscapeKey(int heldFromPoll)
    {
        platform::SetEscapeKeySource([this, heldFromPoll] {
            ++polls;
            return heldFromPoll > 0 && polls >= heldFromPoll;
        });
    }
    ~EscapeKey() { vemo_test::QuietEscapeKey(); }
    EscapeKey(const EscapeKey&) = delete;
    EscapeKey& operator=(const EscapeKey&) = delete;
    int polls = 0;
};

// n points (0, 0) .. (n - 1, 0), then lines of the curve numbers 1 .. curves.
void Build(TJGdata& jg, int points, int curves)
{
    for (int i = 0; i < points; ++i)
        jg.A_Ten(i, 0);
    for (int c = 1; c <= curves; ++c) {
        jg.A_Line(0, c, 1, c);
        jg.EntLine[jg.EntLineN - 1].CrvNo = c;
    }
}

TEST(Escape, PollsOncePerHundredEntitiesAndOncePerCurve)
{
    TJGdata jg;
    Build(jg, 247, 3);
    {
        EscapeKey key(0);
        jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
        EXPECT_EQ(key.polls, 3); // positions 0, 100 and 200 of 250
    }
    {
        EscapeKey key(0);
        jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
        EXPECT_EQ(key.polls, 3 + 3);
    }
}

TEST(Escape, HeldAtTheStartKeepsWhatWasSentBefore)
{
    TJGdata jg;
    jg.Zusun = true;
    jg.CurLGrp = 2;
    Build(jg, 5, 0);
    jg.S_Init();
    jg.SendMem(u"bz");
    jg.S_LGrp(2);
    jg.S_Comment(u"sent before the walk");
    const Lines before = SentLines(jg);
    {
        EscapeKey key(1);
        EXPECT_FALSE(jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1));
    }
    EXPECT_EQ(SentLines(jg), before);
    {
        EscapeKey key(1);
        EXPECT_FALSE(jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1));
    }
    EXPECT_EQ(SentLines(jg), before);
}

// What the same model sends without the key, on a writer just armed.
Lines Unstopped(int points, int curves, bool polylines)
{
    TJGdata jg;
    jg.CurLGrp = 1;
    jg.CurLay = 1;
    Build(jg, points, curves);
    jg.S_Init();
    EXPECT_TRUE(polylines ? jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1)
                          : jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1));
    return SentLines(jg);
}

TEST(Escape, StoppedMidWalkTakesItsLinesAndStateBack)
{
    TJGdata jg;
    jg.CurLGrp = 1;
    jg.CurLay = 1;
    Build(jg, 150, 0);
    jg.S_Init();
    {
        EscapeKey key(2); // held at position 100
        EXPECT_FALSE(jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1));
        EXPECT_EQ(key.polls, 2);
    }
    EXPECT_TRUE(SentLines(jg).empty());
    // The group, layer and colours sent during the walk are sent again: nothing counts
    // as sent that the host will not get.
    EXPECT_TRUE(jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1));
    EXPECT_EQ(SentLines(jg), Unstopped(150, 0, false));
}

TEST(Escape, StoppedInThePolylinePass)
{
    TJGdata jg;
    jg.CurLGrp = 1;
    jg.CurLay = 1;
    Build(jg, 3, 4);
    jg.S_Init();
    {
        EscapeKey key(3); // first pass polls once; held at the second curve number
        EXPECT_FALSE(jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1));
        EXPECT_EQ(key.polls, 3);
    }
    EXPECT_TRUE(SentLines(jg).empty());
    EXPECT_TRUE(jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1));
    const Lines sent = SentLines(jg);
    EXPECT_EQ(sent, Unstopped(3, 4, true));
    EXPECT_EQ(sent[sent.size() - 3], u"#"); // every group closed, then group and layer
}

} // namespace
