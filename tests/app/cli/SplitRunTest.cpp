// The split through the run without the dialog, on real files: the output read back as the
// host reads it (everything it wrote is deleted, then the output is drawn) must be the
// selection with every line, circle and arc cut at the division points. The expected
// pieces are worked out here by hand, not by the division.
#include "app/cli/CommandRun.h"

#include "../division/DivisionTerms.h"
#include "TestFiles.h"

#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace split_run_test {

using vemo_test::ReadBytes;
using vemo_test::ScratchDir;
using vemo_test::ToProgramPath;
using vemo_test::WriteBytes;

struct Outcome {
    int code = -1;
    std::u16string out, err;
    std::vector<std::u16string> messages;
};

Outcome RunIn(const std::filesystem::path& folder, const app::DivisionOptions& options)
{
    Outcome run;
    run.code = app::RunWithoutDialog(
        options, ToProgramPath(folder), app::HostReplies::Written, [&](std::u16string_view t) { run.out += t; },
        [&](std::u16string_view t) { run.err += t; }, [&](std::u16string_view t) { run.messages.emplace_back(t); });
    return run;
}

app::DivisionOptions Split(app::DivisionOptions o)
{
    o.split = true;
    return o;
}

// The file's lines without their line ends.
std::vector<std::string> LinesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

// A selection as the host writes it: header, the host's current settings, then lines,
// circles, arcs and ellipse arcs, a text, a point, a curve and a solid in several groups
// and layers, with colours, line types and widths of their own.
std::string HostFile(bool bz)
{
    return std::string("\xEF\xBB\xBFhq\r\nhk 0\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nhzs 420 297\r\n") + (bz ? "bz\r\n" : "") +
           "lg0\r\nly0\r\nlc1\r\nlt1\r\n#\r\n"
           "lg1\r\nly2\r\nlc3\r\nlt1\r\nlw2\r\n"
           "0 0 100 0\r\n"                          // line: group 1, layer 2, colour 3, width 2
           "lg2\r\nly5\r\nlc5\r\nlt2\r\nlw0\r\n"
           "ci 50 50 10\r\n"                        // circle
           "ci 0 0 20 0 90 1 0\r\n"                 // quarter arc
           "lgA\r\nlyF\r\nlc6\r\nlt3\r\n"
           "ci 10 20 20 0 360 0.5 30\r\n"           // whole ellipse, tilted
           "ci 0 0 20 0 180 0.5 0\r\n"              // half an ellipse
           "cn3\r\nch 10 70 1 0 \"通り芯 X1\r\n"      // text
           "pn4\r\npt 5 5\r\n"                      // point
           "lg3\r\nly1\r\nlc2\r\nlt1\r\n"
           "pl\r\n0 -10 10 -10\r\n10 -10 10 0\r\n#\r\n" // a curve of two lines
           "lc10 255\r\nsl 0 0 1 0 0 1\r\n";        // solid
}

struct Attr {
    int lgrp, lay, col, ltp, wid;
    bool operator==(const Attr&) const = default;
};
Attr AttrOf(const JwwGaibu::TJwwEntAttr& a)
{
    return {a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid};
}
std::ostream& operator<<(std::ostream& os, const Attr& a)
{
    return os << "lg" << a.lgrp << " ly" << a.lay << " lc" << a.col << " lt" << a.ltp << " lw" << a.wid;
}

struct LinePiece {
    double x1, y1, x2, y2;
    Attr att;
};
struct ArcPiece {
    double cx, cy, r, sa, ea, h, ka;
    Attr att;
};

// The drawing the host ends up with: what it reads from the output (it has deleted the whole
// selection first, "hd").
JwwGaibu::TJGdata Drawn(const std::filesystem::path& file)
{
    JwwGaibu::TJGdata drawn;
    EXPECT_TRUE(drawn.OpenCommandFile(ToProgramPath(file)));
    return drawn;
}

// An angle in [0, 360).
double Turned(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

void ExpectLines(const JwwGaibu::TJGdata& drawn, const std::vector<LinePiece>& expected)
{
    ASSERT_EQ(drawn.Lines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& l = drawn.Lines()[i];
        const LinePiece& e = expected[i];
        EXPECT_NEAR(l.x1, e.x1, 1e-9) << i;
        EXPECT_NEAR(l.y1, e.y1, 1e-9) << i;
        EXPECT_NEAR(l.x2, e.x2, 1e-9) << i;
        EXPECT_NEAR(l.y2, e.y2, 1e-9) << i;
        EXPECT_EQ(AttrOf(l.att), e.att) << i;
    }
}

void ExpectArcs(const JwwGaibu::TJGdata& drawn, const std::vector<ArcPiece>& expected)
{
    ASSERT_EQ(drawn.Arcs().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& a = drawn.Arcs()[i];
        const ArcPiece& e = expected[i];
        EXPECT_NEAR(a.cx, e.cx, 1e-9) << i;
        EXPECT_NEAR(a.cy, e.cy, 1e-9) << i;
        EXPECT_NEAR(a.cr, e.r, 1e-9) << i;
        EXPECT_NEAR(Turned(a.sa + 1e-7), Turned(e.sa + 1e-7), 1e-6) << i; // 360 and 0 alike
        EXPECT_NEAR(Turned(a.ea + 1e-7), Turned(e.ea + 1e-7), 1e-6) << i;
        EXPECT_NEAR(a.he, e.h, 1e-12) << i;
        EXPECT_NEAR(a.ka, e.ka, 1e-12) << i;
        EXPECT_EQ(AttrOf(a.att), e.att) << i;
    }
}

const Attr kLineAttr{1, 2, 3, 1, 2}, kCircleAttr{2, 5, 5, 2, 0}, kEllipseAttr{10, 15, 6, 3, 0},
    kCurveAttr{3, 1, 2, 1, 0};

TEST(SplitRunTest, TheHostDrawsTheSelectionCutAtThePoints)
{
    for (const bool bz : {false, true}) {
        SCOPED_TRACE(bz ? "with bz" : "without bz");
        ScratchDir dir;
        const auto file = dir.path() / "JWC_TEMP.TXT";
        WriteBytes(file, HostFile(bz));
        JwwGaibu::TJGdata selected;
        ASSERT_TRUE(selected.OpenTempFile(ToProgramPath(file)));

        const Outcome run = RunIn(dir.path(), Split(app::EqualParts(4)));
        EXPECT_EQ(run.code, 0) << std::string(run.err.begin(), run.err.end());
        EXPECT_EQ(run.out, u"28 本に切断しました: " + ToProgramPath(file) + u"\n");
        EXPECT_TRUE(run.messages.empty());
        const std::vector<std::string> lines = LinesOf(ReadBytes(file).substr(3)); // after the BOM
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "hd");
        EXPECT_EQ(lines[1] == "bz", bz);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "bz"), bz ? 1 : 0);

        const JwwGaibu::TJGdata drawn = Drawn(file);
        // The line in quarters, the curve's two lines in quarters each.
        ExpectLines(drawn, {{0, 0, 25, 0, kLineAttr},
                            {25, 0, 50, 0, kLineAttr},
                            {50, 0, 75, 0, kLineAttr},
                            {75, 0, 100, 0, kLineAttr},
                            {0, -10, 2.5, -10, kCurveAttr},
                            {2.5, -10, 5, -10, kCurveAttr},
                            {5, -10, 7.5, -10, kCurveAttr},
                            {7.5, -10, 10, -10, kCurveAttr},
                            {10, -10, 10, -7.5, kCurveAttr},
                            {10, -7.5, 10, -5, kCurveAttr},
                            {10, -5, 10, -2.5, kCurveAttr},
                            {10, -2.5, 10, 0, kCurveAttr}});
        // No circle is left: it went as four quarter arcs from 0 degrees; the quarter arc
        // in four, the ellipse in four quarters of its parameter, the half ellipse too.
        EXPECT_TRUE(drawn.Circles().empty());
        std::vector<ArcPiece> arcs;
        for (int k = 0; k < 4; ++k)
            arcs.push_back({50, 50, 10, 90.0 * k, 90.0 * (k + 1), 1, 0, kCircleAttr});
        for (int k = 0; k < 4; ++k)
            arcs.push_back({0, 0, 20, 22.5 * k, 22.5 * (k + 1), 1, 0, kCircleAttr});
        for (int k = 0; k < 4; ++k)
            arcs.push_back({10, 20, 20, 90.0 * k, 90.0 * (k + 1), 0.5, 30, kEllipseAttr});
        for (int k = 0; k < 4; ++k)
            arcs.push_back({0, 0, 20, 45.0 * k, 45.0 * (k + 1), 0.5, 0, kEllipseAttr});
        ExpectArcs(drawn, arcs);

        // Everything else as it was selected, with its own attributes.
        ASSERT_EQ(drawn.Texts().size(), 1u);
        const auto& text = drawn.Texts()[0];
        const auto& was = selected.Texts()[0];
        EXPECT_EQ(text.st, was.st);
        EXPECT_EQ(std::tie(text.x1, text.y1, text.x2, text.y2, text.cn), std::tie(was.x1, was.y1, was.x2, was.y2, was.cn));
        // (a text or a point has no line type or width: the host's in force are read for it)
        EXPECT_EQ(std::tie(text.att.LGrp, text.att.Lay, text.att.Col), std::tie(was.att.LGrp, was.att.Lay, was.att.Col));
        ASSERT_EQ(drawn.Points().size(), 1u);
        EXPECT_EQ(std::tie(drawn.Points()[0].px, drawn.Points()[0].py), std::tie(selected.Points()[0].px, selected.Points()[0].py));
        const auto& point = drawn.Points()[0].att;
        const auto& pointWas = selected.Points()[0].att;
        EXPECT_EQ(std::tie(point.LGrp, point.Lay, point.Col), std::tie(pointWas.LGrp, pointWas.Lay, pointWas.Col));
        ASSERT_EQ(drawn.Solids3().size(), 1u);
        EXPECT_EQ(drawn.Solids3()[0].Color, 255);
        EXPECT_EQ(AttrOf(drawn.Solids3()[0].att), AttrOf(selected.Solids3()[0].att));
        EXPECT_EQ(drawn.EntN, 12 + 16 + 1 + 1 + 1);
    }
}

// The points of the same options without the split are exactly where the pieces meet.
TEST(SplitRunTest, PiecesMeetAtThePointsOfTheSameOptions)
{
    app::DivisionOptions pitch = vemo_test::Pitch(30);
    app::DivisionOptions spacing;
    spacing.mode = app::DivisionMode::MaxSpacing;
    spacing.maxSpacing = 7;
    app::DivisionOptions chains = app::EqualParts(3);
    chains.chains = true;
    app::DivisionOptions centred = vemo_test::Pitch(12);
    centred.from = app::PitchFrom::Centre;
    for (const app::DivisionOptions& o : {pitch, spacing, chains, centred}) {
        ScratchDir dir;
        const auto file = dir.path() / "JWC_TEMP.TXT";
        // Lines only (a chain of three, one on its own): their joints are the points.
        const std::string host = "hq\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\n#\r\nlg1\r\nly3\r\nlc2\r\nlt1\r\n"
                                 "0 0 40 0\r\n40 0 40 30\r\n40 30 100 30\r\n-50 -40 50 60\r\n";
        WriteBytes(file, host);
        ASSERT_EQ(RunIn(dir.path(), o).code, 0);
        std::vector<vemo_test::Point> points;
        for (const std::string& line : LinesOf(ReadBytes(file)))
            if (line.rfind("pt ", 0) == 0) {
                double x = 0, y = 0;
                ASSERT_EQ(std::sscanf(line.c_str(), "pt %lf %lf", &x, &y), 2);
                points.push_back({x, y});
            }
        ASSERT_FALSE(points.empty());

        WriteBytes(file, host);
        ASSERT_EQ(RunIn(dir.path(), Split(o)).code, 0);
        const JwwGaibu::TJGdata drawn = Drawn(file);
        // Every piece starts where the one before it ended or at an entity's start; the
        // starts that are no entity's start are the points, in order.
        const std::vector<vemo_test::Point> starts = {{0, 0}, {40, 0}, {40, 30}, {-50, -40}};
        std::vector<vemo_test::Point> joints;
        for (const auto& l : drawn.Lines()) {
            EXPECT_EQ(l.att.LGrp, 1);
            EXPECT_EQ(l.att.Lay, 3);
            const vemo_test::Point start{l.x1, l.y1};
            if (std::find(starts.begin(), starts.end(), start) == starts.end())
                joints.push_back(start);
        }
        if (o.chains) // the chain's own joints are points too (0 and 1 of 3 on 130)
            std::erase_if(points, [&](const vemo_test::Point& p) {
                return std::find(starts.begin(), starts.end(), p) != starts.end();
            });
        EXPECT_EQ(joints, points);
    }
}

TEST(SplitRunTest, RefusedWithTheHostsErrorAndNothingDeleted)
{
    struct Case {
        const char* name;
        std::string entities;
        app::DivisionOptions options;
        std::u16string message;
    };
    app::DivisionOptions ticks = Split(app::EqualParts(2));
    ticks.tick = 1;
    app::DivisionOptions ends = Split(app::EqualParts(2));
    ends.ends = true;
    app::DivisionOptions fine = Split(vemo_test::Pitch(0.001));
    const Case cases[] = {
        {"a block", "0 0 10 0\r\nBL 5 5 \"柱\r\n", Split(app::EqualParts(2)),
         u"ブロック（1 個）は書き戻せないため切断できません。選択から外してください"},
        {"a line of no length", "0 0 10 0\r\n3 3 3 3\r\n", Split(app::EqualParts(2)),
         u"長さ 0 の線（1 個）は書き戻せないため切断できません。選択から外してください"},
        {"ticks", "0 0 10 0\r\n", ticks, u"目盛り線では切断できません。「点の代わりに目盛り線を引く」を外してください"},
        {"end points", "0 0 10 0\r\n", ends, u"端点の点では切断できません。「端点にも点を置く」を外してください"},
        {"too many pieces", "0 0 10.0005 0\r\n", fine,
         u"分割点が多すぎます: 1 つの図形が 10001 本に分かれます（10000 本まで）。分割数やピッチを見直してください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const auto file = dir.path() / "JWC_TEMP.TXT";
        WriteBytes(file, "hq\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\n#\r\n" + c.entities);
        const Outcome run = RunIn(dir.path(), c.options);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.messages.empty()); // the host says it, not a box of Vemo's
        EXPECT_EQ(run.err, u"vemo: " + c.message + u"\n");
        const std::string bytes = ReadBytes(file);
        EXPECT_EQ(bytes.find("hd"), std::string::npos);
        EXPECT_EQ(LinesOf(bytes).size(), 1u);
        EXPECT_EQ(bytes.substr(0, 2), "he");

        // Quiet: the console only, the file as it was.
        WriteBytes(file, "hq\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\n#\r\n" + c.entities);
        std::u16string err;
        EXPECT_EQ(app::RunWithoutDialog(c.options, ToProgramPath(dir.path()), app::HostReplies::None,
                                        [](std::u16string_view) {}, [&](std::u16string_view t) { err += t; }, nullptr),
                  2);
        EXPECT_EQ(err, u"vemo: " + c.message + u"\n");
        EXPECT_EQ(ReadBytes(file), "hq\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\n#\r\n" + c.entities);
    }
}

TEST(SplitRunTest, WhatCannotBeCutGoesBackWhole)
{
    ScratchDir dir;
    const auto file = dir.path() / "JWC_TEMP.TXT";
    // A line too short for pieces (but one the writer sends), a circle a pitch puts one
    // point on (still closed), and a line that is cut.
    WriteBytes(file, "hq\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\n#\r\n0 0 5e-10 0\r\nci 0 0 1\r\n0 0 30 0\r\n");
    const Outcome run = RunIn(dir.path(), Split(vemo_test::Pitch(10)));
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, u"3 本に切断しました（切断しなかった線・円・弧 2）: " + ToProgramPath(file) + u"\n");
    const JwwGaibu::TJGdata drawn = Drawn(file);
    ExpectLines(drawn, {{0, 0, 5e-10, 0, {0, 0, 1, 1, 0}},
                        {0, 0, 10, 0, {0, 0, 1, 1, 0}},
                        {10, 0, 20, 0, {0, 0, 1, 1, 0}},
                        {20, 0, 30, 0, {0, 0, 1, 1, 0}}});
    ASSERT_EQ(drawn.Circles().size(), 1u);
    EXPECT_EQ(drawn.Circles()[0].cr, 1);
}

} // namespace split_run_test
