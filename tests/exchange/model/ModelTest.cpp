// The exchange model: defaults, the data reset, growth of the arrays and the colour and
// line-type conversions.
#include "Access.h"
#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using JwwGaibu::TJGdata;
using JwwGaibu::TJwwEntAttr;
using JwwGaibu::detail::Access;

namespace {

TEST(Model, NewObjectHasEveryDefault)
{
    TJGdata jg;
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_TRUE(jg.EntNo.empty());
    EXPECT_EQ(jg.EntLineN + jg.EntCircN + jg.EntArcN + jg.EntTextN + jg.EntPntN + jg.EntMarkN +
                  jg.EntDimN + jg.EntBlkN + jg.EntSld2N + jg.EntSld3N + jg.EntSld4N +
                  jg.EntSldCN + jg.EntSldEN + jg.EntSldON + jg.EntSldGN,
              0);
    EXPECT_TRUE(jg.EntLine.empty());
    EXPECT_TRUE(jg.EntSldG.empty());
    EXPECT_EQ(jg.t_MemN, 0);
    EXPECT_TRUE(jg.t_Mem.empty());
    EXPECT_EQ(jg.t_PLineN, 0);

    ASSERT_EQ(jg.IPoints.size(), 100u);
    for (const auto& p : jg.IPoints) {
        EXPECT_FALSE(p.flg);
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 0.0);
        EXPECT_EQ(p.sta, 0);
    }
    EXPECT_EQ(jg.IPointN, 0);
    EXPECT_EQ(jg.LGrpStat, std::vector<int32_t>(16, 0));
    EXPECT_EQ(jg.LGrpName, std::vector<std::u16string>(16));
    EXPECT_EQ(jg.LayStat, std::vector<int32_t>(256, 0));
    EXPECT_EQ(jg.LayName, std::vector<std::u16string>(256));

    EXPECT_EQ(jg.ZumenXsize, 1189.0);
    EXPECT_EQ(jg.ZumenYsize, 841.0);
    for (double s : jg.LGrpScale)
        EXPECT_EQ(s, 1.0);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(jg.Mojisyu[k].mw, 3.0);
        EXPECT_EQ(jg.Mojisyu[k].mh, 3.0);
        EXPECT_EQ(jg.Mojisyu[k].md, 0.0);
        EXPECT_EQ(jg.Mojisyu[k].mc, 2);
    }
    for (int32_t v : jg.RGB)
        EXPECT_EQ(v, 0);

    EXPECT_FALSE(jg.MojiCode);
    EXPECT_EQ(jg.Jikukaku, 0.0);
    EXPECT_TRUE(jg.ZumenFile.empty());
    EXPECT_FALSE(jg.Zusun);
    EXPECT_FALSE(jg.WidF);
    EXPECT_EQ(jg.AreaX1 + jg.AreaY1 + jg.AreaX2 + jg.AreaY2, 0.0);
    EXPECT_EQ(jg.CurLGrp, 0);
    EXPECT_EQ(jg.CurLay, 0);
    EXPECT_EQ(jg.CurCol, 1);
    EXPECT_EQ(jg.CurLtp, 1);
    EXPECT_EQ(jg.CurWid, 0);
    EXPECT_EQ(jg.CurMjs, 1);
    EXPECT_EQ(jg.CurMjsW, 2.0);
    EXPECT_EQ(jg.CurMjsH, 2.0);
    EXPECT_EQ(jg.CurMjsD, 0.0);
    EXPECT_EQ(jg.CurMjsC, 1);
    EXPECT_TRUE(jg.CurFont.empty());
    EXPECT_EQ(jg.aCol, 0);
    EXPECT_EQ(jg.aSCol, 0);

    // The dimension line that a "cs" record uses when no line came before it.
    const auto& sun = jg.EntSunLine;
    EXPECT_EQ(sun.att.Col, 1);
    EXPECT_EQ(sun.att.Ltp, 1);
    EXPECT_EQ(sun.att.IPNo + sun.att.LGrp + sun.att.Lay + sun.att.Wid + sun.att.Attr, 0);
    EXPECT_EQ(sun.CrvNo, 0);
    EXPECT_EQ(sun.x1, 0.0);
    EXPECT_EQ(sun.y1, 0.0);
    EXPECT_EQ(sun.x2, 1.0);
    EXPECT_EQ(sun.y2, 0.0);

    // Reading state and the writer's flags.
    EXPECT_TRUE(Access::FlgLGrp(jg) && Access::FlgLay(jg) && Access::FlgCol(jg) &&
                Access::FlgLtp(jg) && Access::FlgWid(jg) && Access::FlgMjs(jg) &&
                Access::FlgMbs(jg) && Access::FlgFont(jg) && Access::FlgPCol(jg) &&
                Access::FlgSCol(jg));
    EXPECT_EQ(Access::Col(jg), 1);
    EXPECT_EQ(Access::Ltp(jg), 1);
    EXPECT_EQ(Access::Mjs(jg), 1);
    EXPECT_EQ(Access::MjsW(jg), 2.0);
    EXPECT_EQ(Access::MjsH(jg), 2.0);
    EXPECT_EQ(Access::MjsC(jg), 1);
    EXPECT_EQ(Access::PtCol(jg), 1);
    EXPECT_EQ(Access::SlCol(jg), 0);
    EXPECT_EQ(Access::Font(jg), u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>");
    EXPECT_EQ(Access::Font(jg).size(), 9u);
    EXPECT_FALSE(Access::CrvFl(jg));
    EXPECT_FALSE(Access::DimFl(jg));
}

TEST(Model, DataInitStartsOverButKeepsColourValues)
{
    TJGdata jg;
    Access::ParseLine(jg, u"hrgb 1 2 3 4 5 6 7 8");
    Access::ParseLine(jg, u"lc5");
    Access::ParseLine(jg, u"lgnName");
    Access::ParseLine(jg, u"hp3 1 2");
    Access::ParseLine(jg, u"ci 1 2 3");
    Access::ParseLine(jg, u"pl");
    jg.SendMem(u"bz");

    jg.DataInit();

    EXPECT_EQ(jg.RGB[1], 1);
    EXPECT_EQ(jg.RGB[8], 8);
    EXPECT_EQ(jg.CurCol, 1);
    EXPECT_EQ(Access::Col(jg), 1);
    EXPECT_TRUE(Access::FlgCol(jg));
    EXPECT_EQ(Access::CrvNo(jg), 0);
    EXPECT_FALSE(Access::CrvFl(jg));
    EXPECT_TRUE(jg.LGrpName[0].empty());
    EXPECT_FALSE(jg.IPoints[3].flg);
    EXPECT_EQ(jg.IPointN, 0);
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(jg.EntCircN, 0);
    EXPECT_TRUE(jg.EntCirc.empty());
    EXPECT_TRUE(jg.EntNo.empty());
    EXPECT_EQ(jg.t_MemN, 0);
    EXPECT_TRUE(jg.t_Mem.empty());
}

TEST(Model, DataFreeReleasesArraysWithTheirCounts)
{
    TJGdata jg;
    Access::ParseLine(jg, u"ci 1 2 3");
    jg.SendMem(u"x");
    jg.DataFree();
    EXPECT_TRUE(jg.EntCirc.empty());
    EXPECT_TRUE(jg.EntNo.empty());
    EXPECT_TRUE(jg.IPoints.empty());
    EXPECT_TRUE(jg.LayName.empty());
    EXPECT_TRUE(jg.t_Mem.empty());
    EXPECT_EQ(jg.EntCircN, 0);
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(jg.t_MemN, 0);
    jg.DataInit();
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(jg.IPoints.size(), 100u);
}

TEST(Model, ArraysGrowInBlocksOfAThousand)
{
    TJGdata jg;
    for (int i = 1; i <= 2001; ++i) {
        Access::ParseLine(jg, u"pt 1 2");
        if (i == 1 || i == 1000 || i == 1001 || i == 2000 || i == 2001) {
            SCOPED_TRACE(i);
            const size_t expected = (static_cast<size_t>(i) + 999) / 1000 * 1000;
            EXPECT_EQ(jg.EntPnt.size(), expected);
            EXPECT_EQ(jg.EntNo.size(), expected);
        }
    }
    EXPECT_EQ(jg.EntPntN, 2001);
    EXPECT_EQ(jg.EntN, 2001);
    // Elements beyond the count are zero records.
    EXPECT_EQ(jg.EntPnt[2001].px, 0.0);
    EXPECT_EQ(jg.EntNo[2001].yn, 0);
    EXPECT_EQ(jg.EntNo[2000].yn, 5);
    EXPECT_EQ(jg.EntNo[2000].no, 2000);
}

TEST(Model, AddEntNoAppendsKindAndIndex)
{
    TJGdata jg;
    Access::AddEntNo(jg, 11, 0);
    Access::AddEntNo(jg, 3, 7);
    ASSERT_EQ(jg.EntN, 2);
    EXPECT_EQ(jg.EntNo.size(), 1000u);
    EXPECT_EQ(jg.EntNo[0].yn, 11);
    EXPECT_EQ(jg.EntNo[0].no, 0);
    EXPECT_EQ(jg.EntNo[1].yn, 3);
    EXPECT_EQ(jg.EntNo[1].no, 7);
}

TEST(Model, CurrentAttributesAndTheirCopy)
{
    TJGdata jg;
    Access::IPNo(jg) = 4;
    Access::LGrp(jg) = 2;
    Access::Lay(jg) = 3;
    Access::Col(jg) = 5;
    Access::Ltp(jg) = 6;
    Access::Wid(jg) = 7;
    Access::Attr(jg) = 24;
    TJwwEntAttr att;
    Access::GetCurAttr(jg, att);
    const TJwwEntAttr expected{4, 2, 3, 5, 6, 7, 24};
    TJwwEntAttr copy;
    jg.CopyEntAttr(copy, att);
    for (const TJwwEntAttr& a : {att, copy}) {
        EXPECT_EQ(a.IPNo, expected.IPNo);
        EXPECT_EQ(a.LGrp, expected.LGrp);
        EXPECT_EQ(a.Lay, expected.Lay);
        EXPECT_EQ(a.Col, expected.Col);
        EXPECT_EQ(a.Ltp, expected.Ltp);
        EXPECT_EQ(a.Wid, expected.Wid);
        EXPECT_EQ(a.Attr, expected.Attr);
    }
}

TEST(Model, ColourAndLineTypeCodes)
{
    TJGdata jg;
    jg.CurCol = 7;
    jg.CurLtp = 4;
    const struct {
        int32_t code, colour;
    } colours[] = {{0, 7}, {-3, 7}, {1, 1}, {9, 9}, {10, 101}, {25, 116}, {26, 117}};
    for (const auto& c : colours)
        EXPECT_EQ(Access::ConvCol(jg, c.code), c.colour) << c.code;
    const struct {
        int32_t code, ltp;
    } types[] = {{0, 4}, {-1, 4}, {1, 1}, {9, 9}, {10, 11}, {18, 19}, {19, 31}, {20, 32}};
    for (const auto& t : types)
        EXPECT_EQ(Access::ConvLtp(jg, t.code), t.ltp) << t.code;
}

// The host's colour numbers: pen colours 1..9 and the standard colours 101..116.
TEST(Model, ColourNumbersToRgb)
{
    TJGdata jg;
    const auto rgb = [](int32_t r, int32_t g, int32_t b) { return r + g * 256 + b * 65536; };
    // Colours every host user knows by name (the standard colours' black, red, green, blue,
    // yellow, magenta, cyan, light grey and grey; the pens' black and blue).
    const struct {
        int32_t col, rgb;
    } known[] = {{101, rgb(0, 0, 0)},     {102, rgb(255, 0, 0)},     {103, rgb(0, 255, 0)},
                 {104, rgb(0, 0, 255)},   {105, rgb(255, 255, 0)},   {106, rgb(255, 0, 255)},
                 {107, rgb(0, 255, 255)}, {115, rgb(192, 192, 192)}, {116, rgb(128, 128, 128)},
                 {2, rgb(0, 0, 0)},       {6, rgb(0, 0, 255)}};
    for (const auto& c : known)
        EXPECT_EQ(Access::ColToRGB(jg, c.col), c.rgb) << c.col;

    // Every number of the table is a 24-bit colour, and the pens are told apart from each other.
    std::vector<int32_t> pens;
    for (int32_t col = 1; col <= 116; col = col == 9 ? 101 : col + 1) {
        const int32_t value = Access::ColToRGB(jg, col);
        EXPECT_GE(value, 0) << col;
        EXPECT_LE(value, 0xFFFFFF) << col;
        if (col <= 9)
            pens.push_back(value);
    }
    std::sort(pens.begin(), pens.end());
    EXPECT_EQ(std::adjacent_find(pens.begin(), pens.end()), pens.end()) << "two pens alike";
    // Numbers outside the table have no colour.
    for (int32_t outside : {0, -1, 10, 100, 117, 1000})
        EXPECT_EQ(Access::ColToRGB(jg, outside), 0) << outside;
}

} // namespace
