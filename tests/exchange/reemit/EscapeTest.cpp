// Esc aborts a re-emission: the buffer is emptied and only the closing group and layer
// commands may follow. The key is polled every hundred entities, and once per curve number
// in the polyline pass.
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

TEST(Escape, HeldAtTheStartEmptiesEverythingSentBefore)
{
    TJGdata jg;
    jg.Zusun = true;
    jg.CurLGrp = 2;
    Build(jg, 5, 0);
    jg.S_Init();
    jg.S_LGrp(2);
    jg.S_Lay(0);
    jg.S_Comment(u"sent before the walk");
    {
        EscapeKey key(1);
        jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    }
    EXPECT_TRUE(SentLines(jg).empty()); // group and layer unchanged: suppressed
    {
        EscapeKey key(1);
        jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    }
    EXPECT_TRUE(SentLines(jg).empty());
}

TEST(Escape, AbortMidWalkKeepsOnlyTheClosingCommands)
{
    TJGdata jg;
    jg.CurLGrp = 1;
    jg.CurLay = 1;
    Build(jg, 150, 0);
    jg.S_Init();
    EscapeKey key(2); // held at position 100
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(SentLines(jg), (Lines{u"lg1", u"ly1"}));
    EXPECT_EQ(key.polls, 2);
}

TEST(Escape, AbortInThePolylinePass)
{
    TJGdata jg;
    Build(jg, 3, 4);
    jg.S_Init();
    {
        EscapeKey key(3); // first pass polls once; held at the second curve number
        jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
        EXPECT_EQ(key.polls, 3);
    }
    // The writer still believes group 0 and layer 0 are in force.
    EXPECT_TRUE(SentLines(jg).empty());

    // Without the key the same call ends with every group closed.
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    const Lines sent = SentLines(jg);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), u"#");
}

} // namespace
