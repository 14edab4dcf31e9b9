// Which rule reads a line: every row of the keyword table, its count condition and the
// places where the order decides.
#include "ReaderTest.h"

#include <gtest/gtest.h>

#include <functional>

using JwwGaibu::TJGdata;
using reader_test::AttributesInForce;
using reader_test::Parse;

namespace {

// One row of the table: a name for the trace, the lines fed in order to a new model, and the check
// run on that model once every line is read.
struct DispatchCase {
    const char* name;
    std::initializer_list<const char16_t*> lines;
    std::function<void(TJGdata&)> check;
};

// A four-token line that no rule took is a bare line from (t0, t1) to (t2, t3).
void ExpectBareLine(TJGdata& jg, double x1, double y1, double x2, double y2)
{
    // ASSERT in a helper returns only from the helper, but it still stops the row before
    // EntLine[0] is read when nothing was stored; the line must also be the only entity of any
    // kind.
    ASSERT_EQ(jg.EntN, 1);
    ASSERT_EQ(jg.EntLineN, 1);
    EXPECT_EQ(jg.EntLine[0].x1, x1);
    EXPECT_EQ(jg.EntLine[0].y1, y1);
    EXPECT_EQ(jg.EntLine[0].x2, x2);
    EXPECT_EQ(jg.EntLine[0].y2, y2);
}

// Only the entity count is checked, so rows that change an attribute, a name or a table still pass
// here.
void ExpectNothingStored(TJGdata& jg)
{
    EXPECT_EQ(jg.EntN, 0);
}

// Within a row the lines share one model, which is how the order-dependent rules are tested: a
// keyword matched before a shorter prefix, a bracket left open by one line and used by the next.
const DispatchCase kCases[] = {
    // "file=" is searched anywhere in token 0 and comes before every prefix rule.
    {"file= inside a colour keyword", {u"lcfile=3 1 2", u"lc4"},
     [](TJGdata& jg) {
         // Though "file=" sits after "lc" in token 0, the line is taken as a file record and not a
         // colour, and the stored name is the tail "e=3 1 2".
         EXPECT_EQ(jg.ZumenFile, u"e=3 1 2");
         EXPECT_EQ(jg.CurCol, 4); // the first colour record came after it
         ExpectNothingStored(jg);
     }},
    {"hk with a value; four tokens are no line", {u"hk 1 2 3"},
     [](TJGdata& jg) {
         // Four tokens would make a bare line, but keyword rules are tried first; only the first
         // value becomes the angle.
         EXPECT_EQ(jg.Jikukaku, 1.0);
         ExpectNothingStored(jg);
     }},
    {"hk alone is ignored", {u"hk 5", u"hk"}, [](TJGdata& jg) { EXPECT_EQ(jg.Jikukaku, 5.0); }},
    {"hs with sixteen values", {u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"},
     [](TJGdata& jg) {
         // Value n goes to group n - 1: the first value sets group 0 and the sixteenth sets group
         // 15.
         EXPECT_EQ(jg.LGrpScale[0], 1.0);
         EXPECT_EQ(jg.LGrpScale[15], 16.0);
     }},
    {"hs with values that are no scale (no number, 0, negative, beyond a double): those groups keep 1",
     {u"hs 100 abc 1,5 0 -0.0 50 -2 1e999 -1e999 1e-300 11 12 13 14 15 x"},
     [](TJGdata& jg) {
         // Traced by group: 1 "abc" and 2 "1,5" are no number, 3 "0" and 4 "-0.0" are zero, 6 is
         // negative, and 7 and 8 overflow a double, so all keep 1; 15 "x" keeps 1 too. The tiny
         // positive 1e-300 in group 9 is accepted.
         EXPECT_EQ(jg.LGrpScale[0], 100.0);
         for (const size_t g : {1, 2, 3, 4, 6, 7, 8, 15})
             EXPECT_EQ(jg.LGrpScale[g], 1.0) << g;
         EXPECT_EQ(jg.LGrpScale[5], 50.0);
         EXPECT_EQ(jg.LGrpScale[9], 1e-300);
         // As written, for a message: only what is no number is 1.
         EXPECT_EQ(jg.LGrpScaleWritten[1], 1.0);
         EXPECT_EQ(jg.LGrpScaleWritten[3], 0.0);
         EXPECT_EQ(jg.LGrpScaleWritten[6], -2.0);
     }},
    {"hs with fifteen values changes nothing", {u"hs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 9"},
     [](TJGdata& jg) {
         // Fifteen values match neither the sixteen of "hs" nor the four of a bare line, so the
         // whole line is dropped and not even the first fifteen are applied.
         EXPECT_EQ(jg.LGrpScale[0], 1.0);
         ExpectNothingStored(jg);
     }},
    {"hs with three values falls to the bare line", {u"hs 1 2 3"},
     [](TJGdata& jg) {
         // With three values "hs" fails its count and falls through to the bare line, where token
         // 0 reads as 0, giving (0, 1) to (2, 3).
         EXPECT_EQ(jg.LGrpScale[0], 1.0);
         ExpectBareLine(jg, 0, 1, 2, 3);
     }},
    {"hzs with four tokens", {u"hzs 420 297 5"},
     [](TJGdata& jg) {
         // Only the first two values are the sheet size; the third does not turn the line into a
         // bare line.
         EXPECT_EQ(jg.ZumenXsize, 420.0);
         EXPECT_EQ(jg.ZumenYsize, 297.0);
         ExpectNothingStored(jg);
     }},
    {"hzs with one value", {u"hzs 420"}, [](TJGdata& jg) { EXPECT_EQ(jg.ZumenXsize, 1189.0); }},
    {"hcw hch hcd hcc with ten values",
     {u"hcw 1 2 3 4 5 6 7 8 9 10", u"hch 11 2 3 4 5 6 7 8 9 20", u"hcd 21 2 3 4 5 6 7 8 9 30",
      u"hcc 31 2 3 4 5 6 7 8 9 40"},
     [](TJGdata& jg) {
         // Each record fills one field for kinds 1..10, value n going to kind n.
         EXPECT_EQ(jg.Mojisyu[1].mw, 1.0);
         EXPECT_EQ(jg.Mojisyu[10].mw, 10.0);
         EXPECT_EQ(jg.Mojisyu[1].mh, 11.0);
         EXPECT_EQ(jg.Mojisyu[10].mh, 20.0);
         EXPECT_EQ(jg.Mojisyu[1].md, 21.0);
         EXPECT_EQ(jg.Mojisyu[10].md, 30.0);
         EXPECT_EQ(jg.Mojisyu[1].mc, 31);
         EXPECT_EQ(jg.Mojisyu[10].mc, 40);
     }},
    {"text kind records with nine values change nothing",
     {u"hcw 9 9 9 9 9 9 9 9 9", u"hch 9 9 9 9 9 9 9 9 9", u"hcd 9 9 9 9 9 9 9 9 9",
      u"hcc 9 9 9 9 9 9 9 9 9"},
     [](TJGdata& jg) {
         // With nine values all four records are dropped, so kind 1 keeps the defaults 3, 3, 0 and
         // 2.
         EXPECT_EQ(jg.Mojisyu[1].mw, 3.0);
         EXPECT_EQ(jg.Mojisyu[1].mh, 3.0);
         EXPECT_EQ(jg.Mojisyu[1].md, 0.0);
         EXPECT_EQ(jg.Mojisyu[1].mc, 2);
     }},
    {"bz with four tokens", {u"bz 1 2 3"},
     [](TJGdata& jg) {
         // "bz" needs no value; the trailing tokens neither make a line nor change the flag.
         EXPECT_TRUE(jg.Zusun);
         ExpectNothingStored(jg);
     }},
    {"hn with four values", {u"hn 1 2 3 4"},
     [](TJGdata& jg) {
         // The four values go to AreaX1, AreaY1, AreaX2 and AreaY2 in that order.
         EXPECT_EQ(jg.AreaX1, 1.0);
         EXPECT_EQ(jg.AreaY2, 4.0);
     }},
    {"hn with three values falls to the bare line", {u"hn 1 2 3"},
     [](TJGdata& jg) {
         EXPECT_EQ(jg.AreaX1, 0.0);
         ExpectBareLine(jg, 0, 1, 2, 3);
     }},
    {"hrgb with eight values", {u"hrgb 1 2 3 4 5 6 7 8"},
     [](TJGdata& jg) {
         // Value n goes to RGB[n], so RGB[9] is untouched and stays 0.
         EXPECT_EQ(jg.RGB[1], 1);
         EXPECT_EQ(jg.RGB[8], 8);
         EXPECT_EQ(jg.RGB[9], 0);
     }},
    {"hrgb with seven values", {u"hrgb 1 2 3 4 5 6 7"},
     [](TJGdata& jg) { EXPECT_EQ(jg.RGB[1], 0); }},
    // Prefix keywords: the longer keyword must come first.
    {"lgn before lg", {u"lg3", u"lgnName 2 3"},
     [](TJGdata& jg) {
         // "lgn" changes no group: the name goes to the slot of group 3, set by "lg3", and keeps
         // the rest of the line with its spaces.
         EXPECT_EQ(jg.LGrpName[3], u"Name 2 3");
         ExpectNothingStored(jg);
         EXPECT_EQ(AttributesInForce(jg).line.LGrp, 3);
     }},
    {"lyn before ly", {u"lg2", u"ly4", u"lynWall"},
     [](TJGdata& jg) {
         // Layer names are kept per group at group * 16 + layer: group 2, layer 4 is slot 36.
         EXPECT_EQ(jg.LayName[2 * 16 + 4], u"Wall");
         EXPECT_EQ(AttributesInForce(jg).line.Lay, 4);
     }},
    {"lg, ly with four tokens", {u"lg5 1 2 3", u"ly6 7 8 9"},
     [](TJGdata& jg) {
         // The second token is the status: 1 goes to LGrpStat[5] and 7 to LayStat at 5 * 16 + 6 =
         // 86, the slot of group 5, layer 6.
         EXPECT_EQ(jg.CurLGrp, 5);
         EXPECT_EQ(jg.LGrpStat[5], 1);
         EXPECT_EQ(jg.CurLay, 6);
         EXPECT_EQ(jg.LayStat[5 * 16 + 6], 7);
         ExpectNothingStored(jg);
     }},
    {"lc, lt, lw with four tokens", {u"lc4 1 2 3", u"lt5 1 2 3", u"lw6 1 2 3"},
     [](TJGdata& jg) {
         // Each keyword takes the number right after it; the three tokens behind it are ignored.
         EXPECT_EQ(jg.CurCol, 4);
         EXPECT_EQ(jg.CurLtp, 5);
         EXPECT_EQ(jg.CurWid, 6);
         ExpectNothingStored(jg);
     }},
    {"cn$ before cn", {u"cn$ABC"},
     [](TJGdata& jg) {
         // "cn$" is matched first, so the font is set and the text kind stays at its default 1.
         const auto text = AttributesInForce(jg).text;
         EXPECT_EQ(text.fo, u"ABC");
         EXPECT_EQ(text.cn, 1); // "$ABC" would read as kind 2748
         Parse(jg, {u"cn4"});
         EXPECT_EQ(jg.CurMjs, 4); // the first text-kind record came after it
     }},
    {"cn and cc with four tokens", {u"cn4 1 2 3", u"cc5 1 2 3"},
     [](TJGdata& jg) {
         // "cc" sets the text field cc of the attributes in force, not the current text kind.
         EXPECT_EQ(jg.CurMjs, 4);
         ExpectNothingStored(jg);
         EXPECT_EQ(AttributesInForce(jg).text.cc, 5);
     }},
    {"z1 to z5", {u"z1 1 2 3", u"z2 1 2 3", u"z3 1 2 3", u"z4 1 2 3", u"z5 1 2 3"},
     [](TJGdata& jg) {
         // The trailing tokens are ignored, and the bits of all five records add up in the
         // attributes in force.
         ExpectNothingStored(jg);
         EXPECT_EQ(AttributesInForce(jg).line.Attr, 31);
     }},
    {"z-keywords are exact", {u"z12", u"z6"}, [](TJGdata& jg) { EXPECT_EQ(AttributesInForce(jg).line.Attr, 0); }},
    {"pn with four tokens", {u"pn7 1 2 3"},
     [](TJGdata& jg) {
         // "pn" sets the point colour, not the line colour.
         ExpectNothingStored(jg);
         EXPECT_EQ(AttributesInForce(jg).pointColour, 7);
     }},
    {"pl, msg, # with four tokens", {u"pl 1 2 3", u"msg 1 2 3"},
     [](TJGdata& jg) {
         // The trailing tokens keep neither "pl" nor "msg" from opening its bracket; the Parse
         // below continues in the same model.
         ExpectNothingStored(jg);
         // The dimension is open and takes the next line; the next polyline is the second.
         Parse(jg, {u"0 0 1 1", u"cs 0 0 1 0 \"5", u"pl", u"2 2 3 3"});
         // The "0 0 1 1" became the dimension's line, so the only stored line is "2 2 3 3",
         // numbered 2 because it is the second polyline.
         EXPECT_EQ(jg.Dims().size(), 1u);
         ASSERT_EQ(jg.Lines().size(), 1u);
         EXPECT_EQ(jg.Lines()[0].CrvNo, 2);
     }},
    {"# with four tokens", {u"pl", u"# 1 2 3"},
     [](TJGdata& jg) {
         ExpectNothingStored(jg);
         // "# 1 2 3" still closes the polyline, so the next line gets CrvNo 0, that of no
         // polyline.
         Parse(jg, {u"0 0 1 1"}); // the polyline is closed
         EXPECT_EQ(jg.Lines()[0].CrvNo, 0);
     }},
    {"hp with two values", {u"hp3 1 2"},
     [](TJGdata& jg) {
         EXPECT_TRUE(jg.IPoints[3].flg);
         ExpectNothingStored(jg);
     }},
    {"hp with three values: four tokens are no line", {u"hp3 1 2 3"},
     [](TJGdata& jg) {
         // "hp" reads the first two values as the point; the third is ignored.
         EXPECT_TRUE(jg.IPoints[3].flg);
         ExpectNothingStored(jg);
     }},
    {"hp with one value is none", {u"hp3 1"},
     [](TJGdata& jg) {
         // One value is too few: the point stays unset and the count stays 0.
         EXPECT_FALSE(jg.IPoints[3].flg);
         EXPECT_EQ(jg.IPointN, 0);
     }},
    {"hhp with four tokens", {u"hhp4 1 2 3"},
     [](TJGdata& jg) {
         ExpectNothingStored(jg);
         // "hhp" sets the index point for the next entity only, so it is seen in the attributes in
         // force while nothing is stored.
         EXPECT_EQ(AttributesInForce(jg).line.IPNo, 4);
     }},
    // Entity keywords with their counts.
    {"ci with three values is a circle", {u"ci 1 2 3"},
     [](TJGdata& jg) { EXPECT_EQ(jg.EntCircN, 1); }},
    {"ci with four to six values is ignored", {u"ci 1 2 3 4", u"ci 1 2 3 4 5", u"ci 1 2 3 4 5 6"},
     [](TJGdata& jg) { ExpectNothingStored(jg); }},
    {"ci with seven and more values is an arc", {u"ci 1 2 3 4 5 6 7", u"ci 1 2 3 4 5 6 7 8"},
     [](TJGdata& jg) { EXPECT_EQ(jg.EntArcN, 2); }},
    {"ci with two values is nothing", {u"ci 1 2"},
     [](TJGdata& jg) { ExpectNothingStored(jg); }},
    {"every text keyword with five values",
     {u"ch 1 2 3 4 a", u"cv 1 2 3 4 a", u"cs 1 2 3 4 a", u"cr 1 2 3 4 a", u"co 1 2 3 4 a",
      u"cp 1 2 3 4 a", u"ct 1 2 3 4 a", u"ck 1 2 3 4 a", u"cz 1 2 3 4 a", u"c2 1 2 3 4 a"},
     [](TJGdata& jg) {
         // Each text keyword has its own text number, given here in table order: "ch" 0, "cv" 1,
         // and so on to "c2" 9.
         ASSERT_EQ(jg.EntTextN, 10);
         for (int i = 0; i < 10; ++i)
             EXPECT_EQ(jg.EntText[i].no, i);
     }},
    {"text with four values is ignored",
     {u"ch 1 2 3 4", u"cv 1 2 3 4", u"cs 1 2 3 4", u"cr 1 2 3 4", u"co 1 2 3 4", u"cp 1 2 3 4",
      u"ct 1 2 3 4", u"ck 1 2 3 4", u"cz 1 2 3 4", u"c2 1 2 3 4"},
     [](TJGdata& jg) { ExpectNothingStored(jg); }},
    {"text with three values is a bare line", {u"ch 1 2 3"},
     [](TJGdata& jg) { ExpectBareLine(jg, 0, 1, 2, 3); }},
    {"text keywords are exact", {u"chx 1 2 3 4 a", u"CH 1 2 3 4 a"},
     [](TJGdata& jg) { ExpectNothingStored(jg); }},
    {"pt with two values is a point", {u"pt 1 2"}, [](TJGdata& jg) { EXPECT_EQ(jg.EntPntN, 1); }},
    {"pt with three values is a bare line", {u"pt 1 2 3"},
     [](TJGdata& jg) { ExpectBareLine(jg, 0, 1, 2, 3); }},
    {"pt with four values is ignored", {u"pt 1 2 3 4"},
     [](TJGdata& jg) { ExpectNothingStored(jg); }},
    {"pt with five values is a mark", {u"pt 1 2 3 4 5", u"pt 1 2 3 4 5 6"},
     [](TJGdata& jg) { EXPECT_EQ(jg.EntMarkN, 2); }},
    {"BL with three values", {u"BL 1 2 name"},
     [](TJGdata& jg) {
         // A block is one entity in the index, like any other kind.
         ASSERT_EQ(jg.EntBlkN, 1);
         EXPECT_EQ(jg.EntN, 1);
     }},
    {"BL with two values is ignored", {u"BL 1 2"}, [](TJGdata& jg) { ExpectNothingStored(jg); }},
    {"bl is not BL", {u"bl 1 2 name"}, [](TJGdata& jg) { ExpectBareLine(jg, 0, 1, 2, 0); }},
    {"sl with four, six, eight values", {u"sl 1 2 3 4", u"sl 1 2 3 4 5 6", u"sl 1 2 3 4 5 6 7 8"},
     [](TJGdata& jg) {
         // Four, six and eight values give solids of two, three and four corners, each stored in
         // its own array.
         EXPECT_EQ(jg.EntSld2N, 1);
         EXPECT_EQ(jg.EntSld3N, 1);
         EXPECT_EQ(jg.EntSld4N, 1);
     }},
    {"sl with five or seven values is ignored", {u"sl 1 2 3 4 5", u"sl 1 2 3 4 5 6 7"},
     [](TJGdata& jg) { ExpectNothingStored(jg); }},
    {"sl with three values is a bare line", {u"sl 1 2 3"},
     [](TJGdata& jg) { ExpectBareLine(jg, 0, 1, 2, 3); }},
    {"sc se so sg with eight values",
     {u"sc 1 2 3 4 5 6 7 8", u"se 1 2 3 4 5 6 7 8", u"so 1 2 3 4 5 6 7 8", u"sg 1 2 3 4 5 6 7 8"},
     [](TJGdata& jg) {
         EXPECT_EQ(jg.EntSldCN, 1);
         EXPECT_EQ(jg.EntSldEN, 1);
         EXPECT_EQ(jg.EntSldON, 1);
         EXPECT_EQ(jg.EntSldGN, 1);
     }},
    {"sc se so sg with seven values are ignored",
     {u"sc 1 2 3 4 5 6 7", u"se 1 2 3 4 5 6 7", u"so 1 2 3 4 5 6 7", u"sg 1 2 3 4 5 6 7"},
     [](TJGdata& jg) { ExpectNothingStored(jg); }},
    // The bare line: exactly four tokens, whatever token 0 holds.
    {"four numbers", {u"1.5 -2 3e2 .5"}, [](TJGdata& jg) { ExpectBareLine(jg, 1.5, -2, 300, 0.5); }},
    {"unknown keyword with three values", {u"xyz 1 2 3"},
     [](TJGdata& jg) { ExpectBareLine(jg, 0, 1, 2, 3); }},
    {"three or five numbers are nothing", {u"1 2 3", u"1 2 3 4 5"},
     [](TJGdata& jg) { ExpectNothingStored(jg); }},
    {"unknown single words are nothing", {u"hq", u"xyz"},
     [](TJGdata& jg) { ExpectNothingStored(jg); }},
};

// Each row gets a new model, so nothing one row reads reaches the next.
TEST(Dispatch, EveryRowAndItsPlaceInTheOrder)
{
    for (const DispatchCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TJGdata jg;
        Parse(jg, c.lines);
        c.check(jg);
    }
}

} // namespace
