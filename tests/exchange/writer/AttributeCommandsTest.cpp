// Attribute commands: exact lines, change suppression, send flags and cross effects.
#include "JwwGaibu.h"
#include "AttributesInForce.h"
#include "SentLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

namespace {

using JwwGaibu::TJGdata;
using vemo_test::Lines;
using vemo_test::SentLines;

using vemo_test::RunCases;

// Group and layer go out as lg and ly with one upper-case hex digit and no padding, so 10 gives
// lgA and 15 gives lyF. A value equal to the last one sent is suppressed, but the very first goes
// out even when it equals the default 0. A group change makes the next S_Lay send its layer again.
TEST(AttributeCommands, GroupAndLayerInHexadecimal)
{
    // In the refusal case lg3 and ly2 go out. Then 16, -1, 300 and -16 are refused and leave 3 and
    // 2 in force, so the repeated S_LGrp(3) and S_Lay(2) are suppressed, the second 16 is refused
    // again, and only ly4 follows.
    RunCases({
        {"first group goes out although unchanged, the second not",
         [](TJGdata& jg) { jg.S_LGrp(0); jg.S_LGrp(0); }, {u"lg0"}},
        {"upper-case hex without leading zeros",
         [](TJGdata& jg) { jg.S_LGrp(10); jg.S_Lay(15); }, {u"lgA", u"lyF"}},
        {"outside 0..15 refused: nothing sent, the group and layer in force stay",
         [](TJGdata& jg) { jg.S_LGrp(3); jg.S_Lay(2); jg.S_LGrp(16); jg.S_LGrp(-1); jg.S_Lay(300);
                           jg.S_Lay(-16); jg.S_LGrp(3); jg.S_Lay(2); jg.S_LGrp(16); jg.S_Lay(4); },
         {u"lg3", u"ly2", u"ly4"}},
        {"a group change sends the unchanged layer again",
         [](TJGdata& jg) { jg.S_LGrp(3); jg.S_Lay(2); jg.S_LGrp(4); jg.S_Lay(2); jg.S_Lay(2); },
         {u"lg3", u"ly2", u"lg4", u"ly2"}},
        {"an unchanged group does not touch the layer",
         [](TJGdata& jg) { jg.S_LGrp(3); jg.S_Lay(2); jg.S_LGrp(3); jg.S_Lay(2); },
         {u"lg3", u"ly2"}},
    });
}

// The second argument is the mode. Mode 0 sends the number as given. Mode 1 maps a compact code to
// a host number: colour 10 becomes 101, line types 19 and 10 become 31 and 11, and point colour 25
// becomes 116.
TEST(AttributeCommands, ColourLineTypeAndPointColour)
{
    // In mode 1 a colour or point colour of 0, or the line type -3, stands for CurCol or CurLtp,
    // so with CurCol 7 both lc and pn carry 7. Suppression compares the converted number, which is
    // why S_Col(101, 0) after S_Col(10, 1) sends nothing.
    RunCases({
        {"host numbers pass unchanged in mode 0",
         [](TJGdata& jg) { jg.S_Col(5, 0); jg.S_Col(5, 0); jg.S_Ltp(12, 0); jg.S_PCol(3, 0); },
         {u"lc5", u"lt12", u"pn3"}},
        {"mode 1 converts compact codes",
         [](TJGdata& jg) { jg.S_Col(10, 1); jg.S_Ltp(19, 1); jg.S_Ltp(10, 1); jg.S_PCol(25, 1); },
         {u"lc101", u"lt31", u"lt11", u"pn116"}},
        {"mode 1 code 0 is the host's current setting",
         [](TJGdata& jg) { jg.CurCol = 7; jg.CurLtp = 4; jg.S_Col(0, 1); jg.S_Ltp(-3, 1); jg.S_PCol(0, 1); },
         {u"lc7", u"lt4", u"pn7"}},
        {"a converted value equal to the last one is suppressed",
         [](TJGdata& jg) { jg.S_Col(10, 1); jg.S_Col(101, 0); }, {u"lc101"}},
        {"first point colour goes out although it is the default",
         [](TJGdata& jg) { jg.S_PCol(1, 0); jg.S_PCol(1, 0); }, {u"pn1"}},
    });
}

// S_CurAttr sends CurLGrp, CurLay, CurCol and CurLtp as host numbers through the usual
// suppression, and sends CurWid only when WidF is set. In the second case lg0 and ly0 go out as
// firsts and the repeated call sends nothing. S_Col with Red then puts lc8 in force, so the third
// call sends lc101 again.
TEST(AttributeCommands, TheHostsCurrentSettingsInOneCall)
{
    RunCases({
        {"group, layer, colour and line type; no width for a host that writes none",
         [](TJGdata& jg) { jg.CurLGrp = 10; jg.CurLay = 3; jg.CurCol = 5; jg.CurLtp = 2; jg.CurWid = 4;
                           jg.S_CurAttr(); },
         {u"lgA", u"ly3", u"lc5", u"lt2"}},
        {"with the width; host numbers, never converted; unchanged ones not sent again",
         [](TJGdata& jg) { jg.WidF = true; jg.CurCol = 101; jg.CurLtp = 31; jg.CurWid = 7;
                           jg.S_CurAttr(); jg.S_CurAttr(); jg.S_Col(JwwGaibu::Colour::Red, JwwGaibu::Mode::Host);
                           jg.S_CurAttr(); },
         {u"lg0", u"ly0", u"lc101", u"lt31", u"lw7", u"lc8", u"lc101"}},
        {"named values wherever a number is taken",
         [](TJGdata& jg) { jg.S_Col(JwwGaibu::Colour::SxfOrange, JwwGaibu::Mode::Host);
                           jg.S_Ltp(JwwGaibu::LineType::Chain1, JwwGaibu::Mode::Compact);
                           jg.S_PCol(JwwGaibu::Colour::Auxiliary, JwwGaibu::Mode::Host);
                           jg.S_Text(JwwGaibu::Keyword::Cs, 0, 0, 1, 0, u"a"); },
         {u"lc111", u"lt5", u"pn9", u"cs 0 0 1 0 \"", u"a"}},
    });
}

// The names say how the host draws each colour: they must agree with its RGB table.
TEST(AttributeCommands, ColourNamesMatchTheirRgbValues)
{
    using C = JwwGaibu::Colour;
    // Red fills the low byte, green the middle one and blue the high one, so rgb(255, 0, 128) is
    // 255 + 128 * 65536 = 8388863.
    const auto rgb = [](int32_t r, int32_t g, int32_t b) { return r + g * 256 + b * 65536; };
    const std::pair<C, int32_t> cases[] = {
        {C::Cyan, rgb(0, 192, 192)}, {C::Black, rgb(0, 0, 0)}, {C::Green, rgb(0, 192, 0)},
        {C::Yellow, rgb(192, 192, 0)}, {C::Magenta, rgb(192, 0, 192)}, {C::Blue, rgb(0, 0, 255)},
        {C::Teal, rgb(0, 128, 128)}, {C::Red, rgb(255, 0, 128)}, {C::Auxiliary, rgb(255, 128, 255)},
        {C::SxfRed, rgb(255, 0, 0)}, {C::SxfGreen, rgb(0, 255, 0)}, {C::SxfBlue, rgb(0, 0, 255)},
        {C::SxfYellow, rgb(255, 255, 0)}, {C::SxfMagenta, rgb(255, 0, 255)},
        {C::SxfCyan, rgb(0, 255, 255)}, {C::SxfDeepPink, rgb(192, 0, 128)},
        {C::SxfBrown, rgb(192, 128, 64)}, {C::SxfOrange, rgb(255, 128, 0)},
        {C::SxfLightGreen, rgb(128, 192, 128)}, {C::SxfLightBlue, rgb(0, 128, 255)},
        {C::SxfLavender, rgb(128, 64, 255)}, {C::SxfLightGray, rgb(192, 192, 192)},
        {C::SxfDarkGray, rgb(128, 128, 128)}, {C::SxfBlack, rgb(0, 0, 0)},
        {C::SxfWhite, rgb(0, 0, 0)}, // the table gives black
    };
    for (const auto& [colour, value] : cases) {
        TJGdata jg;
        jg.A_Col(colour, JwwGaibu::Mode::Host);
        EXPECT_EQ(jg.aCol, value) << JwwGaibu::Number(colour);
    }
}

// S_SCol sends lc10 with its value and makes 10 the line colour in force. A later S_Col(5, 0)
// therefore differs and goes out again, while S_Col(10, 0) is suppressed. A repeated solid value
// is suppressed, but it is sent again after a line colour has come in between.
TEST(AttributeCommands, SolidColourAndLineColourShareTheHostColour)
{
    // S_SColRGB(0, 0, 255) packs to 255 * 65536 = 16711680. Both (300, 0, 0) and (0, -1, 0) pack
    // to 0, so the second is suppressed. Through S_SCol, 16777216 becomes 0 and goes out as lc10
    // 0, and the -5 and 0 after it are suppressed.
    RunCases({
        {"solid colour makes the line colour 10; the old colour goes out again",
         [](TJGdata& jg) { jg.S_Col(5, 0); jg.S_SCol(0); jg.S_Col(5, 0); },
         {u"lc5", u"lc10 0", u"lc5"}},
        {"the same solid colour twice, then again after a line colour",
         [](TJGdata& jg) { jg.S_SCol(255); jg.S_SCol(255); jg.S_Col(5, 0); jg.S_SCol(255); },
         {u"lc10 255", u"lc5", u"lc10 255"}},
        {"RGB components packed, each outside 0..255 taken as 0",
         [](TJGdata& jg) { jg.S_SColRGB(255, 0, 0); jg.S_SColRGB(0, 0, 255); jg.S_SColRGB(300, 0, 0);
                           jg.S_SColRGB(0, -1, 0); },
         {u"lc10 255", u"lc10 16711680", u"lc10 0"}},
        {"a value beyond 24 bits is 0",
         [](TJGdata& jg) { jg.S_SCol(16777215); jg.S_SCol(16777216); jg.S_SCol(-5); jg.S_SCol(0); },
         {u"lc10 16777215", u"lc10 0"}},
        {"after a solid colour, line colour 10 is suppressed",
         [](TJGdata& jg) { jg.S_SCol(7); jg.S_Col(10, 0); }, {u"lc10 7"}},
    });
}

TEST(AttributeCommands, WidthOnlyForHostsThatWriteWidths)
{
    TJGdata jg;
    jg.S_Init();
    jg.S_Wid(5);
    EXPECT_TRUE(SentLines(jg).empty());
    // Nothing stored and nothing used up: entities keep width 0, and the first width sent
    // to a host that does write them goes out.
    EXPECT_EQ(vemo_test::AttributesInForce(jg).line.Wid, 0);
    jg.WidF = true;
    jg.S_Wid(0);
    EXPECT_EQ(SentLines(jg), Lines{u"lw0"});

    // Widths run from 0 to 30000, -1 takes CurWid, and any other value outside the range becomes
    // 0. With CurWid 3 the calls give lw3, then lw0 for 30001, nothing for the repeated 0,
    // lw30000, and lw0 for -2.
    RunCases({
        {"-1 is the host's width; out of range is 0",
         [](TJGdata& jg) { jg.WidF = true; jg.CurWid = 3; jg.S_Wid(-1); jg.S_Wid(30001); jg.S_Wid(0);
                           jg.S_Wid(30000); jg.S_Wid(-2); },
         {u"lw3", u"lw0", u"lw30000", u"lw0"}},
        {"first width goes out although it is the default",
         [](TJGdata& jg) { jg.WidF = true; jg.S_Wid(0); jg.S_Wid(0); }, {u"lw0"}},
    });
}

// Kinds 1 to 10 send only cnN, while kind 0 also sends three sizes and a colour. A kind outside
// 0..10 is replaced by CurMjs, and when that is 0 the sizes and colour come from CurMjsW, CurMjsH,
// CurMjsD and CurMjsC. Kind 0 goes out again when any size or the colour changes.
TEST(AttributeCommands, TextKindSizesAndColour)
{
    RunCases({
        {"out-of-range kind is the host's kind",
         [](TJGdata& jg) { jg.CurMjs = 3; jg.S_Mjs(11, 9, 9, 9, 9, 0); }, {u"cn3"}},
        {"out-of-range kind with host kind 0 takes the host's sizes and colour",
         [](TJGdata& jg) { jg.CurMjs = 0; jg.CurMjsW = 2.5; jg.CurMjsH = 3; jg.CurMjsD = 0.5;
                           jg.CurMjsC = 4; jg.S_Mjs(-1, 9, 9, 9, 9, 0); },
         {u"cn0 2.5 3 0.5 4"}},
        {"sizes do not count for kinds 1 to 10",
         [](TJGdata& jg) { jg.S_Mjs(2, 5, 5, 1, 3, 0); jg.S_Mjs(2, 1, 1, 0, 1, 0); }, {u"cn2"}},
        {"kind 0 is compared by every size and its colour",
         [](TJGdata& jg) { jg.S_Mjs(0, 3, 3, 0.5, 2, 0); jg.S_Mjs(0, 3, 3, 0.5, 2, 0);
                           jg.S_Mjs(0, 3, 3, 0.25, 2, 0); jg.S_Mjs(0, 3, 3, 0.25, 6, 0); },
         {u"cn0 3 3 0.5 2", u"cn0 3 3 0.25 2", u"cn0 3 3 0.25 6"}},
        {"mode 1 converts the text colour",
         [](TJGdata& jg) { jg.S_Mjs(0, 1, 1, 0, 10, 1); }, {u"cn0 1 1 0 101"}},
        {"kind 10 after kind 1",
         [](TJGdata& jg) { jg.S_Mjs(1, 0, 0, 0, 0, 0); jg.S_Mjs(10, 0, 0, 0, 0, 0); }, {u"cn1", u"cn10"}},
    });
}

// A kind 1 to 10 call keeps the kind 0 sizes and colour: ExplicitTextSizes on the second writer
// still reads 4, 5, 1 and colour 3 after the call with 9s.
TEST(AttributeCommands, KindOneToTenLeavesTheStoredSizesAlone)
{
    TJGdata jg;
    jg.S_Init();
    jg.S_Mjs(0, 4, 5, 1, 3, 0);
    jg.S_Mjs(2, 9, 9, 9, 9, 0);
    // Back to kind 0 with the sizes last sent: the kind changed, so it goes out.
    jg.S_Mjs(0, 4, 5, 1, 3, 0);
    EXPECT_EQ(SentLines(jg), (Lines{u"cn0 4 5 1 3", u"cn2", u"cn0 4 5 1 3"}));

    TJGdata kept;
    kept.S_Init();
    kept.S_Mjs(0, 4, 5, 1, 3, 0);
    kept.S_Mjs(2, 9, 9, 9, 9, 0);
    const auto t = vemo_test::ExplicitTextSizes(kept);
    EXPECT_EQ(std::tie(t.mw, t.mh, t.md, t.att.Col), std::tuple(4.0, 5.0, 1.0, 3));
}

// Base points outside 0..8 become 0 before the comparison. So 0 sends cc0, 12 maps to 0 and is
// suppressed, 3 sends cc3, 9 maps to 0 and is sent, and 8 sends cc8.
TEST(AttributeCommands, BasePointAndFont)
{
    // Fonts go out as cn"$ followed by the name. An empty name or <> takes CurFont, so after the
    // first empty call, <> and the same name are suppressed. With CurFont empty nothing is sent or
    // recorded. A CR LF pair becomes one space.
    RunCases({
        {"base point outside 0..8 is 0, compared after that",
         [](TJGdata& jg) { jg.S_Mbs(0); jg.S_Mbs(12); jg.S_Mbs(3); jg.S_Mbs(9); jg.S_Mbs(8); },
         {u"cc0", u"cc3", u"cc0", u"cc8"}},
        {"empty and <> mean the host's font; the name keeps its spaces",
         [](TJGdata& jg) { jg.CurFont = u"<MS 明朝>"; jg.S_Font(u""); jg.S_Font(u"<>");
                           jg.S_Font(u"<MS 明朝>"); jg.S_Font(u"Arial Narrow"); },
         {u"cn\"$<MS 明朝>", u"cn\"$Arial Narrow"}},
        {"no font at all (none given, none in the file): nothing, and the next name goes out",
         [](TJGdata& jg) { jg.S_Font(u""); jg.S_Font(u"<>"); jg.S_Font(u"Arial"); },
         {u"cn\"$Arial"}},
        {"the first font goes out although it is the default",
         [](TJGdata& jg) { jg.S_Font(u"<ＭＳ ゴシック>"); jg.S_Font(u"<ＭＳ ゴシック>"); },
         {u"cn\"$<ＭＳ ゴシック>"}},
        {"comparison is case-sensitive",
         [](TJGdata& jg) { jg.S_Font(u"arial"); jg.S_Font(u"Arial"); },
         {u"cn\"$arial", u"cn\"$Arial"}},
        {"a line break in a font name cannot start a new command",
         [](TJGdata& jg) { jg.S_Font(u"Bad\r\nlg5"); }, {u"cn\"$Bad lg5"}},
    });
}

// Bits 1, 2, 4, 8 and 16 give z1 to z5, in that order and one line each; z4 is dropped when bit 16
// is set. In the five-argument form, 7 switches on z2, and -1 for z4 again yields to 1 for z5.
TEST(AttributeCommands, AttributeBitsAreSentEveryTime)
{
    RunCases({
        {"z4 gives way to z5", [](TJGdata& jg) { jg.S_Attr(24); }, {u"z5"}},
        {"all bits in order", [](TJGdata& jg) { jg.S_Attr(31); }, {u"z1", u"z2", u"z3", u"z5"}},
        {"higher bits ignored", [](TJGdata& jg) { jg.S_Attr(0); jg.S_Attr(32 | 64); }, {}},
        {"no suppression", [](TJGdata& jg) { jg.S_Attr(8); jg.S_Attr(8); }, {u"z4", u"z4"}},
        {"switch forms",
         [](TJGdata& jg) { jg.S_Attr(true, false, true, true, false); jg.S_Attr(0, 7, 0, -1, 1); },
         {u"z1", u"z3", u"z4", u"z2", u"z5"}},
    });
}

// S_Init clears the record of what was sent, so after it lc5 goes out once more.
TEST(AttributeCommands, DiscardedLinesAreNotSentAgain)
{
    // Emptying the buffer keeps what the writer believes it sent.
    TJGdata jg;
    jg.S_Init();
    jg.S_Col(5, 0);
    jg.StopJwwGaibu();
    jg.S_Col(5, 0);
    EXPECT_TRUE(SentLines(jg).empty());
    jg.S_Init();
    jg.S_Col(5, 0);
    EXPECT_EQ(SentLines(jg), Lines{u"lc5"});
}

} // namespace
