// S_EntAllp: lines of one curve number go out again as one polyline group, after every
// other entity; S_EntAll sends the same lines singly.
#include "JwwGaibu.h"
#include "SentLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using JwwGaibu::TJGdata;
using vemo_test::Lines;
using vemo_test::SentLines;

// Builds entities from a pattern: a digit is a line of that curve number (0 for a single
// line), 'o' a circle. Line k runs from (k, 0) to (k, 1); the circle at i has radius i + 1.
void Build(TJGdata& jg, const std::string& pattern)
{
    int k = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'o') {
            jg.A_Circle(0, 0, static_cast<double>(i + 1));
            continue;
        }
        jg.A_Line(k, 0, k, 1);
        jg.EntLine[k].CrvNo = pattern[i] - '0';
        ++k;
    }
}

Lines Send(const std::string& pattern, bool grouped)
{
    TJGdata jg;
    Build(jg, pattern);
    jg.S_Init();
    jg.S_LGrp(0);
    jg.S_Lay(0);
    jg.S_Col(1, 0);
    jg.S_Ltp(1, 0);
    jg.StopJwwGaibu();
    if (grouped)
        jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    else
        jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    return SentLines(jg);
}

std::u16string L(int k)
{
    return std::u16string(1, static_cast<char16_t>(u'0' + k)) + u" 0 " +
           std::u16string(1, static_cast<char16_t>(u'0' + k)) + u" 1";
}

TEST(Polylines, GroupsFollowEverythingElseInCurveOrder)
{
    struct Case {
        const char* pattern;
        Lines grouped;
    };
    const Case cases[] = {
        {"1", {u"pl", L(0), u"#"}},
        {"0", {L(0)}},
        {"5o2o", {u"ci 0 0 2", u"ci 0 0 4", u"pl", L(1), u"#", u"pl", L(0), u"#"}},
        // Lines of one curve with other entities between them still form one group.
        {"1oooooo1", {u"ci 0 0 2", u"ci 0 0 3", u"ci 0 0 4", u"ci 0 0 5", u"ci 0 0 6", u"ci 0 0 7",
                      u"pl", L(0), L(1), u"#"}},
        {"1020120", {L(1), L(3), L(6), u"pl", L(0), L(4), u"#", u"pl", L(2), L(5), u"#"}},
        {"3", {u"pl", L(0), u"#"}}, // curve numbers without lines send nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Send(c.pattern, true), c.grouped);
    }
}

TEST(Polylines, EntAllSendsTheSameLinesSingly)
{
    EXPECT_EQ(Send("1o01", false), (Lines{L(0), u"ci 0 0 2", L(1), L(2)}));
}

TEST(Polylines, AttributesChangeInsideAGroup)
{
    TJGdata jg;
    Build(jg, "11");
    jg.EntLine[1].att.Col = 5;
    jg.EntLine[1].att.Attr = 2;
    jg.EntLine[1].att.LGrp = 1;
    jg.S_Init();
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(SentLines(jg), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"pl", L(0), u"lg1", u"ly0",
                                    u"lc5", u"z2", L(1), u"#", u"lg0", u"ly0"}));
}

TEST(Polylines, NegativeCurveNumbersAreSingleLines)
{
    EXPECT_EQ(Send("1", false), (Lines{L(0)}));
    TJGdata jg;
    Build(jg, "00");
    jg.EntLine[0].CrvNo = -4;
    jg.S_Init();
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(SentLines(jg), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", L(0), L(1)}));
}

} // namespace
