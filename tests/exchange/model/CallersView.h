// Everything of an object that DataInit sets, as a caller sees it: the settings, the
// attributes the next entities take, the first commands the writer sends and the brackets
// the reader starts from. The colour values ("hrgb") are not in it: DataInit keeps them.
#pragma once

#include "AttributesInForce.h"
#include "JwwGaibu.h"
#include "ReadRecords.h"
#include "SentLines.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace model_test {

struct CallersView {
    std::vector<std::u16string> settings;
    vemo_test::InForce in;
    vemo_test::Lines sent;

    // Builds, sends and reads on jg: take the view last.
    explicit CallersView(JwwGaibu::TJGdata& jg)
    {
        const auto n = [](double v) { return MyFunc::DToStr(v); };
        settings = {jg.ZumenFile, n(jg.Jikukaku), n(jg.ZumenXsize), n(jg.ZumenYsize),
                    n(jg.AreaX1 + jg.AreaY1 + jg.AreaX2 + jg.AreaY2), n(jg.LGrpScale[3]),
                    n(jg.Mojisyu[4].mw), n(jg.Mojisyu[4].mc), n(jg.CurLGrp), n(jg.CurLay),
                    n(jg.CurCol), n(jg.CurLtp), n(jg.CurWid), n(jg.CurMjs), n(jg.CurMjsW),
                    n(jg.CurMjsC), jg.CurFont, n(jg.MojiCode), n(jg.Zusun), n(jg.WidF),
                    n(jg.IPointN), n(jg.IPoints[3].flg), jg.LGrpName[0], jg.LayName[1],
                    n(jg.LGrpStat[2]), n(jg.LayStat[2 * 16 + 1]), n(jg.aCol), n(jg.aSCol),
                    n(jg.EntN), n(static_cast<double>(jg.Commands().size()))};
        in = vemo_test::AttributesInForce(jg);
        // Armed as new: each of these goes out although it is the value in force.
        jg.S_Col(1, 0);
        jg.S_PCol(1, 0);
        jg.S_Mbs(0);
        jg.S_SCol(0);
        sent = vemo_test::SentLines(jg);
        // A line read next shows the polyline bracket and its number, a dimension the line
        // waiting for its text.
        vemo_test::ReadRecords(jg, {u"pl", u"0 0 1 1", u"#", u"msg", u"cs 0 0 1 0 \"5"});
        settings.push_back(n(jg.Lines().back().CrvNo));
        settings.push_back(n(jg.Dims().back().lin.x2) + u" " + n(jg.Dims().back().lin.att.Col));
    }
};

inline void ExpectSameView(const CallersView& seen, const CallersView& expected)
{
    EXPECT_EQ(seen.settings, expected.settings);
    const auto attributes = [](const JwwGaibu::TJwwEntAttr& a) {
        return std::tie(a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr);
    };
    EXPECT_EQ(attributes(seen.in.line), attributes(expected.in.line));
    EXPECT_EQ(std::tie(seen.in.pointColour, seen.in.solidColour),
              std::tie(expected.in.pointColour, expected.in.solidColour));
    const auto& t = seen.in.text;
    const auto& e = expected.in.text;
    EXPECT_EQ(std::tie(t.cn, t.cc, t.mw, t.mh, t.md, t.att.Col, t.fo),
              std::tie(e.cn, e.cc, e.mw, e.mh, e.md, e.att.Col, e.fo));
    EXPECT_EQ(seen.sent, expected.sent);
}

} // namespace model_test
