// Entity commands: exact lines, and degenerate geometry refused at the 1e-10 tolerance.
#include "JwwGaibu.h"
#include "SentLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using JwwGaibu::TJGdata;
using vemo_test::Lines;
using vemo_test::SentLines;

using vemo_test::RunCases;

// Two points coincide when both coordinates differ by less than 1e-10; a difference of exactly
// 1e-10 in either coordinate keeps the line. Numbers use an upper-case E, so 2e-10 goes out as
// 2E-10.
TEST(EntityCommands, LinesCirclesAndArcs)
{
    // A radius of 1e-10 or less, including zero and negatives, is refused. The literal 1e-10
    // counts as at the tolerance, while 1.0000000001e-10 passes. An arc is also refused when its
    // sixth number lies within 1e-10 of zero in either sign. Arc angles are not normalised, so
    // -400 goes out as -400.
    RunCases({
        {"a line is its four numbers", [](TJGdata& jg) { jg.S_Line(0, 0, 2e-10, 0); }, {u"0 0 2E-10 0"}},
        {"points closer than 1e-10 coincide",
         [](TJGdata& jg) { jg.S_Line(0, 0, 5e-11, 5e-11); jg.S_Line(1, 1, 1, 1); }, {}},
        {"points exactly 1e-10 apart do not coincide",
         [](TJGdata& jg) { jg.S_Line(0, 0, 1e-10, 0); }, {u"0 0 1E-10 0"}},
        {"one coordinate apart is enough", [](TJGdata& jg) { jg.S_Line(3, 4, 3, 4.5); }, {u"3 4 3 4.5"}},
        {"no suppression", [](TJGdata& jg) { jg.S_Line(0, 0, 1, 0); jg.S_Line(0, 0, 1, 0); },
         {u"0 0 1 0", u"0 0 1 0"}},
        {"a radius of 1e-10 or less is zero",
         [](TJGdata& jg) { jg.S_Circle(0, 0, 0); jg.S_Circle(0, 0, 5e-11); jg.S_Circle(0, 0, -5); }, {}},
        {"circle", [](TJGdata& jg) { jg.S_Circle(1.5, -2, 2e-10); }, {u"ci 1.5 -2 2E-10"}},
        {"a radius written as 1e-10 is at the tolerance, a hair more is not",
         [](TJGdata& jg) { jg.S_Circle(0, 0, 1e-10); jg.S_Circle(0, 0, 1.0000000001e-10); },
         {u"ci 0 0 1.0000000001E-10"}},
        {"arc with zero flatness is refused",
         [](TJGdata& jg) { jg.S_Arc(0, 0, 1, 0, 90, 0, 0); jg.S_Arc(0, 0, 1, 0, 90, -5e-11, 0);
                           jg.S_Arc(0, 0, 0, 0, 90, 1, 0); }, {}},
        {"arc angles go out as given; negative flatness is sent",
         [](TJGdata& jg) { jg.S_Arc(1, 2, 3, 90, 90, -1, 0); jg.S_Arc(0, 0, 5, -30, -400, 0.5, 12.5); },
         {u"ci 1 2 3 90 90 -1 0", u"ci 0 0 5 -30 -400 0.5 12.5"}},
    });
}

// S_PLineSet only buffers a segment. S_PLine sends nothing for an empty buffer, a lone segment as
// a plain line, and two or more segments between pl and #. Even when every stored segment
// coincides and is dropped, the pl and # brackets are still sent.
TEST(EntityCommands, PolylineBuffer)
{
    RunCases({
        {"brackets alone", [](TJGdata& jg) { jg.S_PLineStart(); jg.S_PLineEnd(); }, {u"pl", u"#"}},
        {"empty buffer sends nothing", [](TJGdata& jg) { jg.S_PLine(); }, {}},
        {"one segment is a single line",
         [](TJGdata& jg) { jg.S_PLineSet(0, 0, 1, 0); jg.S_PLine(); }, {u"0 0 1 0"}},
        {"dropped segments keep their brackets",
         [](TJGdata& jg) { jg.S_PLineSet(1, 1, 1, 1); jg.S_PLineSet(2, 2, 2, 2); jg.S_PLine(); },
         {u"pl", u"#"}},
        {"sent twice without reset, then nothing after reset",
         [](TJGdata& jg) { jg.S_PLineSet(0, 0, 1, 0); jg.S_PLineSet(1, 0, 1, 1); jg.S_PLine(); jg.S_PLine();
                           // S_PLine leaves the buffer as it is, so the second call repeats the
                           // whole polyline; S_PLineReset empties it.
                           jg.S_PLineReset(); jg.S_PLine(); },
         {u"pl", u"0 0 1 0", u"1 0 1 1", u"#", u"pl", u"0 0 1 0", u"1 0 1 1", u"#"}},
    });

    // t_PLineN and t_PLine grow by one per S_PLineSet, here up to 3, and S_PLineReset takes them
    // back to 0 and empty.
    TJGdata jg;
    for (int i = 1; i <= 3; ++i) {
        jg.S_PLineSet(i, 0, i + 1, 0);
        EXPECT_EQ(jg.t_PLineN, i);
        EXPECT_EQ(jg.t_PLine.size(), static_cast<size_t>(i)); // one element per segment
    }
    jg.S_PLineReset();
    EXPECT_EQ(jg.t_PLineN, 0);
    EXPECT_TRUE(jg.t_PLine.empty());
}

TEST(EntityCommands, TextKeywordsAndTwoLineForm)
{
    // Keywords for numbers 0 to 9; -1 and 10 fall outside and take ch. Each text goes out as two
    // lines: the keyword with four numbers and an opening quote, then the text itself.
    const char16_t* keywords[] = {u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
    for (int no = -1; no <= 10; ++no) {
        TJGdata jg;
        jg.S_Text(no, 1, 2, 1, 0, u"x");
        const std::u16string keyword = (no >= 0 && no <= 9) ? keywords[no] : u"ch";
        EXPECT_EQ(SentLines(jg), (Lines{keyword + u" 1 2 1 0 \"", u"x"})) << no;
    }

    // A text that is empty or made only of spaces, the full-width space, tabs or line breaks is
    // refused. Otherwise spaces and quotes stay. CR LF becomes one space and a lone CR or LF one
    // each, so LF CR gives two.
    RunCases({
        {"blank texts are refused",
         [](TJGdata& jg) { jg.S_Text(0, 0, 0, 1, 0, u"\u3000 "); jg.S_Text(0, 0, 0, 1, 0, u"");
                           jg.S_Text(0, 0, 0, 1, 0, u"\t\r\n"); }, {}},
        {"the text keeps its spaces and quotes",
         [](TJGdata& jg) { jg.S_Text(0, 0, 0, 1, 0, u" A"); jg.S_Text(0, 0, 0, 1, 0, u"say \"hi\" "); },
         {u"ch 0 0 1 0 \"", u" A", u"ch 0 0 1 0 \"", u"say \"hi\" "}},
        {"a zero direction is refused, any other sent",
         [](TJGdata& jg) { jg.S_Text(0, 0, 0, 0, 0, u"a"); jg.S_Text(0, 0, 0, 5e-11, -5e-11, u"a");
                           // The fourth and fifth numbers form a direction, refused when both lie
                           // within 1e-10 of zero, as 5e-11 and -5e-11 do.
                           jg.S_Text(0, 0, 0, 0, 1, u"a"); },
         {u"ch 0 0 0 1 \"", u"a"}},
        {"line breaks inside a text become spaces",
         [](TJGdata& jg) { jg.S_Text(0, 0, 0, 1, 0, u"a\r\nb\rc\nd\n\re"); },
         {u"ch 0 0 1 0 \"", u"a b c d  e"}},
    });
}

// S_Dim sends msg, the two end points, a cs header made from the fifth to eighth numbers, and the
// text. A blank text becomes the length: (0,0) to (3,4) gives 5, and (0,0) to (1,1) gives the
// square root of 2 rounded to ten decimals.
TEST(EntityCommands, Dimensions)
{
    // A coinciding line or a zero header direction refuses all four lines, not only the text.
    RunCases({
        {"a blank text is the line's length",
         [](TJGdata& jg) { jg.S_Dim(0, 0, 3, 4, 0, 1, 1, 0, u" "); },
         {u"msg", u"0 0 3 4", u"cs 0 1 1 0 \"", u"5"}},
        {"the length is rounded to ten decimals",
         [](TJGdata& jg) { jg.S_Dim(0, 0, 1, 1, 0, 0, 1, 1, u""); },
         {u"msg", u"0 0 1 1", u"cs 0 0 1 1 \"", u"1.4142135624"}},
        {"a given text is sent verbatim, line breaks aside",
         [](TJGdata& jg) { jg.S_Dim(0, 0, 10, 0, 5, 1, 1, 0, u" 10 mm\r\n(ref)"); },
         {u"msg", u"0 0 10 0", u"cs 5 1 1 0 \"", u" 10 mm (ref)"}},
        {"a coinciding line or a zero text direction is refused",
         [](TJGdata& jg) { jg.S_Dim(0, 0, 5e-11, 0, 0, 0, 1, 0, u"a"); jg.S_Dim(0, 0, 1, 0, 0, 0, 0, 0, u"a"); },
         {}},
    });
}

// sl carries four or six numbers. Three corners are refused when any two of them coincide.
TEST(EntityCommands, CornerSolids)
{
    RunCases({
        {"two and three corners",
         [](TJGdata& jg) { jg.S_Solid2(0, 0, 1, 1); jg.S_Solid3(0, 0, 1, 0, 0, 1); },
         {u"sl 0 0 1 1", u"sl 0 0 1 0 0 1"}},
        {"coinciding corners are refused",
         [](TJGdata& jg) { jg.S_Solid2(1, 1, 1, 1); jg.S_Solid3(0, 0, 0, 0, 0, 1); jg.S_Solid3(0, 0, 1, 0, 1, 0);
                           jg.S_Solid3(0, 0, 1, 0, 5e-11, 0); }, {}},
        {"collinear corners are not tested", [](TJGdata& jg) { jg.S_Solid3(0, 0, 1, 0, 2, 0); },
         {u"sl 0 0 1 0 2 0"}},
    });

    // The four-corner reduction: first matching pair decides.
    struct Reduction {
        const char* name;
        double p[8];
        Lines expected;
    };
    // Pairs are tried in the order p1=p2, p1=p3, p1=p4, p2=p3, p2=p4, p3=p4. A diagonal pair,
    // p1=p3 or p2=p4, refuses the solid, while any other pair drops its later corner. With three
    // corners equal, p1=p2 matches first, and the remaining (0,0), (1,1), (1,1) coincide, so
    // nothing goes out.
    const Reduction reductions[] = {
        {"none", {0, 0, 1, 0, 1, 1, 0, 1}, {u"sl 0 0 1 0 1 1 0 1"}},
        {"p1 = p2", {0, 0, 0, 0, 1, 1, 0, 1}, {u"sl 0 0 1 1 0 1"}},
        {"p1 = p3", {0, 0, 1, 0, 0, 0, 0, 1}, {}},
        {"p1 = p4", {0, 0, 1, 0, 1, 1, 0, 0}, {u"sl 0 0 1 0 1 1"}},
        {"p2 = p3", {0, 0, 1, 0, 1, 0, 0, 1}, {u"sl 0 0 1 0 0 1"}},
        {"p2 = p4", {0, 0, 1, 0, 1, 1, 1, 0}, {}},
        {"p3 = p4", {0, 0, 1, 0, 1, 1, 1, 1}, {u"sl 0 0 1 0 1 1"}},
        {"three corners equal", {0, 0, 0, 0, 1, 1, 1, 1}, {}},
    };
    for (const Reduction& r : reductions) {
        SCOPED_TRACE(r.name);
        TJGdata jg;
        jg.S_Solid4(r.p[0], r.p[1], r.p[2], r.p[3], r.p[4], r.p[5], r.p[6], r.p[7]);
        EXPECT_EQ(SentLines(jg), r.expected);
    }
}

// sc accepts codes 0, 5, 100 and -1, and se only 0 and 100; any other code refuses the command. A
// radius of zero or less, or a fourth number within 1e-10 of zero, refuses either command.
TEST(EntityCommands, CircularAndRingSolids)
{
    RunCases({
        {"sc takes codes 0, 5, 100 and -1",
         [](TJGdata& jg) { for (int cod : {0, 5, 100, -1, 1, 2, -2}) jg.S_SolidC(0, 0, 2, 1, 0, 0, 90, cod); },
         {u"sc 0 0 2 1 0 0 90 0", u"sc 0 0 2 1 0 0 90 5", u"sc 0 0 2 1 0 0 90 100",
          u"sc 0 0 2 1 0 0 90 -1"}},
        {"se takes codes 0 and 100",
         [](TJGdata& jg) { for (int cod : {0, 100, 5, -1}) jg.S_SolidD(1, 2, 3, 0.5, 10, 20, 30, cod); },
         {u"se 1 2 3 0.5 10 20 30 0", u"se 1 2 3 0.5 10 20 30 100"}},
        {"zero radius or flatness is refused",
         [](TJGdata& jg) { jg.S_SolidC(0, 0, 0, 1, 0, 0, 0, 0); jg.S_SolidC(0, 0, 1, 1e-11, 0, 0, 0, 0);
                           jg.S_SolidD(0, 0, -1, 1, 0, 0, 0, 0); jg.S_SolidD(0, 0, 1, 0, 0, 0, 0, 0); },
         {}},
        {"rings need an inner radius clearly inside",
         [](TJGdata& jg) { jg.S_SolidO(0, 0, 2, 1, 0, 0, 0, 2); jg.S_SolidO(0, 0, 2, 1, 0, 0, 0, 2 - 5e-11);
                           // A ring's last number must be above 0 and below the radius by more
                           // than 1e-10. Against radius 2, the values 2, 2 - 5e-11, 0 and 3 are
                           // refused, and a zero fourth number is refused too. A negative fourth
                           // number still passes for sg.
                           jg.S_SolidO(0, 0, 2, 1, 0, 0, 0, 0); jg.S_SolidO(0, 0, 2, 0, 0, 0, 0, 1);
                           jg.S_SolidG(0, 0, 2, 1, 0, 0, 0, 3);
                           jg.S_SolidO(0, 0, 2, 1, 0, 0, 360, 1.9); jg.S_SolidG(0, 0, 2, -1, 45, 0, 0, 1); },
         {u"so 0 0 2 1 0 0 360 1.9", u"sg 0 0 2 -1 45 0 0 1"}},
    });
}

} // namespace

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max(); // its 15 digits round past it

// A number the host cannot read back refuses its whole command, in any place of it, as
// degenerate geometry does: NaN, the infinities, and values whose 15 digits round beyond
// the largest double. A value just inside goes out.
TEST(EntityCommands, NumbersTheHostCannotReadRefuseTheirCommand)
{
    RunCases({
        {"points, marks, lines", [](TJGdata& jg) {
             jg.S_Ten(kNan, 0); jg.S_Ten(0, kInf); jg.S_Ten(kMax, 0); jg.S_Ten(-kMax, 0);
             jg.S_Mark(0, 0, 1, kNan, 1); jg.S_Line(0, 0, -kInf, 1); jg.S_Line(0, kMax, 1, 1); },
         {}},
        {"circles, arcs, solids", [](TJGdata& jg) {
             jg.S_Circle(0, 0, kInf); jg.S_Circle(kNan, 0, 1); jg.S_Arc(0, 0, 1, 0, kInf, 1, 0);
             jg.S_Arc(0, 0, 1, 0, 90, 1, kNan); jg.S_Solid2(0, 0, kMax, 1);
             jg.S_Solid3(0, 0, 1, 0, 0, kNan); jg.S_Solid4(0, 0, 1, 0, 1, 1, 0, kInf);
             jg.S_SolidC(0, 0, 1, 1, 0, kNan, 360, 0); jg.S_SolidO(0, 0, kInf, 1, 0, 0, 360, 1); },
         {}},
        {"texts and dimensions send none of their lines", [](TJGdata& jg) {
             jg.S_Text(0, kNan, 0, 1, 0, u"a"); jg.S_Text(0, 0, 0, kInf, 0, u"a");
             jg.S_Dim(0, 0, kMax, 0, 0, 0, 1, 0, u"x"); jg.S_Dim(0, 0, 1, 0, 0, kNan, 1, 0, u"x"); },
         {}},
        {"free-size text kind and area: nothing sent, nothing counted as sent", [](TJGdata& jg) {
             // The refused S_Mjs is not recorded, so the later kind 0 call still goes out as the
             // first. S_Area with a NaN AreaX2 sends nothing.
             jg.S_Mjs(0, kInf, 2, 0, 1, 0); jg.AreaX2 = kNan; jg.S_Area(); jg.S_Mjs(0, 2, 2, 0, 1, 0); },
         {u"cn0 2 2 0 1"}},
        {"just inside the range, and the smallest numbers", [](TJGdata& jg) {
             // 1.79769313486231e308 stays below the largest double. 5e-324, the smallest
             // subnormal, prints with 15 digits as 4.94065645841247E-324, and -0.0 prints as 0.
             jg.S_Ten(1.79769313486231e308, -1.79769313486231e308); jg.S_Ten(5e-324, -0.0); },
         {u"pt 1.79769313486231E308 -1.79769313486231E308", u"pt 4.94065645841247E-324 0"}},
    });
}

} // namespace
